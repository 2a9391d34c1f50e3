#pragma once
// The system's font configuration, which a program reads before it first measures or draws a
// text, read here as fontconfig's own start reads it, less one step: that start
// also parses every configuration file the system offers but does not enable, only to keep
// their descriptions for listings of them. That is over a third of the time it takes.

#include <fontconfig/fontconfig.h>

namespace pw {

// The configuration the system's files make, with its fonts, or none where reading it this
// way could differ from fontconfig's own start: it found no configuration file or no cache
// folder (the cases fontconfig itself mends with its defaults and warnings), or its
// debugging output was asked for. The caller owns the result.
FcConfig* LoadFontConfiguration();

// Makes that configuration fontconfig's current one, or else lets fontconfig start as usual.
void ReadFontConfiguration();

} // namespace pw
