/*
 * Builds fontconfig's configuration from the system's files and makes it current, or falls back to
 * FcInit when loading fails or setting it is refused.
 */
#include "qt/font_configuration.h"

#include <cstdlib>

namespace pw {

FcConfig* LoadFontConfiguration() {
    if (const char* debug = std::getenv("FC_DEBUG"); debug && *debug) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool usable = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (usable) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        // A configuration that lists no cache folder counts as unusable.
        usable = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders) FcStrListDone(cacheFolders);
    }
    if (usable && FcConfigBuildFonts(config)) return config;
    FcConfigDestroy(config);
    return nullptr;
}

void ReadFontConfiguration() {
    FcConfig* config = LoadFontConfiguration();
    const bool current = config && FcConfigSetCurrent(config);
    // Since fontconfig 2.12 the current configuration holds a reference of its own.
    static_assert(FC_VERSION >= 21200);
    // The caller's own reference is dropped whether or not it became current; if it did, the
    // current configuration keeps its own reference.
    if (config) FcConfigDestroy(config);
    if (!current) FcInit();
}

} // namespace pw
