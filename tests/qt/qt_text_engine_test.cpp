/*
 * Compares QtTextEngine with Qt's own text layout and drawing. Widths of all 256 single-byte codes
 * must match QFontMetrics advances, each printable glyph from DrawEachAlone must match QPainter's
 * unantialiased pixels, and opaque or transparent drawing must stay inside the measured cell.
 * Off-canvas and huge inputs must leave the canvas and its dirty area untouched, and a window with
 * extreme coordinates must still redraw. Every test gets a fresh engine and a 200 by 60 canvas
 * filled with kGround.
 */
#include "platform/raster_canvas.h"
#include "qt/qt_text_engine.h"
#include "qt/win1252.h"
#include "display/colour.h"
#include "shell/startup.h"
#include "support/add_window.h"
#include "support/recording_host.h"
#include "shell/redraw.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace pw {
namespace {

// The three colours differ, so the set of colours in a region tells what was painted: kGround
// where nothing was, kInk for glyphs, kCell for an opaque background.
constexpr ScreenColour kGround = MakeColour(32, 160, 160);
constexpr ScreenColour kInk = MakeColour(255, 255, 255);
constexpr ScreenColour kCell = MakeColour(240, 48, 48);

class QtTextEngineTest : public ::testing::Test {
protected:
    QtTextEngine engine;
    RasterCanvas canvas{200, 60, kGround};

    // Both edges are inclusive: {0, 0, 9, 59} covers columns 0 to 9 and rows 0 to 59. A rectangle
    // with top below bottom yields an empty set.
    std::set<ScreenColour> Colours(const Rect& r) const {
        std::set<ScreenColour> seen;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) seen.insert(canvas.Pixel(x, y));
        return seen;
    }
};

TEST_F(QtTextEngineTest, ArialIsLiberationSans) {
    // Asked for Arial, Qt reports Liberation Sans at pixel size 20, so the 20 in a FontDesc is
    // taken as a pixel size.
    EXPECT_EQ(QFontInfo(QtTextEngine::MakeFont({"Arial", 20, 0})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QtTextEngine::MakeFont({"Arial", 20, 0})).pixelSize(), 20);
}

TEST_F(QtTextEngineTest, EveryCharacterIsAsWideAsQtLaysItOutInText) {
    // Tabs, breaks and the soft hyphen take another width in text than their glyphs have.
    for (const FontDesc& font : {FontDesc{"Arial", 20, 0}, FontDesc{"Times New Roman", 9, fsBold},
                                 FontDesc{"Courier New", 33, fsItalic | fsUnderline}}) {
        const QFontMetrics metrics(QtTextEngine::MakeFont(font));
        for (int c = 0; c < 256; ++c) {
            const std::string text(1, static_cast<char>(c));
            // Each byte is converted from Windows-1252 first, and a negative Qt advance counts as
            // width 0.
            EXPECT_EQ(engine.Measure(font, text).width,
                      std::max(0, metrics.horizontalAdvance(FromWin1252(text))))
                << font.face << " " << font.height << ", code " << c;
        }
    }
}

TEST_F(QtTextEngineTest, EachCharacterDrawnAloneIsThePixelsQtDrawsForItAsText) {
    // Below and above the size from which Qt draws a glyph from its outline, plain and with
    // the styles Qt makes up for a face that lacks them.
    std::string printable;
    for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
    // 4 faces, 5 heights and 4 styles give 80 fonts, each checked over the 95 codes 32 to 126.
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "DejaVu Sans"})
        for (const int height : {9, 20, 64, 65, 130})
            for (const int style : {0, int{fsBold}, int{fsItalic}, fsBold | fsItalic}) {
                const FontDesc font{face, height, static_cast<std::uint8_t>(style)};
                const QFont qfont = QtTextEngine::MakeFont(font);
                const int ascent = QFontMetrics(qfont).ascent();
                // The expected image is Qt drawing the same character in the same font at baseline
                // ascent, black on white, unantialiased and clipped to the measured width. Only
                // those columns are compared, on the low 24 colour bits, so alpha is ignored.
                engine.DrawEachAlone(
                    font, printable, [&](unsigned char c, const RasterCanvas& cell) {
                        const int width = engine.Measure(font, std::string(1, char(c))).width;
                        QImage text(std::max(width, 1), cell.Height(), QImage::Format_RGB32);
                        text.fill(Qt::white);
                        QPainter painter(&text);
                        painter.setRenderHint(QPainter::TextAntialiasing, false);
                        painter.setFont(qfont);
                        painter.setPen(QColor(Qt::black));
                        painter.setClipRect(0, 0, width, cell.Height());
                        painter.drawText(0, ascent, FromWin1252(std::string(1, char(c))));
                        painter.end();
                        for (int y = 0; y < cell.Height(); ++y)
                            for (int x = 0; x < width; ++x)
                                ASSERT_EQ(cell.Pixel(x, y) & 0xFFFFFF, text.pixel(x, y) & 0xFFFFFF)
                                    << face << " " << height << " style " << style << " '" << c
                                    << "' at " << x << ", " << y;
                    });
            }
}

TEST_F(QtTextEngineTest, OpaqueTextFillsItsMeasuredCellWithoutAntialiasing) {
    const FontDesc font{"Arial", 20, fsBold | fsItalic};
    const std::string text = "Lift 12 \xC4g"; // Ä in Windows-1252
    const TextExtent e = engine.Measure(font, text);
    ASSERT_GT(e.width, 40);
    EXPECT_EQ(e.height, QFontMetrics(QtTextEngine::MakeFont(font)).height());
    engine.Draw(canvas, font, 10, 5, text, kInk, kCell);
    // The corners are inclusive: a width of 100 gives columns 10 to 109.
    const Rect cell{10, 5, 10 + e.width - 1, 5 + e.height - 1};
    // Only these two colours appear, so the whole cell is filled and no blended antialiasing
    // shades were drawn.
    EXPECT_EQ(Colours(cell), (std::set<ScreenColour>{kInk, kCell}));
    // Left of and above the cell nothing changed; glyphs do not reach past it downward.
    EXPECT_EQ(Colours({0, 0, 9, 59}), (std::set<ScreenColour>{kGround}));
    EXPECT_EQ(Colours({0, 0, 199, 4}), (std::set<ScreenColour>{kGround}));
    EXPECT_EQ(Colours({0, cell.bottom + 1, 199, 59}), (std::set<ScreenColour>{kGround}));
    EXPECT_EQ(canvas.TakeDirty().Intersected(cell), cell); // the repaint covers the cell
}

TEST_F(QtTextEngineTest, TransparentTextDrawsOnlyTheGlyphs) {
    const FontDesc font{"Arial", 16, 0};
    // With no background colour, only ink and the untouched ground may appear anywhere.
    engine.Draw(canvas, font, 2, 2, "Hamburg", kInk, std::nullopt);
    EXPECT_EQ(Colours(canvas.Bounds()), (std::set<ScreenColour>{kInk, kGround}));
    const TextExtent e = engine.Measure(font, "Hamburg");
    // The glyphs lie in the cell.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) == kInk) {
                ASSERT_GE(x, 2);
                ASSERT_LT(x, 2 + e.width);
                ASSERT_GE(y, 2);
                ASSERT_LT(y, 2 + e.height);
            }
}

TEST_F(QtTextEngineTest, TextFarOffTheCanvasChangesNothing) {
    // Clears whatever the canvas already marked dirty, so the final check sees only these draws.
    canvas.TakeDirty();
    // An origin near the int limit, one far above, and a two-billion-pixel font: none may paint a
    // pixel or mark anything dirty.
    engine.Draw(canvas, {"Arial", 20, 0}, 2000000000, 10, "far", kInk, kCell);
    engine.Draw(canvas, {"Arial", 20, 0}, 10, -2000000000, "far", kInk, kCell);
    engine.Draw(canvas, {"Arial", 2000000000, 0}, -100000, 10, "tall", kInk, kCell);
    EXPECT_EQ(Colours(canvas.Bounds()), (std::set<ScreenColour>{kGround}));
    EXPECT_TRUE(canvas.TakeDirty().Empty());
}

TEST_F(QtTextEngineTest, AHugeTextWindowFromAHandEditedLayoutDrawsQuickly) {
    RecordingHost host;
    Editor editor{host, engine};
    CreateDefaultLayout(editor.doc, editor.view);
    // Extreme int coordinates and, below, font size INT_MAX with centring both ways. The test sets
    // no time limit itself and checks only that RedrawAll returns and FontSize stays as set.
    cWindow& w = AddWindow(editor, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    w.FontSize = INT_MAX;
    w.Format = fmCentre | fmVCentre;
    w.Text.Set(0, "Lift\r\nout of service");
    editor.view.ViewMode = vmStatic;
    RedrawAll(editor.view, editor.doc);
    EXPECT_EQ(w.FontSize, INT_MAX); // the window keeps what the file said
}

} // namespace
} // namespace pw
