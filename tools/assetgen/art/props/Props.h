// Props: the things a picture needs beside its people and place (the key on the tiles, the photograph, the
// ladder, cups, papers, guns, barrels...). Each is drawn around the origin at its natural size in pixels.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/svg/Svg.h"

namespace assetgen {

const std::vector<std::string>& propKinds();
bool isProp(const std::string& kind);
// SVG elements of the prop centred on (0, 0); `text` is the lettering of props that carry some (a tag, a
// card, a label). Unknown kinds give nothing.
std::string propSvg(svg::Doc& doc, const std::string& kind, const std::string& text);

} // namespace assetgen
