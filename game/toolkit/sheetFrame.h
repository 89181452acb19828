// The image of a named frame of a loaded sprite sheet, the one way every screen makes one. A frame the
// descriptor lacks, or a sheet that did not load, gives a missing image at the place (named like the frame,
// drawn as nothing) and one console line naming the frame, so a broken sheet shows and the screen still plays.
#pragma once

#include <string>

#include "engine/display/Image.h"

namespace engine {
class Engine;
}

namespace tamsel::toolkit {

class SheetDescriptor;

engine::ImagePtr frameImage(engine::Engine& engine, const engine::ImageSheetPtr& sheet,
                            const SheetDescriptor& descriptor, const std::string& frame, double x = 0, double y = 0);

} // namespace tamsel::toolkit
