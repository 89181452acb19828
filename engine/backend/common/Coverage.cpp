/*
 * Classes a picture's pixels into square cells by their alpha and cuts source rectangles into runs
 * of like cells. addRows fills the grid, in one call or several; pieces reads it through at, which
 * answers Mixed wherever nothing is known, so such places are neither skipped nor copied as
 * opaque.
 */
#include "engine/backend/common/Coverage.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Rounds up so a partial last row gets cells too: a height of 40 makes 3 rows.
Coverage::Coverage(const SDL_Surface& s) { addRows(s, 0, (s.h + kCell - 1) / kCell); }

void Coverage::addRows(const SDL_Surface& s, int from, int to) {
    // Other pixel layouts leave the map as it is; a new one stays unknown, and pieces then returns
    // the whole rectangle.
    if (s.format->BytesPerPixel != 4 || s.format->Amask != 0xff000000u || s.w <= 0 || s.h <= 0) return;
    if (!known()) {
        columns_ = (s.w + kCell - 1) / kCell;
        rows_ = (s.h + kCell - 1) / kCell;
        cells_.assign(size_t(columns_) * size_t(rows_), Cell::Mixed);
    }
    // OR and AND of the pixels per column. An OR alpha of 0 means every pixel is transparent, an
    // AND alpha of 0xff that every one is opaque; alphas 0x00 and 0xff together give 0xff and
    // 0x00, so Mixed.
    std::vector<uint32_t> any(static_cast<size_t>(columns_)), all(static_cast<size_t>(columns_));
    for (int row = std::max(0, from); row < std::min(rows_, to); ++row) {
        std::fill(any.begin(), any.end(), 0u);
        std::fill(all.begin(), all.end(), 0xffffffffu);
        for (int y = row * kCell; y < std::min(s.h, (row + 1) * kCell); ++y) {
            const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch));
            for (int c = 0; c < columns_; ++c) {
                uint32_t a = 0, b = 0xffffffffu;
                for (int x = c * kCell; x < std::min(s.w, (c + 1) * kCell); ++x) a |= p[x], b &= p[x];
                any[size_t(c)] |= a;
                all[size_t(c)] &= b;
            }
        }
        for (int c = 0; c < columns_; ++c) {
            Cell& cell = cells_[size_t(row) * size_t(columns_) + size_t(c)];
            if ((any[size_t(c)] >> 24) == 0) cell = Cell::Empty;
            else if ((all[size_t(c)] >> 24) == 0xff) cell = Cell::Solid;
            else cell = Cell::Mixed;
        }
    }
}

Coverage::Cell Coverage::at(int column, int row) const {
    if (!known() || column < 0 || row < 0 || column >= columns_ || row >= rows_) return Cell::Mixed;
    return cells_[size_t(row) * size_t(columns_) + size_t(column)];
}

std::vector<Coverage::Piece> Coverage::pieces(int x, int y, int width, int height, int maxCells) const {
    if (!known() || width <= 0 || height <= 0) return {{x, y, x + width, y + height, false}};
    std::vector<Piece> out;
    const int size = kCell, right = x + width, bottom = y + height;
    for (int row = y / size; row * size < bottom; ++row) {
        const int y0 = std::max(y, row * size), y1 = std::min(bottom, (row + 1) * size);
        int runStart = -1, runCells = 0;
        Cell runKind = Cell::Empty;
        // Empty runs are dropped here, yet still reset the run for the next kind.
        auto close = [&](int endX) {
            if (runStart >= 0 && runKind != Cell::Empty) out.push_back({runStart, y0, endX, y1, runKind == Cell::Solid});
            runStart = -1;
            runCells = 0;
        };
        for (int column = x / size; column * size < right; ++column) {
            const int x0 = std::max(x, column * size);
            const Cell kind = at(column, row);
            // With x 10, width 30, maxCells 2 and solid cells, the cells start at 10, 16 and 32,
            // and the pieces are 10 to 32 and 32 to 40.
            if (runStart < 0 || kind != runKind || runCells >= maxCells) {
                close(x0);
                runStart = x0;
                runKind = kind;
            }
            ++runCells;
        }
        close(right);
    }
    return out;
}

} // namespace engine
