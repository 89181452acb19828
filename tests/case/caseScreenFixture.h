// A fresh game put straight onto one of the case screens with chosen flags and record fields, and helpers
// that touch what a player sees: the painted part of a picture, since the portraits and tab segments are
// full-screen frames that share one centre.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/display/Affine.h"
#include "game/case/PDACaseView.h"
#include "game/case/evidenceCaseReview.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

inline engine::Point paintedCentre(const engine::DisplayObject& o) {
    if (o.kind() == engine::DisplayObject::Kind::Image) {
        const auto& image = static_cast<const engine::Image&>(o);
        if (image.source.trimmed)
            return engine::stageTransform(o).apply(image.source.sourceX + image.source.width / 2.0,
                                                   image.source.sourceY + image.source.height / 2.0);
    }
    const auto b = o.stageBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

class CaseScreenGame : public TestGame {
public:
    explicit CaseScreenGame(std::initializer_list<const char*> flags = {}) {
        for (const char* f : flags) save().saveData(std::string(f));
    }
    CaseScreenGame(TestGameOptions options, std::initializer_list<const char*> flags) : TestGame(std::move(options)) {
        for (const char* f : flags) save().saveData(std::string(f));
    }
    void flag(const char* f) { save().saveData(std::string(f)); }
    bool hasFlag(const char* f) { return save().checkVariable(std::string(f)); }

    // Goes to the scene and lets its cover fade out.
    void open(const char* scene, int64_t settleMs = 600) {
        gotoScene(scene);
        advance(settleMs);
    }
    PDACaseView& pda() { return dynamic_cast<PDACaseView&>(*engine().scenes().currentScene()); }
    EvidenceCaseReview& review() { return dynamic_cast<EvidenceCaseReview&>(*engine().scenes().currentScene()); }

    // Presses and releases the middle of what the object paints.
    void touch(const engine::DisplayObject& o) {
        const auto p = paintedCentre(o);
        tap(p.x, p.y);
    }
    bool touchNamed(const std::string& name) {
        auto* o = find(name);
        if (!o) return false;
        touch(*o);
        return true;
    }
    // Taps the middle of a shown text (texts without a name of their own, such as the checklist's Back).
    bool tapText(const std::string& text) {
        auto* o = findIn(engine().stage().root(), [&](const engine::DisplayObject& d) {
            return d.kind() == engine::DisplayObject::Kind::Text && static_cast<const engine::Text&>(d).text() == text;
        });
        if (!o) return false;
        touch(*o);
        return true;
    }
    // The PDA's layer of a person (1 background, 2 Holly, 3 Williams, 4 Moore or Kyler, 5 MacKay).
    const engine::ImagePtr& layer(int n) { return pda().layers().at(n - 1).image; }
    const PDATab& tab(int n) { return pda().tabs().at(n - 1); }
    bool consoleSaid(const std::string& part) {
        for (const auto& l : console().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace tamsel::testing
