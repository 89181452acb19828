// A game whose only real scene is the router: every scene it can go to is an empty one, so a test sees
// exactly the decision of one routing and nothing that a next screen would do.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "game/flow/gameLoop.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {

inline TestGameOptions routerOptions(std::map<std::string, std::string> documents = {}) {
    TestGameOptions o;
    o.registerScenes = false;
    o.documents = std::move(documents);
    return o;
}

class RouterGame {
public:
    explicit RouterGame(std::map<std::string, std::string> documents = {}) : game(routerOptions(std::move(documents))) {
        auto& scenes = game.engine().scenes();
        scenes.registerScene("gameLoop", [this] { return std::make_unique<GameLoop>(game.ctx()); });
        for (const char* name : {"conversationScene", "PDACaseView", "evidenceCaseReview", "investigateScene",
                                 "displayMap", "DrivingDay", "startMenu"})
            scenes.registerScene(name, [] { return std::make_unique<engine::Scene>(); });
    }

    // Goes to the router and lets its tenth of a second pass; returns the scene it went on to.
    std::string enterRouter() {
        game.gotoScene("gameLoop");
        game.advance(150);
        return game.sceneName();
    }

    void setFlags(const std::vector<const char*>& flags) {
        for (const char* f : flags) game.save().saveData(std::string(f));
    }

    // "d3 10:30" <-> day 3, 10:30.
    void setClock(const char* text) {
        int d = 0, h = 0, m = 0;
        std::sscanf(text, "d%d %d:%d", &d, &h, &m);
        game.data().day = d;
        game.data().time24Hour = h;
        game.data().minutes = m;
    }
    std::string clock() {
        char text[32];
        std::snprintf(text, sizeof text, "d%d %02d:%02d", game.data().day.value_or(0),
                      game.data().time24Hour.value_or(0), game.data().minutes.value_or(0));
        return text;
    }

    // The four save files as they stand, to launch a second game over them.
    std::map<std::string, std::string> savedFiles() const {
        std::map<std::string, std::string> files;
        for (const char* name : {"mySaveData.txt", "mySearchSaveData.txt", "myPermData.txt", "passedDataSave"})
            if (auto text = game.readDocument(name)) files[name] = *text;
        return files;
    }

    TestGame game;
};

} // namespace tamsel::testing
