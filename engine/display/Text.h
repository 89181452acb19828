// Texts in the system font (plain or bold), placed by their top-left corner, optionally wrapped at a width.
#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

class FontService;

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    std::string text{};
    double x = 0, y = 0;
    double wrapWidth = 0; // 0 = one line per line feed, no wrapping
    int fontSize = 26;
    bool bold = false;
    Color color{255, 255, 255, 255};
    TextAlign align = TextAlign::Left;
};

class Text : public DisplayObject {
public:
    Text(FontService* fonts, const TextOptions& options);
    Kind kind() const override { return Kind::Text; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text); // re-measures width and height; an empty text is 0 wide
    int fontSize() const { return fontSize_; }
    bool bold() const { return bold_; }
    double wrapWidth() const { return wrapWidth_; }
    TextAlign align() const { return align_; }
    Color color;
    // The lines as laid out (after wrapping), for renderers.
    const std::vector<std::string>& lines() const { return lines_; }
    FontService* fonts() const { return fonts_; }

private:
    void layout();
    FontService* fonts_;
    std::string text_;
    int fontSize_;
    bool bold_;
    double wrapWidth_;
    TextAlign align_;
    std::vector<std::string> lines_;
};
using TextPtr = std::shared_ptr<Text>;

// Measures text in the system font; the same metrics in the window and headless.
class FontService {
public:
    virtual ~FontService() = default;
    virtual double textWidth(const std::string& utf8, int fontSize, bool bold) = 0;
    virtual double lineHeight(int fontSize, bool bold) = 0;
};

} // namespace engine
