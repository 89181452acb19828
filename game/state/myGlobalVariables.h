// The services record and the loaded-display record, shared by every module through the game context.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/Image.h"
#include "engine/media/Audio.h"

namespace tamsel {

namespace toolkit { class SheetDescriptor; }

struct MyGlobalVariables {
    engine::SoundHandle beep5;     // "SFX/Arcade Beep 05.wav"
    engine::SoundHandle beep3High; // "SFX/ArcadeBeep03.wav"
    engine::SoundHandle beep4;     // "SFX/ArcadeBeep04.wav"
    engine::SoundHandle click;     // "SFX/simple_click.wav"
    std::string musicFileName;
    int musicHandle = 0;            // audio channel of the music now playing (0 = none)
    engine::SoundHandle musicStream; // kept alive while its channel plays
    // Bound when the game context is built (game/flow/buildGameContext.cpp) and never empty.
    std::function<void(int minutes)> adjustTime;                                  // advance the clock, show it in mode 2
    std::function<void()> checkIfBedTime;                                         // the bed-time check
    std::function<void(const std::string& identifier, int percent)> unlockAchievement; // one game-service request
    const toolkit::SheetDescriptor* evidencesheetData = nullptr; // the current case's evidence sheet

    // Start-up's own bookkeeping: the system-event listener (removed with the context) and the alias the
    // game service reported (nothing uses it).
    uint64_t systemEventListener = 0;
    std::string localPlayerAlias;
};

struct MyLoadedDisplayData {
    engine::ImageSheetPtr UISprite; // "UI/UISprites.png" cut by UI.UISprites
};

} // namespace tamsel
