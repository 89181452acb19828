/*
 * Turns drawing calls into SVG text. The shape functions format one element each and append it to
 * the document's body, while gradients, filters and clip paths are registered in the defs and
 * handed back as a "url(#...)" string to use as an attribute value. The final text is put together
 * only on request, so definitions and shapes can be added in whatever order suits the painter.
 * Strings such as outlines, paints and clip shapes go in as they are; only the words of lettering
 * are escaped.
 */
#include "tools/assetgen/svg/Svg.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace assetgen::svg {

// vsnprintf returns the full length even when it had to cut the text, so up to 511 characters come
// straight from the stack buffer and longer text is formatted again at its exact size. A negative
// result, a formatting error, gives an empty string.
std::string f(const char* fmt, ...) {
    char small[512];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < int(sizeof small)) return std::string(small, size_t(std::max(n, 0)));
    std::string big(size_t(n) + 1, '\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(ap, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    va_end(ap);
    big.resize(size_t(n));
    return big;
}

// The mask drops whatever sits above the 24 colour bits, which keeps the result at six digits:
// 0xFF102030 gives "#102030".
std::string hex(uint32_t rgb) { return f("#%06x", rgb & 0xFFFFFF); }

// Scales each channel on its own and cuts off the fraction: 0x804020 at 1.5 gives 0xC06030.
// Channels that reach 255 stay there, so strong brightening shifts the hue.
uint32_t shade(uint32_t rgb, float k) {
    auto ch = [&](int s) { return uint32_t(std::clamp(float((rgb >> s) & 255) * k, 0.0f, 255.0f)); };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// A t outside 0..1 runs past the end colours until the clamp stops it. Fractions are cut, so black
// to white at 0.5 is 0x7F7F7F.
uint32_t blend(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int s) {
        float x = float((a >> s) & 255), y = float((b >> s) & 255);
        return uint32_t(std::clamp(x + (y - x) * t, 0.0f, 255.0f));
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

namespace {
// Stops keep the order given, so list them by rising offset; SVG lifts an offset that is lower
// than the one before it.
std::string stopsXml(const std::vector<Stop>& stops) {
    std::string s;
    for (const auto& st : stops)
        s += f("<stop offset=\"%.3f\" stop-color=\"%s\" stop-opacity=\"%.3f\"/>", st.at, hex(st.colour).c_str(),
               st.opacity);
    return s;
}
} // namespace

// The key is the definition with "@ID" still in it, so equal definitions match before they have a
// name. Ids number all kinds together: a gradient "l0" is followed by a blur "b1".
std::string Doc::add(const std::string& key, const std::string& def, const char* prefix) {
    auto it = made_.find(key);
    if (it != made_.end()) return it->second;
    std::string id = f("%s%zu", prefix, made_.size());
    std::string d = def;
    // The definition must contain "@ID"; without it replace() would throw std::out_of_range.
    d.replace(d.find("@ID"), 3, id);
    defs_ += d;
    return made_[key] = "url(#" + id + ")";
}

// Sharing is decided on the formatted text, so coordinates that agree to one decimal, such as
// 10.01 and 10.04, yield the same gradient.
std::string Doc::linear(float x1, float y1, float x2, float y2, const std::vector<Stop>& stops) {
    std::string def = f("<linearGradient id=\"@ID\" gradientUnits=\"userSpaceOnUse\" x1=\"%.1f\" y1=\"%.1f\" "
                        "x2=\"%.1f\" y2=\"%.1f\">",
                        x1, y1, x2, y2) +
                      stopsXml(stops) + "</linearGradient>";
    return add(def, def, "l");
}

std::string Doc::radial(float cx, float cy, float r, const std::vector<Stop>& stops, float fx, float fy) {
    // The default focus of -1e9 stands for "not given" and becomes the centre.
    if (fx < -1e8f) fx = cx;
    if (fy < -1e8f) fy = cy;
    std::string def = f("<radialGradient id=\"@ID\" gradientUnits=\"userSpaceOnUse\" cx=\"%.1f\" cy=\"%.1f\" "
                        "r=\"%.1f\" fx=\"%.1f\" fy=\"%.1f\">",
                        cx, cy, r, fx, fy) +
                      stopsXml(stops) + "</radialGradient>";
    return add(def, def, "r");
}

// The filter region reaches half the shape's box beyond each side, because SVG's default margin of
// a tenth would cut off a wide blur.
std::string Doc::blur(float deviation) {
    std::string def = f("<filter id=\"@ID\" x=\"-50%%\" y=\"-50%%\" width=\"200%%\" height=\"200%%\">"
                        "<feGaussianBlur stdDeviation=\"%.1f\"/></filter>",
                        deviation);
    return add(def, def, "b");
}

std::string Doc::clip(const std::string& shape) {
    // Joined rather than formatted, so a percent sign in the shape stays as it is.
    std::string def = "<clipPath id=\"@ID\">" + shape + "</clipPath>";
    return add(def, def, "c");
}

std::string Doc::document(int w, int h) const {
    return f("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">", w, h, w,
             h) +
           "<defs>" + defs_ + "</defs>" + body + "</svg>";
}

void rect(Doc& d, float x, float y, float w, float h, const std::string& paint, float rx, float opacity) {
    d << f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"%.1f\" fill=\"%s\" opacity=\"%.2f\"/>", x, y,
           w, h, rx, paint.c_str(), opacity);
}
void rect(Doc& d, float x, float y, float w, float h, uint32_t colour, float rx, float opacity) {
    rect(d, x, y, w, h, hex(colour), rx, opacity);
}

void path(Doc& d, const std::string& outline, const std::string& paint, float opacity) {
    d << f("<path d=\"%s\" fill=\"%s\" opacity=\"%.2f\"/>", outline.c_str(), paint.c_str(), opacity);
}
void path(Doc& d, const std::string& outline, uint32_t colour, float opacity) {
    path(d, outline, hex(colour), opacity);
}

// SVG fills a path with black by default, hence fill="none" for an open or curved outline.
void stroke(Doc& d, const std::string& outline, uint32_t colour, float width, float opacity, Joins joins) {
    d << f("<path d=\"%s\" stroke=\"%s\" stroke-width=\"%.1f\" fill=\"none\" opacity=\"%.2f\" stroke-linecap=\"round\"%s/>",
           outline.c_str(), hex(colour).c_str(), width, opacity,
           joins == Joins::rounded ? " stroke-linejoin=\"round\"" : "");
}

void line(Doc& d, float x0, float y0, float x1, float y1, uint32_t colour, float width, float opacity) {
    d << f("<path d=\"M%.1f %.1fL%.1f %.1f\" stroke=\"%s\" stroke-width=\"%.2f\" opacity=\"%.2f\" "
           "stroke-linecap=\"round\"/>",
           x0, y0, x1, y1, hex(colour).c_str(), width, opacity);
}

// The gradient's radius equals the circle's, so the light reaches zero opacity exactly at the rim
// and shows no edge.
void glow(Doc& d, float x, float y, float r, uint32_t colour, float opacity) {
    d << f("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\"/>", x, y, r,
           d.radial(x, y, r, {{0, colour, opacity}, {1, colour, 0}}).c_str());
}

// Apply it once only, since "&amp;" would become "&amp;amp;". Quotes pass through, so the result
// belongs between tags and not in an attribute value.
std::string escape(const std::string& text) {
    std::string o;
    for (char ch : text) {
        if (ch == '&') o += "&amp;";
        else if (ch == '<') o += "&lt;";
        else if (ch == '>') o += "&gt;";
        else o += ch;
    }
    return o;
}

std::string text(float x, float y, const std::string& words, const TextLook& look) {
    std::string e = f("<text x=\"%.1f\" y=\"%.1f\" font-family=\"%s\" font-size=\"%d\" font-weight=\"%s\"", x, y,
                      look.family, look.size, look.bold ? "bold" : "normal");
    // This tests whether a value was given, not whether it is zero: a spacing of 0 is still
    // written.
    if (look.spacing) e += f(" letter-spacing=\"%.1f\"", *look.spacing);
    e += f(" fill=\"%s\"", hex(look.colour).c_str());
    if (look.opacity) e += f(" opacity=\"%.2f\"", *look.opacity);
    e += f(" text-anchor=\"%s\"", look.anchor);
    if (look.turn) e += f(" transform=\"rotate(%.1f %.1f %.1f)\"", *look.turn, x, y);
    return e + ">" + escape(words) + "</text>";
}

void label(Doc& d, float x, float y, int size, const std::string& words, uint32_t colour, const char* family) {
    d << text(x, y, words, {.size = size, .colour = colour, .family = family});
}

} // namespace assetgen::svg
