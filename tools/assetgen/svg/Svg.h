// Building SVG documents in code: colours, numbers, a document that collects its gradients and filters, and
// the shapes every painter draws with (boxes, paths, strokes, glows, lettering).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen::svg {

// printf-style formatting into a string.
std::string f(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string hex(uint32_t rgb);                      // "#rrggbb"
uint32_t shade(uint32_t rgb, float k);              // brighter above 1, darker below
uint32_t blend(uint32_t a, uint32_t b, float t);    // a to b

struct Stop {
    float at;
    uint32_t colour;
    float opacity = 1.0f;
};

// Elements go into `body`; gradients and filters into the defs, each made once and named by what it is.
class Doc {
public:
    // Gradients in the user space of the element that uses them (so they follow its transform).
    std::string linear(float x1, float y1, float x2, float y2, const std::vector<Stop>& stops);
    std::string radial(float cx, float cy, float r, const std::vector<Stop>& stops, float fx = -1e9f,
                       float fy = -1e9f);
    std::string blur(float deviation); // "url(#...)" of a Gaussian blur filter
    std::string clip(const std::string& shape); // "url(#...)" of a clip path holding the shape

    Doc& operator<<(const std::string& element) {
        body += element;
        return *this;
    }
    std::string document(int w, int h) const;

    std::string body;

private:
    std::string add(const std::string& key, const std::string& def, const char* prefix);
    std::string defs_;
    std::map<std::string, std::string> made_;
};

// The shapes, each appended to the document's body. A paint is a colour ("#rrggbb") or a gradient
// ("url(#...)"); a colour given as a number is written as hex.
void rect(Doc& d, float x, float y, float w, float h, const std::string& paint, float rx = 0, float opacity = 1);
void rect(Doc& d, float x, float y, float w, float h, uint32_t colour, float rx = 0, float opacity = 1);
void path(Doc& d, const std::string& outline, const std::string& paint, float opacity = 1);
void path(Doc& d, const std::string& outline, uint32_t colour, float opacity = 1);

// Stroke ends are always round; where lines meet, mitred (the SVG default) or rounded.
enum class Joins { mitred, rounded };
void stroke(Doc& d, const std::string& outline, uint32_t colour, float width, float opacity = 1,
            Joins joins = Joins::mitred);
// One straight line with round ends and no fill attribute, its width to a hundredth.
void line(Doc& d, float x0, float y0, float x1, float y1, uint32_t colour, float width, float opacity = 1);
// A soft round light fading out from its centre.
void glow(Doc& d, float x, float y, float r, uint32_t colour, float opacity);

// How lettering looks. Spacing, opacity and turn are written only when given.
struct TextLook {
    int size = 20;
    uint32_t colour = 0xFFFFFF;
    bool bold = true;
    const char* anchor = "middle";
    const char* family = "DejaVu Sans";
    std::optional<float> spacing;
    std::optional<float> opacity;
    std::optional<float> turn; // degrees about (x, y)
};
std::string escape(const std::string& text); // & < > as entities
std::string text(float x, float y, const std::string& words, const TextLook& look);
// Bold centred lettering, as on a sign.
void label(Doc& d, float x, float y, int size, const std::string& words, uint32_t colour,
           const char* family = "DejaVu Sans");

} // namespace assetgen::svg
