// Vector pictures: an SVG document rendered through librsvg and cairo into a canvas, anti-aliased, with
// gradients, clip paths and filters. Rendering is safe from several threads at once.
#pragma once

#include <string>

#include "tools/assetgen/canvas/Canvas.h"
#include "tools/assetgen/svg/Svg.h"

namespace assetgen {

// Renders the document (its viewBox scaled to the canvas) over what the canvas holds. False with a reason
// when the document cannot be read; the canvas is then left as it was.
bool drawSvg(Canvas& c, const std::string& svgDocument, std::string& error);

// A complete document of the given size around the body's elements.
std::string svgDocument(int w, int h, const std::string& body);

// The document drawn over black at the size of a full-screen picture, 1280 x 720. Pictures made in code
// always read, so the reason a document could not be drawn is dropped.
Canvas renderScreen(const svg::Doc& doc);

} // namespace assetgen
