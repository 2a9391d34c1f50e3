// Panelwright: the editor for the screens of lift information displays.

#include "gui/application.h"
#include "gui/forms.h"
#include "gui/gui_host.h"
#include "gui/main_window.h"
#include "platform/background.h"
#include "qt/calendar_names.h"
#include "qt/font_configuration.h"
#include "qt/qt_picture_decoder.h"
#include "qt/qt_text_engine.h"
#include "shell/editor.h"
#include "windows/glyph_cache.h"

#include <future>

int main(int argc, char** argv) {
    // The system's font configuration, which the first window's texts wait for, is read while
    // the application connects to the display.
    std::future<void> fontConfiguration = pw::RunInBackground(pw::ReadFontConfiguration);
    pw::Application app(argc, argv);
    fontConfiguration.wait();
    // The canvas draws every text from glyphs rendered once by Qt's fonts.
    pw::QtTextEngine fonts;
    pw::GlyphCache text(fonts);
    pw::GuiHost host;
    pw::Editor editor(host, text);
    pw::QtPictureDecoder pictures;
    editor.doc.images.decoder = &pictures;
    editor.run.calendarNames = pw::LocaleCalendarNames();
    pw::Forms forms;
    const auto mainWindow = pw::CreateForms(editor, host, app.arguments().mid(1), forms);
    mainWindow->show();
    return app.exec();
}
