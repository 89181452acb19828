// Building SVG documents in code: colours, numbers and a document that collects its gradients and filters.
#pragma once

#include <cstdint>
#include <map>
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

} // namespace assetgen::svg
