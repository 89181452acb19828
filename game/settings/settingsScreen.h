// The settings screen: an overlay opened from the start menu and from a paused conversation. The three
// volumes, full screen and the window's size, and the four comfort options; every change takes effect at
// once and is saved. Touch the rows, or move with the arrow keys (left and right change the focused row,
// Enter or Space flips it) and leave with Back, Escape or the pad's B.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "game/screen/KeyFocus.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;

class SettingsScreen {
public:
    enum class Row { Music, Voices, Effects, FullScreen, WindowSize, TapToFinishLine, KeepSamePicture,
                     TapToChooseAnswer, ShowCaptions, ShowSubtitles, Back };
    static constexpr int kRows = 11;
    static constexpr int kFadeMs = 300;
    static constexpr int kVolumeStep = 10;

    explicit SettingsScreen(GameContext& context);
    ~SettingsScreen();
    SettingsScreen(const SettingsScreen&) = delete;
    SettingsScreen& operator=(const SettingsScreen&) = delete;

    // Draws into `group` (above what it covers) and takes every key until it has gone; `onClose` follows.
    void open(const engine::GroupPtr& group, std::function<void()> onClose);
    // Fades out, then calls the close hook. Nothing while it is arriving or already leaving.
    void close();
    bool isOpen() const { return open_; }

    // The row's box (what a touch or the focus takes), its value as shown, and the focus, for tests.
    const engine::RoundedRectPtr& box(Row row) const { return rows_[static_cast<size_t>(row)].box; }
    std::string valueText(Row row) const;
    const KeyFocus* focus() const { return focus_.get(); }

private:
    struct RowItems {
        engine::RoundedRectPtr box;
        engine::TextPtr label, value;
        engine::RectPtr barBack, barFill; // volumes only
    };

    void build();
    void buildRow(int index);
    void refresh(int index);
    void onRowTouch(int index, double stageX);
    void change(int index, int step); // -1 / +1: lower or raise, smaller or larger, or flip
    void changeVolume(int index, int value);
    void changeWindowSize(int step);
    void changed();
    bool onKey(const engine::KeyEvent& event);
    void finishClose();

    GameContext& ctx_;
    Screen screen_;
    std::function<void()> onClose_;
    engine::GroupPtr parent_, group_;
    engine::RectPtr backdrop_;
    engine::TextPtr title_;
    std::vector<RowItems> rows_;
    std::unique_ptr<KeyFocus> focus_;
    engine::ListenerId keyListener_ = 0;
    engine::ListenerId windowListener_ = 0;
    bool open_ = false;
};

} // namespace tamsel
