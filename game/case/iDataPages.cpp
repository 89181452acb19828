// Evidence pages, scan kinds, PDA portraits and investigation views of the case file.
#include <array>

#include "game/case/iData.h"
#include "game/case/iDataTables.h"
#include "game/state/GameContext.h"
#include "game/state/storyFlags.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"

namespace tamsel {

namespace tables = caseTables;

namespace {

// Combines the text, scan, portrait, view and sound tables with the saved flags to produce the
// records the screens show. Evidence lists start from plain pages like this one, where the sprite
// name is also the text key and no lock slots are asked for. Pages that follow a thread set their
// slot count, progress and conversation themselves. The PDA builder differs from the rest: it
// fills layers owned by the caller instead of returning new records.
EvidenceRecord plainPage(const char* sprite) {
    EvidenceRecord page;
    page.spriteName = sprite;
    page.unlock = 0;
    page.notConfirmed = false;
    page.text = std::string(tables::evidenceText(sprite));
    return page;
}

} // namespace

// Pages come out in a fixed order: the warehouse, any finds that are flagged, Williams, then
// insurance. With no flags set the list has two pages.
std::vector<EvidenceRecord> IData::getMooreWarehouseEvidenceData() const {
    const FileSave& save = *ctx_.fileSave;
    auto flag = [&](const char* f) { return save.checkVariable(std::string(f)); };
    std::vector<EvidenceRecord> pages;
    pages.push_back(plainPage("MooreWarehouse"));
    if (flag(flags::kMWInvest2)) pages.push_back(plainPage("FireStart"));
    // The ladder page needs both investigation flags; either one alone shows nothing.
    if (flag(flags::kMWInvest1) && flag(flags::kMWInvest3)) pages.push_back(plainPage("LadderWindow"));
    pages.push_back(plainPage("Williams"));
    if (!flag("MooreQuestionInsurance")) return pages;

    // The insurance page follows the thread: one slot cleared per step, text and button by the latest step.
    struct Step {
        const char* flag;
        bool notConfirmed;
        const char* conversation;
    };
    // Listed from earliest to latest, because the loop below lets a later step overwrite the text
    // and conversation of an earlier one.
    static const std::array<Step, 3> steps = {{
        {flags::kMooreInsuranceB, true, "CallJonathanScotch"},
        {flags::kMooreInsuranceC, true, "CallJonathanScotch"},
        {flags::kMooreInsuranceD, false, ""},
    }};
    EvidenceRecord page;
    page.spriteName = "Insurance";
    page.unlock = 3;
    // Must hold a value before the loop, which adds to it through the optional.
    page.code = 0;
    page.notConfirmed = false;
    page.conversationName = "";
    std::string textKey = "Insurance:none";
    // With the first two flags set, code reaches 2 of 3 slots, the page stays unconfirmed and the
    // text is that of the second step. With all three, code is 3, the page is confirmed and the
    // conversation name is empty. Each flag counts by itself, so the last one alone gives code 1
    // with the final text.
    for (const Step& step : steps) {
        if (!flag(step.flag)) continue;
        *page.code += 1;
        page.notConfirmed = step.notConfirmed;
        page.conversationName = step.conversation;
        textKey = std::string("Insurance:") + step.flag;
    }
    page.text = std::string(tables::evidenceText(textKey));
    pages.push_back(std::move(page));
    return pages;
}

// The photo page is always present and has one slot: code 0 and unconfirmed before publishing,
// code 1 and confirmed after.
std::vector<EvidenceRecord> IData::getKylerEvidenceData() const {
    const FileSave& save = *ctx_.fileSave;
    const bool published = save.checkVariable(std::string(flags::kKylerPhotoPublished));
    EvidenceRecord photo;
    photo.spriteName = "KylerPhoto";
    photo.unlock = 1;
    photo.code = published ? 1 : 0;
    photo.notConfirmed = !published;
    photo.conversationName = "TamselHomeAssignmentB";
    photo.text = std::string(tables::evidenceText(published ? "KylerPhoto:published" : "KylerPhoto:unpublished"));
    std::vector<EvidenceRecord> pages{photo};
    // The full-scan flag only chooses which page is added; without the quick-scan flag there is no
    // second page at all.
    if (save.checkSearchVariable("Kylerq6"))
        pages.push_back(plainPage(save.checkSearchVariable("Kylerf6") ? "KylerFraud" : "PlayboyKyler"));
    return pages;
}

std::vector<ScanTypeRecord> IData::getScanData(const std::string& searchTarget) const {
    static const std::array<std::string_view, 4> targets = {"TabMoore", "TabHolly", "TabWilliams", "TabKyler"};
    if (std::find(targets.begin(), targets.end(), searchTarget) == targets.end()) return {};
    std::vector<ScanTypeRecord> records;
    for (const auto& row : tables::scanRows()) {
        // Both branches are table rows, so the reference binds to one of them without a copy. Only
        // the social row is swapped, and the record order stays the same.
        const auto& r = (searchTarget == "TabKyler" && row.scanType == "social") ? tables::kylerSocialRow() : row;
        records.push_back({r.id, std::string(r.scanType), r.quick, r.full, r.quickAct, r.fullAct});
    }
    return records;
}

// Works in place and returns the caller's own vector. Only the image of each layer is replaced;
// its group, parallax setting and rest position are left as they were.
std::vector<PDALayer>& IData::getPDAImageData(const std::string& /*kind*/, const toolkit::SheetDescriptor& descriptor,
                                              const engine::ImageSheetPtr& sheet, std::vector<PDALayer>& layers,
                                              engine::TouchListener onCharSelect) {
    // The PDA art is laid out for 1024 wide; the search game shares this offset.
    bumpX = 128;
    const FileSave& save = *ctx_.fileSave;
    const bool moore = save.checkVariable(std::string(flags::kMooreActive));
    struct Layer {
        const char* frame;
        const char* name; // touchable portraits only
        bool shown;
    };
    // Both plans use the same five positions, so index 3 is Moore in one case and Kyler in the
    // other. Pictures not in use are still created, but hidden.
    const std::array<Layer, 5> plan = moore
        ? std::array<Layer, 5>{{{"BG", nullptr, true},
                                {"Holly", "Holly", save.checkVariable(std::string(flags::kHollyActive))},
                                {"William", "Williams", save.checkVariable(std::string(flags::kWilliamsActive))},
                                {"Moore", "Moore", true},
                                {"MacKay", nullptr, true}}}
        : std::array<Layer, 5>{{{"BGKyler", nullptr, true},
                                {"Holly", nullptr, false},
                                {"William", nullptr, false},
                                {"Kyler", "Kyler", true},
                                {"MacKay", nullptr, false}}};
    // Grows a short vector but never shrinks a longer one. Layers added here have no group yet,
    // which is why the insert below is guarded.
    if (layers.size() < plan.size()) layers.resize(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        const Layer& l = plan[i];
        auto frame = descriptor.getFrameIndex(l.frame);
        // A missing frame is reported and skipped, so the other layers are still filled and this
        // one keeps whatever image it had.
        if (!frame) {
            ctx_.engine.console().print(std::string("iData: PDA sheet ") + descriptor.module() + " has no frame " + l.frame);
            continue;
        }
        const bool background = i == 0;
        // 640 is the middle of the 1280-wide stage. The background is drawn at double scale; the
        // portraits keep their size and sit lower, at 440 instead of 384.
        auto image = ctx_.engine.graphics().newSheetImage(sheet, *frame, 640, background ? 384 : 440);
        if (background) image->xScale = image->yScale = 2;
        image->isVisible = l.shown;
        // Layers without a name get no listener, so the background and MacKay do not react to
        // touch through it.
        if (l.name) {
            image->name = l.name;
            image->setTouchListener(onCharSelect);
        }
        layers[i].image = image;
        if (layers[i].group) layers[i].group->insert(image);
    }
    return layers;
}

// Views are matched by key directly, while sounds go through a set name, so several keys can share
// one set. A key without a set returns its views and no sounds.
ImageSFXData IData::getImageSFXData(const std::string& key) const {
    ImageSFXData data;
    for (const auto& v : tables::viewRows())
        if (v.key == key)
            data.views.push_back({v.number, std::string(v.image), std::string(v.overlay), std::string(v.footsteps),
                                  std::string(v.voice)});
    std::string_view set;
    for (const auto& s : tables::soundSetOf())
        if (s.key == key) set = s.set;
    if (set.empty()) return data;
    for (const auto& s : tables::soundRows())
        if (s.set == set)
            data.sounds.push_back({s.number, std::string(s.path), ctx_.engine.audio().loadSound(std::string(s.path))});
    return data;
}

} // namespace tamsel
