#include "tools/assetgen/sheets/Packer.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

struct Segment {
    int x, y, w;
};

// Lowest y at which a rect of width w can rest with its left edge at skyline segment i; -1 if it overflows.
int fitAt(const std::vector<Segment>& sky, size_t i, int w, int W) {
    if (sky[i].x + w > W) return -1;
    int y = 0, left = w;
    for (size_t j = i; left > 0; ++j) {
        if (j == sky.size()) return -1;
        y = std::max(y, sky[j].y);
        left -= sky[j].w;
    }
    return y;
}

void place(std::vector<Segment>& sky, size_t i, int w, int top) {
    int x = sky[i].x, end = x + w;
    std::vector<Segment> out(sky.begin(), sky.begin() + i);
    out.push_back({x, top, w});
    for (size_t j = i; j < sky.size(); ++j) {
        int sEnd = sky[j].x + sky[j].w;
        if (sEnd <= end) continue;
        int sx = std::max(sky[j].x, end);
        out.push_back({sx, sky[j].y, sEnd - sx});
    }
    // Merge neighbours of equal height so later searches stay short.
    sky.clear();
    for (const auto& s : out) {
        if (!sky.empty() && sky.back().y == s.y) sky.back().w += s.w;
        else sky.push_back(s);
    }
}

} // namespace

bool packRects(std::vector<PackRect>& rects, int W, int H, int padding) {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rects[a].h != rects[b].h ? rects[a].h > rects[b].h : rects[a].w > rects[b].w;
    });
    // Padding is added to every rect and to the sheet, so the last rect still reaches the edge.
    std::vector<Segment> sky{{0, 0, W + padding}};
    for (size_t idx : order) {
        PackRect& r = rects[idx];
        int w = r.w + padding, h = r.h + padding;
        int bestY = -1, bestX = 0;
        size_t bestI = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            int y = fitAt(sky, i, w, W + padding);
            if (y < 0 || y + h > H + padding) continue;
            if (bestY < 0 || y < bestY || (y == bestY && sky[i].x < bestX)) {
                bestY = y;
                bestX = sky[i].x;
                bestI = i;
            }
        }
        if (bestY < 0) return false;
        r.x = bestX;
        r.y = bestY;
        place(sky, bestI, w, bestY + h);
    }
    return true;
}

} // namespace assetgen
