// The scene "PDACaseView", the agent's hub between story events: the people of the case as layered
// portraits over a background, their tab sets, and the Evidence, Travel and Stop Working buttons. The
// scene builds the display groups and the layer and tab lists; PDACaseManager does the rest.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/case/PDACaseManager.h"
#include "game/screen/ScreenKeys.h"

namespace tamsel {

struct GameContext;

class PDACaseView : public engine::Scene {
public:
    static constexpr const char* kSheet = "PDAMooreData/PDAMaKay.png";
    static constexpr const char* kFrame = "PDAMooreData/Frame.png";

    explicit PDACaseView(GameContext& context);
    ~PDACaseView() override;
    void create() override;
    void enter() override;
    void exit() override;
    void destroy() override;

    // For tests.
    PDACaseManager& manager() { return *manager_; }
    const std::vector<PDALayer>& layers() const { return layers_; }
    const std::vector<PDATab>& tabs() const { return tabs_; }
    ScreenKeys* keys() { return keys_.get(); }

private:
    engine::GroupPtr group();
    // What the keys move over: the question checklist (or its popup) while it is open, else the screen.
    KeyFocus::Controls keyControls();
    engine::DisplayObjectPtr keyBack();

    GameContext& ctx_;
    std::unique_ptr<PDACaseManager> manager_;
    std::vector<PDALayer> layers_;
    std::vector<PDATab> tabs_;
    bool leaving_ = false;
    engine::GroupPtr checklistGroup_, popupGroup_;
    std::unique_ptr<ScreenKeys> keys_;
};

} // namespace tamsel
