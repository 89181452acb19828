/*
 * Loads the frame rectangles of sprite sheets from JSON files beside their images and checks them
 * against a built-in vocabulary of sheets and frames. SheetLibrary holds one descriptor per
 * vocabulary sheet, and a descriptor reads its file on the first getSheet and keeps the result.
 * The vocabulary decides which frames exist, their numbers and their picture sizes; the file only
 * supplies where they lie. Decoding starts from a sheet of empty frames and fills in those that
 * pass, so a bad file or entry leaves frames that draw nothing, with a console line, and not a
 * missing sheet.
 */
#include "game/toolkit/SheetDescriptor.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/io/Files.h"
#include "game/toolkit/sheetVocabulary.h"
#include "engine/io/Json.h"

namespace tamsel::toolkit {
namespace {

using nlohmann::json;

// "UI/UISprites.png" -> "UI/UISprites.json".
std::string dataFileOf(const std::string& image) {
    const std::string ext = ".png";
    // The length is tested first because the subtraction is unsigned and would wrap for a shorter
    // name. The match is exact, so a name ending in ".PNG" keeps its ending and gets ".json" after
    // it.
    if (image.size() >= ext.size() && image.compare(image.size() - ext.size(), ext.size(), ext) == 0)
        return image.substr(0, image.size() - ext.size()) + ".json";
    return image + ".json";
}

// A whole number of pixels (12 and 12.0 both count), never negative.
std::optional<int> pixels(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    // The upper limit keeps the cast to int in range and also the sums made from two such values,
    // which reach 2000000 at most. 12.5 fails the floor test.
    if (!std::isfinite(v) || v < 0 || v > 1e6 || v != std::floor(v)) return std::nullopt;
    return static_cast<int>(v);
}

// A frame that draws nothing but keeps its picture size, so layouts built on it stay in place.
engine::FrameRect emptyFrame(const FrameDef& vocab) {
    engine::FrameRect f;
    f.name = vocab.name;
    f.trimmed = true;
    f.sourceWidth = vocab.width;
    f.sourceHeight = vocab.height;
    return f;
}

engine::SheetRecord emptySheet(const SheetDef& vocab) {
    engine::SheetRecord sheet;
    sheet.sheetContentWidth = vocab.packedWidth;
    sheet.sheetContentHeight = vocab.packedHeight;
    // One frame per vocabulary entry, in the vocabulary's order. readSheet relies on this when it
    // stores a frame by its number.
    for (const FrameDef& f : vocab.frames) sheet.frames.push_back(emptyFrame(f));
    return sheet;
}

// Reads one frame entry; the text says what is wrong with it.
struct FrameResult {
    // Either frame is set and problem is empty, or frame is empty and problem holds words that
    // read on after "frame" and its name.
    std::optional<engine::FrameRect> frame;
    std::string problem;
};

FrameResult readFrame(const json& entry, const FrameDef& vocab, int sheetW, int sheetH) {
    engine::FrameRect f;
    f.name = vocab.name;
    auto x = pixels(entry, "x"), y = pixels(entry, "y"), w = pixels(entry, "width"), h = pixels(entry, "height");
    if (!x || !y || !w || !h) return {std::nullopt, "needs whole x, y, width and height"};
    f.x = *x, f.y = *y, f.width = *w, f.height = *h;
    // Touching the edge is allowed: in a sheet 128 wide, x 100 with width 28 fits and x 101 does
    // not.
    if (f.x + f.width > sheetW || f.y + f.height > sheetH) return {std::nullopt, "lies outside the packed image"};

    const char* sourceKeys[] = {"sourceX", "sourceY", "sourceWidth", "sourceHeight"};
    int present = 0;
    // The source values come as a set. Having none means the frame was not trimmed, and having one
    // to three is an error, since a guessed offset would shift the picture.
    for (const char* k : sourceKeys) present += entry.contains(k) ? 1 : 0;
    if (present == 4) {
        auto sx = pixels(entry, "sourceX"), sy = pixels(entry, "sourceY");
        auto sw = pixels(entry, "sourceWidth"), sh = pixels(entry, "sourceHeight");
        if (!sx || !sy || !sw || !sh) return {std::nullopt, "needs whole source values"};
        // The kept rectangle must fit in the source picture at its offset: with sourceWidth 64 and
        // sourceX 10, a width of 54 passes and 55 is refused.
        if (*sx + f.width > *sw || *sy + f.height > *sh)
            return {std::nullopt, "kept rectangle lies outside its source picture"};
        f.trimmed = true;
        f.sourceX = *sx, f.sourceY = *sy, f.sourceWidth = *sw, f.sourceHeight = *sh;
    } else if (present != 0) {
        return {std::nullopt, "has only some of the four source values"};
    }
    // The size must equal the vocabulary's exactly. A frame of another size is refused, and its
    // place keeps the empty frame of the expected size.
    if (f.logicalWidth() != vocab.width || f.logicalHeight() != vocab.height)
        return {std::nullopt, "picture size " + std::to_string(f.logicalWidth()) + " x " +
                                  std::to_string(f.logicalHeight()) + " should be " + std::to_string(vocab.width) +
                                  " x " + std::to_string(vocab.height)};
    return {f, ""};
}

// Frames are matched by name, so a data file in another order still gives each number its own picture;
// every frame that is absent or wrong draws nothing, with one line naming it.
engine::SheetRecord readSheet(const SheetDef& vocab, const std::string& file, const json& doc,
                              engine::Console& console) {
    engine::SheetRecord sheet = emptySheet(vocab);
    auto w = pixels(doc, "width"), h = pixels(doc, "height");
    auto frames = doc.find("frames");
    // Zero is tested here because pixels() accepts it, rightly for a position but not for the size
    // of a sheet. On this way out the sheet still has the vocabulary's packed size.
    if (!w || !h || *w == 0 || *h == 0 || frames == doc.end() || !frames->is_array()) {
        console.print("Sheet data " + file + " lacks width, height or frames; its frames draw nothing");
        return sheet;
    }
    sheet.sheetContentWidth = *w;
    sheet.sheetContentHeight = *h;

    // The pointers refer to entries inside doc, which must stay unchanged while the map is in use.
    std::map<std::string, const json*> byName;
    for (const json& entry : *frames) {
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string()) {
            console.print("Sheet data " + file + ": a frame without a name is ignored");
            continue;
        }
        // emplace does not overwrite, so the first entry of a name wins and a later one is only
        // reported.
        if (!byName.emplace(name->get<std::string>(), &entry).second)
            console.print("Sheet data " + file + ": frame " + name->get<std::string>() + " repeated; first kept");
    }
    for (const FrameDef& fs : vocab.frames) {
        auto it = byName.find(fs.name);
        if (it == byName.end()) {
            console.print("Sheet data " + file + ": frame " + fs.name + " missing; it draws nothing");
            continue;
        }
        FrameResult r = readFrame(*it->second, fs, *w, *h);
        // Frame numbers count from 1 and the vector from 0, so frame 3 is stored at index 2. The
        // vocabulary must therefore number its frames from 1 without gaps, in order.
        if (r.frame)
            sheet.frames[fs.number - 1] = *r.frame;
        else
            console.print("Sheet data " + file + ": frame " + fs.name + " " + r.problem + "; it draws nothing");
        // Removed even when the frame was refused, so what remains after the loop is just the
        // names the vocabulary does not have.
        byName.erase(it);
    }
    for (const auto& [name, entry] : byName)
        console.print("Sheet data " + file + ": frame " + name + " is not in " + vocab.module + "; ignored");
    return sheet;
}

} // namespace

SheetDescriptor::SheetDescriptor(const SheetDef& vocab, const engine::ResourceFolder& resources,
                                 engine::Console& console)
    : vocab_(vocab), resources_(resources), console_(console) {}

const std::string& SheetDescriptor::module() const { return vocab_.module; }
const std::string& SheetDescriptor::imageFile() const { return vocab_.imageFile; }

// An empty text means the file was absent or unreadable. Whatever the input, the result has one
// frame per vocabulary entry, so callers need no failure path.
engine::SheetRecord decodeSheet(const SheetDef& vocab, const std::string& file,
                                const std::optional<std::string>& text, engine::Console& console) {
    if (!text) {
        console.print("Sheet data " + file + " could not be read; the frames of " + vocab.module + " draw nothing");
        return emptySheet(vocab);
    }
    const engine::JsonRead read = engine::readJson(*text);
    const json& doc = read.value;
    if (!read.ok() || !doc.is_object()) {
        // Only excessive nesting gets a description of its own; other parse failures share the
        // wording for a document that is not an object.
        const std::string what = read.tooDeep() ? engine::describeJsonFailure(read) : "is not a JSON object";
        console.print("Sheet data " + file + " " + what + "; the frames of " + vocab.module + " draw nothing");
        return emptySheet(vocab);
    }
    return readSheet(vocab, file, doc, console);
}

const engine::SheetRecord& SheetDescriptor::getSheet() const {
    // A failed load is kept as well, so the file is not tried again and its console line is not
    // repeated on each call.
    if (sheet_) return *sheet_;
    const std::string file = dataFileOf(vocab_.imageFile);
    // exists() is quiet, so an absent file gives our one line rather than two.
    const std::optional<std::string> text =
        resources_.exists(file) ? resources_.readText(file) : std::optional<std::string>{};
    sheet_ = decodeSheet(vocab_, file, text, console_);
    return *sheet_;
}

// Searches the vocabulary and not the loaded sheet, so it works without reading the file and also
// gives a number for a frame that draws nothing. The number counts from 1.
std::optional<int> SheetDescriptor::getFrameIndex(const std::string& name) const {
    for (const FrameDef& f : vocab_.frames)
        if (f.name == name) return f.number;
    return std::nullopt;
}

SheetLibrary::SheetLibrary(const engine::ResourceFolder& resources, engine::Console& console)
    : console_(console) {
    // Building every descriptor here is cheap because the constructor only stores what it is
    // given; no sheet data is read until getSheet.
    for (const SheetDef& vocab : allSheets())
        descriptors_.emplace(vocab.module, std::make_unique<SheetDescriptor>(vocab, resources, console));
}

const SheetDescriptor* SheetLibrary::find(const std::string& module) const {
    auto it = descriptors_.find(module);
    return it == descriptors_.end() ? nullptr : it->second.get();
}

// Use find where an unknown name is expected, since it answers with null and prints nothing. This
// one falls back to a real sheet, and allSheets() must list "UI.UISprites", or at() throws.
const SheetDescriptor& SheetLibrary::get(const std::string& module) const {
    if (const SheetDescriptor* d = find(module)) return *d;
    console_.print("Sheet descriptor " + module + " is unknown; using UI.UISprites");
    return *descriptors_.at("UI.UISprites");
}

} // namespace tamsel::toolkit
