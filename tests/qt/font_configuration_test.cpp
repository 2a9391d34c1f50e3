// The font configuration read without fontconfig's own start against the one that start makes.

#include "qt/font_configuration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pw {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

std::vector<std::string> FontFiles(FcConfig* config) {
    std::vector<std::string> files;
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    return files;
}

// The file and the rendering settings the configuration gives a font asked for by name.
std::string Match(FcConfig* config, const char* name) {
    FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, asked, &result);
    FcPatternDestroy(asked);
    if (!found) return "no match";
    FcChar8* text = FcPatternFormat(
        found, reinterpret_cast<const FcChar8*>("%{file} %{index} %{hinting} %{hintstyle} "
                                                "%{antialias} %{autohint} %{embolden} %{matrix}"));
    std::string described = text ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    FcPatternDestroy(found);
    return described;
}

TEST(FontConfiguration, MatchesEveryFaceAsFontconfigsOwnStartDoes) {
    const Config ours(LoadFontConfiguration(), FcConfigDestroy);
    const Config usual(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    ASSERT_TRUE(ours && usual);
    const std::vector<std::string> files = FontFiles(usual.get());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(FontFiles(ours.get()), files);
    // Stand-ins by metric aliases, generic names, styles, sizes that change the hinting, and
    // a face no font has.
    for (const char* name :
         {"Arial-120", "Arial:bold:italic-20", "Times New Roman-24", "Courier New:bold-9",
          "Verdana-28", "Helvetica-40", "DejaVu Sans Mono-7", "sans-serif-12", "serif:italic-300",
          "monospace-5", "Panelwright no such face-20"})
        EXPECT_EQ(Match(ours.get(), name), Match(usual.get(), name)) << name;
}

} // namespace
} // namespace pw
