// Which parts of a picture can be seen: its pixels in square cells, each empty (every pixel fully
// transparent), solid (every pixel opaque) or mixed. A software renderer pays for every pixel it blends, seen
// or not: the stage renderer skips the empty cells (the inside of a frame, the hole of a ring) and copies the
// solid ones without blending.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class Coverage {
public:
    enum class Cell : uint8_t { Empty, Mixed, Solid };
    static constexpr int kCell = 16;

    Coverage() = default; // nothing known: every cell mixed
    // From 32-bit pixels with alpha in the top byte (ARGB8888).
    explicit Coverage(const SDL_Surface& argb);
    // Cell rows [from, to) of the picture, for a map made a band at a time (a new map starts all mixed).
    void addRows(const SDL_Surface& argb, int from, int to);
    bool known() const { return !cells_.empty(); }
    Cell at(int column, int row) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // A piece of a source rectangle: pixels [x0, x1) x [y0, y1), solid or mixed throughout its cells.
    struct Piece {
        int x0, y0, x1, y1;
        bool solid;
    };
    // The source rectangle cut along cell rows into runs of cells of one kind, empty runs left out; a run
    // is at most `maxCells` long. Without a map: the rectangle.
    std::vector<Piece> pieces(int x, int y, int width, int height, int maxCells) const;

private:
    int columns_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
};

} // namespace engine
