// Painters for the frames of the ten sprite sheets. Each draws one frame into a canvas of the frame's
// picture size; the sheet builder trims and packs the result.
#pragma once

#include <string>

#include "game/toolkit/sheetVocabulary.h"
#include "tools/assetgen/canvas/Canvas.h"

namespace assetgen {

using FramePainter = void (*)(Canvas&, const tamsel::toolkit::FrameDef&);

void paintUIFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintStartMenuFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintMapFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintPdaFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintScanFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintEvidenceFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);
void paintShootingFrame(Canvas& c, const tamsel::toolkit::FrameDef& f);

// The painter of a sheet module; null for an unknown module.
FramePainter painterForSheet(const std::string& module);

} // namespace assetgen
