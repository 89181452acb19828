/*
 * Turns a sheet definition into a packed image and a JSON record of where each frame landed.
 * writeSheet is the outer step: it has buildSheet paint and pack the frames, then saves the image
 * and the output of sheetJson. Failures travel up as an empty result or false, with the reason in
 * the caller's error string. Pieces, rectangles and frame records share one index from painting to
 * copying, so their order must stay aligned.
 */
#include "tools/assetgen/sheets/SheetBuilder.h"

#include <fstream>

#include "tools/assetgen/canvas/ImageFile.h"
#include "tools/assetgen/sheets/Packer.h"
#include "tools/assetgen/sheets/SheetArt.h"

namespace assetgen {

namespace fs = std::filesystem;
using tamsel::toolkit::SheetDef;

std::optional<BuiltSheet> buildSheet(const SheetDef& vocab, std::string& error) {
    FramePainter paint = painterForSheet(vocab.module);
    if (!paint) {
        error = "no painter for sheet " + vocab.module;
        return std::nullopt;
    }
    BuiltSheet out;
    std::vector<Canvas> pieces;
    std::vector<PackRect> rects;
    for (const auto& f : vocab.frames) {
        Canvas picture(f.width, f.height);
        paint(picture, f);
        PackedFrame pf;
        pf.name = f.name;
        pf.trimmed = f.trimmed;
        if (f.trimmed) {
            Box b = picture.contentBox();
            // A frame that draws nothing still needs a pixel to point at.
            if (b.empty()) b = {f.width / 2, f.height / 2, f.width / 2 + 1, f.height / 2 + 1};
            // The crop offset and the full size are kept so the trimmed picture can be put back in
            // its original place. A 100 by 40 frame drawn only from (10, 5) to (30, 25) is stored
            // as 20 by 20 with source values 10, 5, 100 and 40.
            pf.sourceX = b.x0;
            pf.sourceY = b.y0;
            pf.sourceWidth = f.width;
            pf.sourceHeight = f.height;
            pieces.push_back(picture.crop(b));
        } else {
            pieces.push_back(std::move(picture));
        }
        // The size is read from the stored piece because picture may have been moved from by now.
        pf.width = pieces.back().width();
        pf.height = pieces.back().height();
        rects.push_back({pf.width, pf.height});
        out.frames.push_back(pf);
    }
    if (!packRects(rects, vocab.packedWidth, vocab.packedHeight, 2)) {
        error = "frames of " + vocab.module + " do not fit " + std::to_string(vocab.packedWidth) + "x" +
                std::to_string(vocab.packedHeight);
        return std::nullopt;
    }
    out.image = Canvas(vocab.packedWidth, vocab.packedHeight);
    for (size_t i = 0; i < rects.size(); ++i) {
        out.frames[i].x = rects[i].x;
        out.frames[i].y = rects[i].y;
        // Copy, not blend: packed pixels must be exactly the frame's own.
        const Canvas& p = pieces[i];
        // Rows go one at a time because the sheet and the piece have different row lengths, at 4
        // bytes a pixel. In a sheet 256 wide, a piece at (10, 3) starts at byte (3 * 256 + 10) * 4
        // = 3112.
        for (int y = 0; y < p.height(); ++y)
            std::copy_n(p.bytes().data() + size_t(y) * p.width() * 4, size_t(p.width()) * 4,
                        out.image.bytes().data() + (size_t(rects[i].y + y) * vocab.packedWidth + rects[i].x) * 4);
    }
    return out;
}

nlohmann::json sheetJson(const SheetDef& vocab, const BuiltSheet& built) {
    nlohmann::json frames = nlohmann::json::array();
    for (const auto& f : built.frames) {
        nlohmann::json j = {{"name", f.name}, {"x", f.x}, {"y", f.y}, {"width", f.width}, {"height", f.height}};
        if (f.trimmed) {
            j["sourceX"] = f.sourceX;
            j["sourceY"] = f.sourceY;
            j["sourceWidth"] = f.sourceWidth;
            j["sourceHeight"] = f.sourceHeight;
        }
        frames.push_back(std::move(j));
    }
    return {{"width", vocab.packedWidth}, {"height", vocab.packedHeight}, {"frames", frames}};
}

fs::path sheetDataPath(const fs::path& root, const SheetDef& vocab) {
    return (root / vocab.imageFile).replace_extension(".json");
}

bool writeSheet(const SheetDef& vocab, const fs::path& root, std::string& error) {
    auto built = buildSheet(vocab, error);
    if (!built) return false;
    fs::path png = root / vocab.imageFile;
    if (!savePng(built->image, png)) {
        error = "cannot write " + png.string();
        return false;
    }
    std::ofstream json(sheetDataPath(root, vocab));
    json << sheetJson(vocab, *built).dump(1) << "\n";
    // A failed open also leaves the stream in a failed state, so this test covers both steps. The
    // PNG is already on disk at this point.
    if (!json) {
        error = "cannot write " + sheetDataPath(root, vocab).string();
        return false;
    }
    return true;
}

} // namespace assetgen
