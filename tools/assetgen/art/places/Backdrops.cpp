// Plain backdrops for close shots: a tiled floor, a cork board, a blank wall, black.
#include "tools/assetgen/art/places/PlaceKit.h"
#include "tools/assetgen/art/places/PlacePainters.h"
#include "tools/assetgen/art/Scatter.h"

namespace assetgen::places {

// Each painter first fills the whole 1280 x 720 frame, then draws its details over that, since
// later shapes cover earlier ones. Only blankWall reads the place definition; the others come out
// the same whatever it holds.
void tileFloor(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0xB8C4C8}, {1, 0x6A7478}}));
    std::string grid;
    // Upright joints lean away from x 640 to suggest depth: the one at 40 ends at 40 - 200 = -160,
    // the one at 700 at 720.
    for (int x = -400; x < 1700; x += 110) grid += f("M%d 0L%d 720", x, x + (x - 640) / 3);
    for (int y = 0; y < 720; y += 90) grid += f("M0 %dH1280", y);
    stroke(d, grid, 0x5A6468, 3, 0.6f);
    Scatter r(3);
    for (int i = 0; i < 14; ++i)
        d << f("<ellipse cx=\"%.0f\" cy=\"%.0f\" rx=\"%.0f\" ry=\"%.0f\" fill=\"#ffffff\" opacity=\"0.18\"/>", r.next() * 1280,
               r.next() * 720, 40 + 80 * r.next(), 10 + 20 * r.next());
}

void corkBoard(Doc& d, const PlaceDef&) {
    rect(d, 0, 0, 1280, 720, d.linear(0, 0, 0, 720, {{0, 0x3A4250}, {1, 0x1A1E26}}));
    slab(d, 140, 50, 1000, 470, 0xB0885A, 4);
    Scatter r(8);
    for (int i = 0; i < 6; ++i) {
        float x = 190 + i * 160.0f, y = 90 + 60 * r.next();
        rect(d, x, y, 110, 80, 0xF4F0E6);
        stroke(d, f("M%.0f %.0fH%.0fM%.0f %.0fH%.0f", x + 10, y + 20, x + 90, x + 10, y + 40, x + 70), 0x7A7A7A, 3);
    }
    // The red string comes after the cards so that it runs over them.
    stroke(d, "M260 200L640 300L1010 180", 0xC02020, 2);
}

void blankWall(Doc& d, const PlaceDef& s) {
    rect(d, 0, 0, 1280, 720, d.radial(640, 300, 900, {{0, dim(s) ? 0x2A3040u : 0x5A6270u}, {1, 0x101218}}));
}

void black(Doc& d, const PlaceDef&) { rect(d, 0, 0, 1280, 720, 0x000000); }

} // namespace assetgen::places
