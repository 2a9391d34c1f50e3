// The font configuration read without fontconfig's own start against the one that start makes.

#include "qt/font_configuration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pw {
namespace {

std::string Described(FcPattern* font) {
    FcChar8* text = FcPatternFormat(
        font, reinterpret_cast<const FcChar8*>("%{file} %{index} %{hinting} %{hintstyle} "
                                               "%{antialias} %{autohint} %{embolden} %{matrix}\n"));
    std::string described = text ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    return described;
}

// Every font the configuration has, then the font and rendering settings it gives each name:
// stand-ins by metric aliases, generic names, styles, sizes that change the hinting, and a
// face no font has.
std::string FontsAndMatches(FcConfig* config) {
    std::string all;
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) all += Described(fonts->fonts[i]);
    for (const char* name :
         {"Arial-120", "Arial:bold:italic-20", "Times New Roman-24", "Courier New:bold-9",
          "Verdana-28", "Helvetica-40", "DejaVu Sans Mono-7", "sans-serif-12", "serif:italic-300",
          "monospace-5", "Panelwright no such face-20"}) {
        FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(config, asked, FcMatchPattern);
        FcDefaultSubstitute(asked);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(config, asked, &result);
        all += std::string(name) + ": " + (found ? Described(found) : "no match\n");
        if (found) FcPatternDestroy(found);
        FcPatternDestroy(asked);
    }
    return all;
}

TEST(FontConfiguration, HasTheFontsAndMatchesOfFontconfigsOwnStart) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> ours(LoadFontConfiguration(),
                                                                     FcConfigDestroy),
        usual(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    ASSERT_TRUE(ours && usual);
    ASSERT_NE(FcConfigGetFonts(usual.get(), FcSetSystem), nullptr);
    EXPECT_EQ(FontsAndMatches(ours.get()), FontsAndMatches(usual.get()));
}

} // namespace
} // namespace pw
