// Widths of conversation lines as the stage draws them: the game's own font service (DejaVu Sans through
// SDL_ttf) at the conversation's size.
#pragma once

#include <memory>
#include <string>

namespace engine { class Console; class FontService; class TtfFonts; }

namespace storytools {

inline constexpr int kLineFontSize = 26;
inline constexpr double kLineLeft = 120;
inline constexpr double kStageWidth = 1280;

class TextMeter {
public:
    TextMeter();
    ~TextMeter();
    // False when the face cannot be opened; widths would then be guesses and are not checked.
    bool ready() const { return ready_; }
    double width(const std::string& utf8) const;
    // The font service itself, for texts laid out at other sizes; null when not ready.
    engine::FontService* fonts() const;

private:
    std::unique_ptr<engine::Console> console_;
    std::unique_ptr<engine::TtfFonts> fonts_;
    bool ready_ = false;
};

} // namespace storytools
