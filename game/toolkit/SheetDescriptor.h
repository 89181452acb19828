// Sprite sheet descriptors: which number belongs to which frame name (compiled in) and where each frame lies
// in the packed image (written by the asset generator beside the image as "<image>.json").
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Image.h"

namespace engine { class ResourceFolder; class Console; }

namespace tamsel::toolkit {

struct SheetDef; // from sheetVocabulary.h

class SheetDescriptor {
public:
    SheetDescriptor(const SheetDef& vocab, const engine::ResourceFolder& resources, engine::Console& console);
    const std::string& module() const;    // "UI.UISprites"
    const std::string& imageFile() const; // "UI/UISprites.png"
    // The sheet record for the platform's sheet loader (read from the generated data on first use).
    const engine::SheetRecord& getSheet() const;
    // Frame number of an exactly spelled name; nothing for an unknown name.
    std::optional<int> getFrameIndex(const std::string& name) const;
    const SheetDef& vocab() const { return vocab_; }

private:
    const SheetDef& vocab_;
    const engine::ResourceFolder& resources_;
    engine::Console& console_;
    mutable std::optional<engine::SheetRecord> sheet_;
};

// The sheet record of a data file's text (`file` names it on the console). Absent text, a text that is not a
// JSON object, or one without width, height and frames gives every frame of the vocabulary drawing nothing.
engine::SheetRecord decodeSheet(const SheetDef& vocab, const std::string& file,
                                const std::optional<std::string>& text, engine::Console& console);

// The ten descriptors, by module name.
class SheetLibrary {
public:
    SheetLibrary(const engine::ResourceFolder& resources, engine::Console& console);
    const SheetDescriptor& get(const std::string& module) const; // unknown modules: the UI sheet, one console line
    const SheetDescriptor* find(const std::string& module) const;

private:
    std::map<std::string, std::unique_ptr<SheetDescriptor>> descriptors_;
    engine::Console& console_;
};

} // namespace tamsel::toolkit
