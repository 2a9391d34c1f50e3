#include "cli/gui_on_demand.h"

#include "platform/background.h"
#include "platform/set_aside_work.h"
#include "qt/font_configuration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <future>
#include <utility>

namespace pw {

namespace {

// The system's font configuration while it is read, until the application waits for it. A
// command that ends before it made the application gives the configuration back itself: Qt,
// which does so when its application goes, never had it.
struct FontConfigurationReading {
    std::future<void> reading;
    ~FontConfigurationReading() {
        if (!reading.valid()) return;
        reading.wait();
        FcFini();
    }
};

std::future<void>& FontConfigurationRead() {
    static FontConfigurationReading read;
    return read.reading;
}

} // namespace

void StartReadingFontConfiguration() {
    if (!QGuiApplication::instance() && !FontConfigurationRead().valid())
        FontConfigurationRead() = RunInBackground(ReadFontConfiguration);
}

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt warns on every run; a private one in the temporary folder
    // keeps the tool's output to what the user asked for.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir =
            QDir::tempPath() + "/panelwright-runtime-" + qEnvironmentVariable("USER");
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    static int argc = 1;
    static char name[] = "panelwright-cli";
    static char* argv[] = {name, nullptr};
    // The system's font configuration takes milliseconds to read, and the first font asks
    // for it: it is read while the application is made, if the command has not started it
    // already, and the work this thread has set aside fills the rest of the wait.
    StartReadingFontConfiguration();
    static QGuiApplication app(argc, argv);
    DoWorkSetAside();
    std::exchange(FontConfigurationRead(), {}).wait();
}

} // namespace pw
