// Spoken words written on screen: the voice clips outside the conversations (the case screen's tutorial, the
// evidence review, the investigations' finds, the range's comments) shown as a subtitle, and short written
// notices (what was found, what went wrong). One component for every screen: the screen hands it a layer,
// and it keeps itself on top of that layer while it shows. Subtitles follow the player's setting; notices
// always show, since they are the only word of what happened.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "game/screen/Screen.h"

namespace tamsel {

struct GameContext;

class Subtitles {
public:
    static constexpr const char* kLinesFile = "voiceLines.json";
    // The band's bottom edge when the screen gives none: above the bottom buttons and the exit sign.
    static constexpr double kDefaultBottom = 600;
    static constexpr double kWrapWidth = 900;
    // The band's top edges, tried in turn when it moves up to leave something clear: the stage's top, then
    // under the clock and counters that some screens keep there.
    static constexpr double kTopEdges[] = {12, 76};

    // A part of the stage the band should not cover (what the player reads or touches).
    struct Area {
        double x = 0, y = 0, width = 0, height = 0;
    };

    explicit Subtitles(GameContext& context);
    ~Subtitles();
    Subtitles(const Subtitles&) = delete;
    Subtitles& operator=(const Subtitles&) = delete;

    // Where the subtitle shows: in `layer`, centred, its band's bottom edge at `bottom`, lines wrapped at `wrap`.
    void attach(const engine::GroupPtr& layer, double bottom = kDefaultBottom, double wrap = kWrapWidth);
    // The words of a voice clip, for `ms` (0: as long as the words take to say), when subtitles are on
    // and the clip has words. Returns whether it shows.
    bool sayClip(const std::string& clip, int64_t ms = 0);
    // Clips heard at the same moment, their words one after the other in one band.
    bool sayClips(const std::vector<std::string>& clips);
    // Written words that are not speech, shown whatever the setting; `bottom` moves this one's band.
    void notice(const std::string& text, int64_t ms, double bottom = 0);
    void clear();
    // Areas the band should leave clear: where it would cover one, it stands at the first top edge that covers
    // none (or wherever it covers least). Notices given their own `bottom` stand where they are told.
    void keepClear(std::vector<Area> areas) { keepClear_ = std::move(areas); }
    // Takes the band out of its layer while that layer still stands (before an owner that outlives its
    // screens lets the layer go).
    void release();

    // What a clip says ("" when the table has no words for it).
    std::string wordsOf(const std::string& clip);
    // How long a text stays up when its clip's length is not known.
    static int64_t readingMs(const std::string& text);

    bool showing() const;
    std::string shownText() const;
    const engine::TextPtr& text() const { return text_; }
    const engine::RoundedRectPtr& box() const { return box_; }

private:
    void show(const std::string& words, int64_t ms, double bottom, bool placed);
    double bandTop(double height, double bottom, bool placed) const;
    void loadLines();

    GameContext& ctx_;
    Screen screen_;
    engine::GroupPtr layer_;
    double bottom_ = kDefaultBottom;
    double wrap_ = kWrapWidth;
    std::vector<Area> keepClear_;
    engine::RoundedRectPtr box_;
    engine::TextPtr text_;
    engine::TimerId hideTimer_ = 0;
    bool loaded_ = false;
    std::map<std::string, std::string> lines_;
};

} // namespace tamsel
