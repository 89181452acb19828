/*
 * Turns the name of a prop, such as "mug" or "crateStack", into a piece of SVG text drawn around
 * its own origin, with y pointing down. propSvg finds the painter for the name in one static table
 * and calls it with the document and a free text t, which some painters print, some take as a
 * person to picture and others ignore. Painters return their markup instead of adding it to the
 * document, but they ask the Doc for gradients, clips and blurs on the way, so a piece belongs in
 * the document it was painted with. Those that show people borrow the document's body while
 * drawFigure writes there, and put it back. Later shapes cover earlier ones, so the order within a
 * piece matters.
 */
#include "tools/assetgen/art/props/Props.h"

#include <functional>
#include <map>

#include "tools/assetgen/art/figures/Figures.h"

namespace assetgen {

using svg::f;
using svg::hex;
using svg::shade;

namespace {

using Painter = std::function<std::string(svg::Doc&, const std::string&)>;

// A rectangle lit from above, its fill going from c at 1.2 down to c at 0.72. x and y are the top
// left corner, so a centred box passes minus half its size, as mug does with -20, -24 for 40 by
// 48. The gradient's end is moved right by 0.3 of the width, which slants the shading a little.
std::string box(svg::Doc& d, float x, float y, float w, float h, uint32_t c, float r = 0) {
    std::string g = d.linear(x, y, x + w * 0.3f, y + h, {{0, shade(c, 1.2f)}, {1, shade(c, 0.72f)}});
    return f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"%.1f\" fill=\"%s\"/>", x, y, w, h, r,
             g.c_str());
}

// A small portrait of a person, for photographs on tables, boards and screens.
std::string portrait(svg::Doc& d, const std::string& who, float w, float h, uint32_t bg, const std::string& expr) {
    // drawFigure writes into d.body, so the body is set aside and emptied, the figure is drawn and
    // taken out as fig, and the old text goes back. Without the clear, fig would hold the document
    // so far as well; without the restore, what was drawn before this prop would be lost. Keep
    // early returns out of this stretch.
    std::string saved = d.body;
    d.body.clear();
    FigureDef s;
    s.who = who;
    s.expression = expr;
    s.x = 0;
    // The figure is sized from the height alone: h = 196 gives a scale of 0.58 and y = -23.5, h =
    // 464 gives 1.36 and -55.7. The width only decides where the sides are cut off.
    s.y = -h * 0.12f;
    s.scale = h / 340;
    drawFigure(d, s);
    std::string fig = d.body;
    d.body = saved;
    // The clip is the same centred rectangle as the background, so whatever part of the figure
    // reaches past the picture ends at its edge. It must change together with the rectangle below.
    std::string clip = d.clip(f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>", -w / 2, -h / 2, w, h));
    return f("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>", -w / 2, -h / 2, w, h,
             hex(bg).c_str()) +
           "<g clip-path=\"" + clip + "\">" + fig + "</g>";
}

// A photograph of the burning warehouse, for the case folder.
std::string firePhoto(svg::Doc& d) {
    // The gradient ends at y = 60, but the ground covers everything from y = 20 down, so the sky
    // meets the ground about three quarters of the way to full orange.
    std::string sky = d.linear(0, -110, 0, 60, {{0, 0x1A1010}, {1, 0xC04A1A}});
    std::string o = f("<rect x=\"-84\" y=\"-110\" width=\"168\" height=\"196\" fill=\"%s\"/>", sky.c_str());
    o += "<path d=\"M-84 20H84V86H-84Z\" fill=\"#2a2420\"/><path d=\"M-70 20V-20L0 -44L70 -20V20Z\" fill=\"#3a3430\"/>";
    // Four flames, 36 apart, each on a base 30 wide with its tip at y = -100. The first stands
    // from x = -60 to -30 and the last from 48 to 78, inside the picture's edge at 84. They follow
    // the building in the string, so they burn in front of its roof.
    for (int i = 0; i < 4; ++i)
        o += f("<path d=\"M%d -20Q%d -70 %d -100Q%d -60 %d -20Z\" fill=\"#ff8a2a\" opacity=\"0.9\"/>", -60 + i * 36,
               -66 + i * 36, -48 + i * 36, -30 + i * 36, -30 + i * 36);
    return o;
}

// The value "fire" is reserved for the burning warehouse. Otherwise who is the person to picture,
// and an empty one falls back to "kyler".
std::string photo(svg::Doc& d, const std::string& who) {
    if (who == "fire")
        return "<g transform=\"rotate(-3)\"><rect x=\"-96\" y=\"-122\" width=\"192\" height=\"244\" fill=\"#f4f0e6\"/>"
               "<g transform=\"translate(0 -14)\">" + firePhoto(d) + "</g></g>";
    // The portrait is 196 high around its own centre, so the shift by -14 puts it from -112 to 84
    // on a card from -122 to 122: 10 of white card above it, 38 below and 12 at each side.
    return f("<g transform=\"rotate(-3)\"><rect x=\"-96\" y=\"-122\" width=\"192\" height=\"244\" fill=\"#f4f0e6\"/>") +
           "<g transform=\"translate(0 -14)\">" + portrait(d, who.empty() ? "kyler" : who, 168, 196, 0x8a9aaa, "neutral") +
           "</g></g>";
}

// The handle leaves the right edge at x = 20 and returns there 24 lower; the t command mirrors the
// first curve's control point, so the lower half matches the upper. The drink comes last to lie on
// the body. An ellipse without cx sits at x = 0, which other shapes here rely on too.
std::string mug(svg::Doc& d, uint32_t c) {
    return box(d, -20, -24, 40, 48, c, 6) +
           f("<path d=\"M20 -12q16 0 16 12t-16 12\" stroke=\"%s\" stroke-width=\"6\" fill=\"none\"/>",
             hex(shade(c, 0.8f)).c_str()) +
           "<ellipse cy=\"-22\" rx=\"18\" ry=\"5\" fill=\"#3a2214\"/>";
}

// The pistol points right, with the grip down at the left. It needs nothing from the Doc, so
// paintGunUp can wrap the same text in a rotation.
std::string gun() {
    return "<path d=\"M-34 -12H30V4H-6L-10 30H-28L-22 4H-34Z\" fill=\"#1c1d20\"/><path d=\"M-30 -10H26\" "
           "stroke=\"#5a5e66\" stroke-width=\"3\"/>";
}

// The gradient from side to side makes the flat rectangle look round: dark edges and a highlight
// at 0.35, which is x = -15 on a drum from -50 to 50. The lid is centred on the top edge and
// painted last to hide that straight line; it reaches up to -85.
std::string barrel(svg::Doc& d, uint32_t c) {
    std::string g = d.linear(-50, 0, 50, 0, {{0, shade(c, 0.6f)}, {0.35f, shade(c, 1.25f)}, {1, shade(c, 0.5f)}});
    return f("<rect x=\"-50\" y=\"-75\" width=\"100\" height=\"150\" rx=\"12\" fill=\"%s\"/>", g.c_str()) +
           f("<path d=\"M-50 -35H50M-50 35H50\" stroke=\"%s\" stroke-width=\"7\"/>", hex(shade(c, 0.5f)).c_str()) +
           f("<ellipse cy=\"-75\" rx=\"50\" ry=\"10\" fill=\"%s\"/>", hex(shade(c, 0.8f)).c_str());
}

// A crate covers 160 by 120, and paintCrateStack steps by exactly these sizes, so a change here
// must be made there too. The frame is stroked after the planks to cover their ends, and the label
// goes on top of both.
std::string crate(svg::Doc& d, bool label) {
    std::string out = box(d, -80, -60, 160, 120, 0x9A7448, 2) +
                      "<path d=\"M-80 -60L80 60M-80 -20H80M-80 20H80\" stroke=\"#5a4020\" stroke-width=\"5\" "
                      "opacity=\"0.7\"/><rect x=\"-80\" y=\"-60\" width=\"160\" height=\"120\" fill=\"none\" "
                      "stroke=\"#5a4020\" stroke-width=\"6\"/>";
    if (label)
        out += "<rect x=\"-46\" y=\"-18\" width=\"92\" height=\"36\" fill=\"#efe4c8\"/>" +
               svg::text(0, 6, "DUNMORACH", {.size = 15, .colour = 0x5a1a1a});
    return out;
}

// ---- Each kind of prop, drawn around its own origin ----

std::string paintMug(svg::Doc& d, const std::string&) { return mug(d, 0xE8E2D6); }

// The saucer comes first so that the mug stands on it: its middle is at y = 20, just above the
// mug's bottom at 24.
std::string paintCup(svg::Doc& d, const std::string&) {
    return "<ellipse cy=\"20\" rx=\"40\" ry=\"10\" fill=\"#ece6da\"/>" + mug(d, 0xF4EFE6);
}

// Each saucer shares a translated group with its mug, so a cup moves as one. The two pale pieces
// at the end are placed in the prop's own coordinates and stay where they are if a cup is moved.
std::string paintTwoCups(svg::Doc& d, const std::string&) {
    return "<g transform=\"translate(-70 0)\"><ellipse cy=\"22\" rx=\"44\" ry=\"11\" fill=\"#ece6da\"/>" +
           mug(d, 0xF4EFE6) + "</g><g transform=\"translate(70 10)\"><ellipse cy=\"22\" rx=\"44\" ry=\"11\" "
           "fill=\"#ece6da\"/>" + mug(d, 0xF4EFE6) + "</g><rect x=\"-20\" y=\"40\" width=\"46\" "
           "height=\"30\" fill=\"#fafafa\" transform=\"rotate(8)\"/><rect x=\"-120\" y=\"30\" width=\"26\" "
           "height=\"14\" rx=\"3\" fill=\"#f0e8d8\"/>";
}

std::string paintBanknote(svg::Doc&, const std::string&) {
    return std::string("<g transform=\"rotate(-8)\"><rect x=\"-60\" y=\"-26\" width=\"120\" height=\"52\" "
                       "fill=\"#9ab88a\" stroke=\"#5a7a4a\" stroke-width=\"2\"/><circle r=\"14\" "
                       "fill=\"#6a8a5a\"/>") + svg::text(-40, 8, "20", {.size = 16, .colour = 0x3a5a2a}) + "</g>";
}

// The sheet is 14 smaller than the folder on every side, so a border of the folder shows. An empty
// t leaves the sheet blank; there is no default text as in paintCard or paintLaptop.
std::string paintFolder(svg::Doc& d, const std::string& t) {
    return box(d, -110, -80, 220, 160, 0xC8A050, 4) +
           "<rect x=\"-96\" y=\"-66\" width=\"192\" height=\"132\" fill=\"#f4f0e6\"/>" +
           (t.empty() ? std::string() : svg::text(0, 0, t, {.size = 16, .colour = 0x2a2a2a}));
}

std::string paintPapers(svg::Doc&, const std::string&) {
    std::string o;
    // Three sheets turned by -8, -1 and 6 degrees around the same centre. Each is opaque and
    // covers the one before, so only edges and corners of the lower two show.
    for (int i = 0; i < 3; ++i) {
        o += f("<g transform=\"rotate(%d)\"><rect x=\"-60\" y=\"-80\" width=\"120\" height=\"160\" "
               "fill=\"#f6f3ea\" stroke=\"#c8c0b0\"/>",
               -8 + i * 7);
        // The right end cycles through 30, 16 and 2, which gives the lines a ragged edge like
        // written text. Nine lines run from y = -60 to 60, inside a sheet that reaches from -80 to
        // 80.
        for (int l = 0; l < 9; ++l)
            o += f("<path d=\"M-46 %dH%d\" stroke=\"#7a7a7a\" stroke-width=\"3\"/>", -60 + l * 15,
                   30 - (l % 3) * 14);
        o += "</g>";
    }
    return o;
}

std::string paintNotepad(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-28\" y=\"-38\" width=\"56\" height=\"76\" fill=\"#f8f0b8\"/><path "
                       "d=\"M-20 -20H20M-20 -8H16M-20 4H20M-20 16H10\" stroke=\"#6a6a8a\" "
                       "stroke-width=\"2\"/><rect x=\"-30\" y=\"-42\" width=\"60\" height=\"8\" "
                       "fill=\"#8a3a2a\"/>");
}

std::string paintPhoto(svg::Doc& d, const std::string& t) { return photo(d, t); }

std::string paintPhone(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-13\" y=\"-26\" width=\"26\" height=\"52\" rx=\"5\" fill=\"#15171c\"/>"
                       "<rect x=\"-10\" y=\"-21\" width=\"20\" height=\"40\" rx=\"2\" fill=\"#2fd6f5\" "
                       "opacity=\"0.55\"/>");
}

std::string paintPda(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-70\" y=\"-48\" width=\"140\" height=\"96\" rx=\"10\" fill=\"#101418\"/>"
                       "<rect x=\"-60\" y=\"-39\" width=\"120\" height=\"78\" rx=\"4\" fill=\"#1c6f8a\"/>"
                       "<rect x=\"-52\" y=\"-30\" width=\"46\" height=\"56\" fill=\"#2fd6f5\" "
                       "opacity=\"0.6\"/><path d=\"M4 -24H50M4 -12H44M4 0H50M4 12H36\" stroke=\"#bff4ff\" "
                       "stroke-width=\"4\"/>");
}

std::string paintGun(svg::Doc&, const std::string&) { return gun(); }

// With y pointing down, positive angles turn clockwise, so -80 lifts the muzzle from pointing
// right to almost straight up.
std::string paintGunUp(svg::Doc&, const std::string&) { return "<g transform=\"rotate(-80)\">" + gun() + "</g>"; }

std::string paintGunFront(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-16\" y=\"-20\" width=\"32\" height=\"30\" rx=\"4\" fill=\"#1c1d20\"/>"
                       "<circle cy=\"-5\" r=\"6\" fill=\"#000000\"/>");
}

std::string paintShotgun(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-120 -6H110V6H-40L-70 26H-120Z\" fill=\"#1e1c1a\"/><rect x=\"-60\" "
                       "y=\"-8\" width=\"50\" height=\"16\" fill=\"#5a3a22\"/>");
}

// The beam is 16 high where it leaves the torch at x = 20 and 140 high at x = 260, where its
// gradient has faded to nothing, so the cone has no visible end. The body is painted over the
// beam's root.
std::string paintTorch(svg::Doc& d, const std::string&) {
    std::string beam = d.linear(0, 0, 260, 0, {{0, 0xFFF6D0, 0.7f}, {1, 0xFFF6D0, 0}});
    return f("<path d=\"M20 -8L260 -70V70L20 8Z\" fill=\"%s\"/>", beam.c_str()) +
           "<rect x=\"-26\" y=\"-8\" width=\"50\" height=\"16\" rx=\"4\" fill=\"#2a2a2e\"/>";
}

std::string paintRemote(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-14\" y=\"-30\" width=\"28\" height=\"56\" rx=\"6\" fill=\"#202024\"/>"
                       "<circle cy=\"-12\" r=\"8\" fill=\"#e5484d\"/><rect x=\"-3\" y=\"-52\" width=\"6\" "
                       "height=\"24\" fill=\"#444\"/>");
}

// Three layers: the tint, the drink, and the white outline last so that it runs over both. The
// drink's top corners at 16 lie on the sides, which narrow from 18 to 14 over the height of 42, so
// another fill level needs another width.
std::string paintGlass(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-18 -20H18L14 22H-14Z\" fill=\"#dfe8ee\" opacity=\"0.5\"/><path d=\"M-16 "
                       "0H16L14 22H-14Z\" fill=\"#c8782a\" opacity=\"0.9\"/><path d=\"M-18 -20H18L14 "
                       "22H-14Z\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.7\"/>");
}

std::string paintBeer(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-10 40V-6Q-10 -16 -5 -22V-40H5V-22Q10 -16 10 -6V40Z\" fill=\"#5a3a12\"/>"
                       "<rect x=\"-10\" y=\"4\" width=\"20\" height=\"18\" fill=\"#e8d8a0\"/>");
}

std::string paintPastries(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-30 -30H30L36 40H-36Z\" fill=\"#c8a878\"/><path d=\"M-30 -30L-20 -40H20L30 "
                       "-30Z\" fill=\"#a8885a\"/><ellipse cx=\"-8\" cy=\"-34\" rx=\"16\" ry=\"9\" "
                       "fill=\"#d89040\"/>");
}

std::string paintNewspaper(svg::Doc&, const std::string&) {
    // Held upside down: the headline sits at the bottom.
    std::string o = "<rect x=\"-80\" y=\"-56\" width=\"160\" height=\"112\" fill=\"#e8e4d8\"/>";
    // Six lines from y = -40 to 20, which stops them short of the headline bar that starts at 30.
    for (int l = 0; l < 6; ++l) o += f("<path d=\"M-66 %dH66\" stroke=\"#8a8a8a\" stroke-width=\"4\"/>", -40 + l * 12);
    o += "<rect x=\"-66\" y=\"30\" width=\"132\" height=\"16\" fill=\"#3a3a3a\"/>";
    return o;
}

// t replaces only the name, with a default when it is empty; the two lines below it are fixed. The
// text is inside the rotated group and so tilts with the card.
std::string paintCard(svg::Doc&, const std::string& t) {
    std::string name = t.empty() ? "Eric Evans" : t;
    return std::string("<g transform=\"rotate(-4)\"><rect x=\"-200\" y=\"-115\" width=\"400\" height=\"230\" "
                       "rx=\"6\" fill=\"#f6f1e4\"/><rect x=\"-186\" y=\"-101\" width=\"372\" height=\"202\" "
                       "fill=\"none\" stroke=\"#b8933a\" stroke-width=\"3\"/>") +
           svg::text(0, -20, name, {.size = 40, .colour = 0x1a1a1a, .bold = false, .anchor = "middle", .family = "DejaVu Serif"}) +
           svg::text(0, 26, "EVANS FINE SPIRITS", {.size = 22, .colour = 0x8a6a20, .bold = true}) +
           svg::text(0, 70, "Rare whisky for the discerning collector", {.size = 16, .colour = 0x5a5a5a, .bold = false}) + "</g>";
}

// The title is set at x = 6 and not 0, since the darker spine takes the left 14 units and the
// middle of the remaining cover is at 7.
std::string paintManual(svg::Doc& d, const std::string&) {
    return box(d, -50, -66, 100, 132, 0x203060, 4) +
           "<rect x=\"-50\" y=\"-66\" width=\"14\" height=\"132\" fill=\"#142040\"/>" +
           svg::text(6, -20, "FIELD", {.size = 13, .colour = 0xE0C060}) + svg::text(6, -2, "MANUAL", {.size = 13, .colour = 0xE0C060});
}

std::string paintMarker(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-5\" y=\"-34\" width=\"10\" height=\"60\" rx=\"3\" fill=\"#2050c0\"/>");
}

std::string paintClipboard(svg::Doc& d, const std::string&) {
    return box(d, -44, -60, 88, 120, 0x8a6a42, 4) +
           "<rect x=\"-36\" y=\"-46\" width=\"72\" height=\"98\" fill=\"#f8f6ee\"/><rect x=\"-16\" "
           "y=\"-66\" width=\"32\" height=\"14\" rx=\"3\" fill=\"#9a9aa0\"/><path d=\"M-26 -28H26M-26 "
           "-14H20M-26 0H26M-26 14H14\" stroke=\"#6a6a6a\" stroke-width=\"3\"/>";
}

std::string paintTissue(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-18 -14Q0 -26 18 -14L14 16Q0 24 -14 16Z\" fill=\"#ffffff\"/>");
}

// t changes nothing but the caption on the button. The other lines are anchored at their start, so
// they share the left edge x = -190 whatever their length.
std::string paintLaptop(svg::Doc&, const std::string& t) {
    std::string o = "<path d=\"M-260 150H260L230 110H-230Z\" fill=\"#3a3c42\"/><rect x=\"-220\" y=\"-160\" "
                    "width=\"440\" height=\"270\" rx=\"12\" fill=\"#1a1c20\"/><rect x=\"-204\" y=\"-146\" "
                    "width=\"408\" height=\"240\" fill=\"#f2f6fa\"/><rect x=\"-204\" y=\"-146\" width=\"408\" "
                    "height=\"40\" fill=\"#1e4a7a\"/>";
    o += svg::text(-190, -118, "OFFSHORE BANK", {.size = 20, .colour = 0xFFFFFF, .bold = true, .anchor = "start"});
    o += svg::text(-190, -64, "Transfer", {.size = 20, .colour = 0x1a1a1a, .bold = true, .anchor = "start"});
    o += svg::text(-190, -28, "Amount:  $ 4,000,000.00", {.size = 18, .colour = 0x2a2a2a, .bold = false, .anchor = "start"});
    o += svg::text(-190, 2, "To:  account ending 7731", {.size = 18, .colour = 0x2a2a2a, .bold = false, .anchor = "start"});
    o += "<rect x=\"-190\" y=\"30\" width=\"140\" height=\"40\" rx=\"6\" fill=\"#2a8a4a\"/>";
    // The button runs from x = -190 to -50, so -120 is its middle. Nothing here shortens a longer
    // t to the button's width of 140.
    o += svg::text(-120, 57, t.empty() ? "SEND" : t, {.size = 18, .colour = 0xFFFFFF});
    return o;
}

std::string paintKeyTag(svg::Doc&, const std::string& t) {
    std::string o = "<g transform=\"rotate(-12)\"><path d=\"M-250 -70H120L170 0L120 70H-250Z\" "
                    "fill=\"#e8d89a\" stroke=\"#8a7a3a\" stroke-width=\"4\"/><circle cx=\"130\" r=\"14\" "
                    "fill=\"#2a2a2a\"/>";
    o += svg::text(-60, -12, "MacKay Storage", {.size = 34, .colour = 0x2a2a2a, .bold = true});
    // Only this second line of the tag comes from t; the line above it is fixed.
    o += svg::text(-60, 38, t.empty() ? "Pier 70  -  Unit 9" : t, {.size = 30, .colour = 0x5a1a1a, .bold = true});
    // The tag's group is closed first, so the wire and the key do not tilt with it. The key is
    // drawn along the x axis from its bow; the rightmost transform applies first, so it is turned
    // by 30 degrees about the bow's centre and only then moved to (300, 40).
    o += "</g><path d=\"M150 -30Q230 -60 260 10\" stroke=\"#9a9aa0\" stroke-width=\"6\" fill=\"none\"/>"
         "<g transform=\"translate(300 40) rotate(30)\"><circle r=\"34\" fill=\"none\" stroke=\"#c8b050\" "
         "stroke-width=\"14\"/><path d=\"M30 0H170V20H150V40H130V20H110V40H90V20H30Z\" fill=\"#c8b050\"/></g>";
    return o;
}

// The dashed red ring is painted last to mark the crest. It has its centre at y = -25 and a radius
// of 62, so it spans -87 to 37 around a crest that spans -78 to 18; if the crest moves, the ring
// has to move with it.
std::string paintScotchLabel(svg::Doc& d, const std::string&) {
    std::string glass = d.linear(-200, 0, 200, 0, {{0, 0x3a1a08}, {0.4f, 0x8a4a18}, {1, 0x2a1004}});
    return f("<rect x=\"-200\" y=\"-330\" width=\"400\" height=\"700\" rx=\"60\" fill=\"%s\"/>", glass.c_str()) +
           "<rect x=\"-170\" y=\"-150\" width=\"340\" height=\"300\" fill=\"#efe2c0\" stroke=\"#8a6a2a\" "
           "stroke-width=\"5\"/>" +
           svg::text(0, -90, "DUNMORACH", {.size = 40, .colour = 0x5a1a1a, .bold = true, .anchor = "middle", .family = "DejaVu Serif"}) +
           // The crest that gives the fakes away: a stag under the crown the distillery only added in 1950.
           "<path d=\"M-30 -52L-24 -72L-12 -60L0 -78L12 -60L24 -72L30 -52Z\" fill=\"#b8933a\" "
           "stroke=\"#5a1a1a\" stroke-width=\"3\"/><path d=\"M-12 -40L-30 -62M-21 -51L-34 -48M12 -40L30 "
           "-62M21 -51L34 -48\" stroke=\"#5a1a1a\" stroke-width=\"5\" stroke-linecap=\"round\"/>"
           "<path d=\"M-16 -40H16L9 4L0 18L-9 4Z\" fill=\"#5a1a1a\"/>" +
           svg::text(0, 80, "Bottled 1946", {.size = 26, .colour = 0x2a2a2a, .bold = false, .anchor = "middle", .family = "DejaVu Serif"}) +
           svg::text(0, 118, "Rare single malt", {.size = 20, .colour = 0x2a2a2a, .bold = false, .anchor = "middle", .family = "DejaVu Serif"}) +
           "<circle cx=\"0\" cy=\"-25\" r=\"62\" fill=\"none\" stroke=\"#e5484d\" stroke-width=\"6\" "
           "stroke-dasharray=\"14 8\"/>";
}

std::string paintProfile(svg::Doc& d, const std::string&) {
    std::string o = "<g transform=\"rotate(2)\"><rect x=\"-260\" y=\"-290\" width=\"520\" height=\"580\" "
                    "fill=\"#fbfbfb\"/><rect x=\"-260\" y=\"-290\" width=\"520\" height=\"60\" "
                    "fill=\"#6a2a5a\"/>";
    o += svg::text(-236, -250, "Evening Companions", {.size = 24, .colour = 0xFFFFFF, .bold = true, .anchor = "start"});
    // The blurred ellipse that hides the face lies outside the portrait's group, in the page's
    // coordinates: x = -130 is the portrait's middle and y = -96 is 36 above it. It must follow
    // the portrait in the string to cover it, and moving the portrait means moving the ellipse
    // too.
    o += "<g transform=\"translate(-130 -60)\">" + portrait(d, "holly", 200, 240, 0xb8a0b0, "smiling") +
         "</g><ellipse cx=\"-130\" cy=\"-96\" rx=\"62\" ry=\"70\" fill=\"#c8b0b8\" filter=\"" + d.blur(9) + "\"/>";
    o += svg::text(30, -150, "\"Mia\"", {.size = 26, .colour = 0x2a2a2a, .bold = true, .anchor = "start"});
    for (int l = 0; l < 7; ++l) o += f("<path d=\"M30 %dH220\" stroke=\"#9a9a9a\" stroke-width=\"5\"/>", -110 + l * 24);
    o += svg::text(30, 90, "Nights and weekends", {.size = 20, .colour = 0x6a2a5a, .bold = true, .anchor = "start"});
    o += "</g>";
    return o;
}

std::string paintClassPhoto(svg::Doc& d, const std::string&) {
    std::string o = "<rect x=\"-330\" y=\"-230\" width=\"660\" height=\"460\" fill=\"#5a3a22\"/><rect "
                    "x=\"-306\" y=\"-206\" width=\"612\" height=\"412\" fill=\"#a8c8e0\"/>";
    // The body is lent to drawFigure and put back as in portrait, but here for twelve figures at
    // once, so they share one clip and overlap in the order they are drawn.
    std::string saved = d.body;
    d.body.clear();
    // The back row is drawn first so that the front row, 90 lower, overlaps it. The front row is
    // also shifted by 50, half the spacing, so its pupils stand in the gaps: -200, -100 and so on
    // against -250, -150.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            FigureDef s;
            // Adding row and column alternates the two pupils along a row and also between rows:
            // the back row starts with pupil2, the front row with pupil.
            s.who = (i + row) % 2 ? "pupil" : "pupil2";
            s.expression = "smiling";
            s.x = -250 + i * 100 + row * 50;
            s.y = -60 + row * 90;
            s.scale = 0.42f;
            // This place would be at x = 250, where holly is drawn after the loop, so the back row
            // has five pupils and the front row six.
            if (row == 0 && i == 5) continue;
            drawFigure(d, s);
        }
    FigureDef h;
    h.who = "holly";
    h.expression = "smiling";
    h.x = 250;
    h.y = -110;
    h.scale = 0.5f;
    drawFigure(d, h);
    std::string figs = d.body;
    d.body = saved;
    // This is the same rectangle as the blue backdrop, so the brown frame of 24 around it stays
    // clear. The clip is needed: the last pupil in front stands at x = 300, only 6 from the edge.
    std::string clip = d.clip("<rect x=\"-306\" y=\"-206\" width=\"612\" height=\"412\"/>");
    return o + "<g clip-path=\"" + clip + "\">" + figs + "</g>";
}

// t names the caller, "kyler" when empty. The portrait is asked for at 780 by 464, the exact size
// of the screen, and covers it; the two round buttons and the small inset come after it to stay
// visible.
std::string paintVideoCall(svg::Doc& d, const std::string& t) {
    // The PDA held close, the caller's face filling its screen.
    return std::string("<rect x=\"-420\" y=\"-260\" width=\"840\" height=\"520\" rx=\"40\" "
                       "fill=\"#0c1016\"/><rect x=\"-390\" y=\"-232\" width=\"780\" height=\"464\" "
                       "rx=\"10\" fill=\"#1a2a3a\"/>") +
           "<g transform=\"translate(0 0)\">" + portrait(d, t.empty() ? "kyler" : t, 780, 464, 0x44546a, "smiling") +
           "</g><circle cx=\"330\" cy=\"190\" r=\"22\" fill=\"#e5484d\"/><circle cx=\"250\" cy=\"190\" "
           "r=\"22\" fill=\"#46d37a\"/><rect x=\"220\" y=\"-210\" width=\"150\" height=\"100\" "
           "rx=\"6\" fill=\"#2a3a4a\" stroke=\"#ffffff\" stroke-width=\"2\"/>";
}

// The top is painted over the front's upper edge and is 10 wider at each side, so it seems to jut
// out. paintDesk2 has the same shape in other colours, with a top 14 high where this one has 16.
std::string paintCounter(svg::Doc& d, const std::string&) {
    std::string g = d.linear(0, -40, 0, 200, {{0, 0x6A4A30}, {1, 0x2A1A10}});
    return f("<rect x=\"-400\" y=\"-30\" width=\"800\" height=\"230\" fill=\"%s\"/>", g.c_str()) +
           "<rect x=\"-410\" y=\"-40\" width=\"820\" height=\"16\" fill=\"#2a1a10\"/>";
}

std::string paintDesk2(svg::Doc& d, const std::string&) {
    std::string g = d.linear(0, -40, 0, 200, {{0, 0xE8EEF0}, {1, 0x9AA8AC}});
    return f("<rect x=\"-400\" y=\"-30\" width=\"800\" height=\"230\" fill=\"%s\"/>", g.c_str()) +
           "<rect x=\"-410\" y=\"-40\" width=\"820\" height=\"14\" fill=\"#4a8a9a\"/>";
}

// The deck's upper face is at y = 0. The railing rises from there to -90, while the legs and
// braces go down to 400, so most of the prop lies below its origin.
std::string paintCatwalk(svg::Doc&, const std::string&) {
    std::string o = "<rect x=\"-500\" y=\"0\" width=\"1000\" height=\"18\" fill=\"#3a3632\"/>"
                    "<path d=\"M-500 -90H500M-500 -45H500\" stroke=\"#5a5450\" stroke-width=\"6\"/>";
    for (int x = -500; x <= 500; x += 60) o += f("<path d=\"M%d -90V0\" stroke=\"#4a4440\" stroke-width=\"5\"/>", x);
    o += "<path d=\"M-420 18V400M420 18V400M-420 18L-300 200M420 18L300 200\" stroke=\"#2a2622\" stroke-width=\"14\"/>";
    return o;
}

std::string paintWristband(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-26\" y=\"-9\" width=\"52\" height=\"18\" rx=\"6\" fill=\"#f4f4f8\" "
                       "stroke=\"#5a8ac8\" stroke-width=\"3\"/><path d=\"M-16 0H14\" stroke=\"#3a3a3a\" "
                       "stroke-width=\"3\"/>");
}

std::string paintLadder(svg::Doc&, const std::string&) {
    std::string o = "<g transform=\"rotate(12)\"><path d=\"M-40 -220V220M40 -220V220\" stroke=\"#9aa0a8\" "
                    "stroke-width=\"12\"/>";
    // Nine rungs, 48 apart, run from y = -190 to 194 and stay within the rails, which end at -220
    // and 220. They share the rails' group, whose 12 degrees lean the top to the right.
    for (int i = 0; i < 9; ++i) o += f("<path d=\"M-40 %dH40\" stroke=\"#8a9098\" stroke-width=\"8\"/>", -190 + i * 48);
    return o + "</g>";
}

std::string paintBarrel(svg::Doc& d, const std::string&) { return barrel(d, 0x3A6A3A); }

std::string paintFuelBarrel(svg::Doc& d, const std::string&) { return barrel(d, 0xB0301E); }

std::string paintBarrelsWired(svg::Doc& d, const std::string&) {
    std::string o;
    // Drums 100 wide and 110 apart leave gaps of 10. The group opens before the drum and closes
    // after the wire, so the wire is given in the drum's own coordinates, from the lid at -75 up
    // to -160.
    for (int i = 0; i < 3; ++i)
        o += f("<g transform=\"translate(%d 0)\">", -110 + i * 110) + barrel(d, 0x3A6A3A) +
             f("<path d=\"M0 -75V-160\" stroke=\"#e5484d\" stroke-width=\"4\"/></g>");
    // The box with the red light is added after the loop, so it lies in front of the middle drum.
    return o + "<rect x=\"-40\" y=\"-20\" width=\"80\" height=\"36\" rx=\"4\" fill=\"#202024\"/><circle "
               "cx=\"24\" cy=\"-2\" r=\"6\" fill=\"#e5484d\"/>";
}

// The drums stand exactly as in paintBarrelsWired, so the two props can replace each other. Each
// wire is now in two pieces, a stub from -75 to -100 and a loose end from -130 to -150, moved 6
// aside; the 30 between them is the cut. The box with the light is left out.
std::string paintBarrelsCut(svg::Doc& d, const std::string&) {
    std::string o;
    for (int i = 0; i < 3; ++i)
        o += f("<g transform=\"translate(%d 0)\">", -110 + i * 110) + barrel(d, 0x3A6A3A) +
             f("<path d=\"M0 -75V-100M6 -150V-130\" stroke=\"#e5484d\" stroke-width=\"4\"/></g>");
    return o;
}

std::string paintCrate(svg::Doc& d, const std::string&) { return crate(d, false); }

std::string paintCrateLabel(svg::Doc& d, const std::string&) { return crate(d, true); }

std::string paintCrateStack(svg::Doc& d, const std::string&) {
    std::string o;
    // Rows go from the bottom up: r = 0, 1 and 2 give y = 120, 0 and -120, and the columns stand
    // at x = -80 and 80. As the steps equal a crate's size, the crates touch and the stack spans
    // 320 by 360 around the origin.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            o += f("<g transform=\"translate(%d %d)\">", -80 + c * 160, 120 - r * 120) + crate(d, true) + "</g>";
    return o;
}

// With rotate written before translate, the shift follows the turned axes: the first crate's (-60,
// 20) ends up at about (-51, 38) in the prop's coordinates.
std::string paintBrokenCrates(svg::Doc& d, const std::string&) {
    std::string o = "<g transform=\"rotate(-18) translate(-60 20)\">" + crate(d, true) + "</g>"
                    "<g transform=\"rotate(24) translate(90 30)\">" + crate(d, false) + "</g>";
    // The remainder scatters the shards by plain arithmetic: y starts with -60, -23, 14, -39. No
    // random source is involved, so the prop comes out the same on each run.
    for (int i = 0; i < 14; ++i)
        o += f("<path d=\"M%d %dl10 -18l6 4z\" fill=\"#8a4a18\" opacity=\"0.8\"/>", -200 + i * 30,
               -60 + (i * 37) % 90);
    return o;
}

std::string paintForklift(svg::Doc& d, const std::string&) {
    std::string o = box(d, -150, -40, 240, 120, 0xE0A020, 10) +
                    "<rect x=\"-120\" y=\"-170\" width=\"140\" height=\"130\" fill=\"none\" stroke=\"#2a2a2a\" "
                    "stroke-width=\"10\"/><path d=\"M110 -200V80M140 -200V80\" stroke=\"#4a4a4a\" "
                    "stroke-width=\"12\"/><path d=\"M110 70H240\" stroke=\"#7a7a7a\" stroke-width=\"10\"/>"
                    "<circle cx=\"-100\" cy=\"90\" r=\"38\" fill=\"#1a1a1a\"/><circle cx=\"50\" cy=\"90\" "
                    "r=\"38\" fill=\"#1a1a1a\"/>";
    // The gradient and the circle that uses it have the same centre and radius, so the glow has
    // faded out exactly at the rim and no edge shows. It is added last and shines over the mast.
    std::string beam = d.radial(150, -20, 120, {{0, 0xFFFFF0, 0.95f}, {1, 0xFFFFF0, 0}});
    return o + f("<circle cx=\"150\" cy=\"-20\" r=\"120\" fill=\"%s\"/>", beam.c_str());
}

std::string paintHeadlights(svg::Doc& d, const std::string&) {
    std::string beam = d.radial(0, 0, 260, {{0, 0xFFFFF4, 1}, {0.3f, 0xFFF8D8, 0.7f}, {1, 0xFFF0C0, 0}});
    return f("<circle cx=\"-90\" r=\"260\" fill=\"%s\"/><circle cx=\"90\" r=\"260\" fill=\"%s\"/>",
             beam.c_str(), beam.c_str());
}

std::string paintTable(svg::Doc& d, const std::string&) {
    // The top lies just above the origin, where the data puts the things on it; the front falls to the
    // bottom of the frame, so whoever sits behind is hidden below the top.
    std::string top = d.linear(0, -90, 0, -30, {{0, 0x8A5A34}, {1, 0x4A2E1A}});
    // The front goes on to y = 430, 30 past the end of this gradient; beyond its end a gradient
    // keeps its last colour, so the lowest strip is plain.
    std::string front = d.linear(0, -30, 0, 400, {{0, 0x3A2212}, {1, 0x140A04}});
    return f("<path d=\"M-420 -90H420L460 -30H-460Z\" fill=\"%s\"/><rect x=\"-460\" y=\"-30\" "
             "width=\"920\" height=\"460\" fill=\"%s\"/><rect x=\"-460\" y=\"-30\" width=\"920\" "
             "height=\"6\" fill=\"#24140a\"/>",
             top.c_str(), front.c_str());
}

// Unlike paintTable, this desk has no slanted top and its front stops at y = 140, so whatever lies
// lower in the frame is not hidden by it.
std::string paintDesk(svg::Doc& d, const std::string&) {
    std::string top = d.linear(0, -20, 0, 140, {{0, 0x6A6E76}, {1, 0x2A2C30}});
    return f("<rect x=\"-420\" y=\"-20\" width=\"840\" height=\"160\" fill=\"%s\"/><rect x=\"-420\" "
             "y=\"-24\" width=\"840\" height=\"10\" fill=\"#8a8e96\"/>",
             top.c_str());
}

std::string paintMonitor(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-90\" y=\"-66\" width=\"180\" height=\"120\" rx=\"6\" fill=\"#101418\"/>"
                       "<rect x=\"-82\" y=\"-58\" width=\"164\" height=\"104\" fill=\"#1c5a7a\"/><path "
                       "d=\"M-70 -40H40M-70 -24H60M-70 -8H20M-70 8H50\" stroke=\"#9fe8ff\" "
                       "stroke-width=\"5\"/><rect x=\"-14\" y=\"54\" width=\"28\" height=\"30\" "
                       "fill=\"#202428\"/>");
}

// Case, screen and foot have the same measures as in paintMonitor, so it reads as the same monitor
// showing another page; a change of size belongs in both. The red bar is painted after the ruled
// lines and marks one entry.
std::string paintRecords(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-90\" y=\"-66\" width=\"180\" height=\"120\" rx=\"6\" fill=\"#101418\"/>"
                       "<rect x=\"-82\" y=\"-58\" width=\"164\" height=\"104\" fill=\"#e8eef4\"/>"
                       "<rect x=\"-82\" y=\"-58\" width=\"164\" height=\"18\" fill=\"#1e4a7a\"/><path "
                       "d=\"M-70 -22H70M-70 -4H70M-70 14H70M-70 32H70\" stroke=\"#b0b8c0\" "
                       "stroke-width=\"2\"/><rect x=\"-70\" y=\"-30\" width=\"60\" height=\"10\" "
                       "fill=\"#e5484d\"/><rect x=\"-14\" y=\"54\" width=\"28\" height=\"30\" "
                       "fill=\"#202428\"/>");
}

// The pale band repeats the blanket's upper curve with 10 added to every y: -40 becomes -30, -90
// becomes -80. If one curve is changed the other must follow, or the band leaves the edge.
std::string paintBlanket(svg::Doc& d, const std::string&) {
    std::string g = d.linear(0, -80, 0, 200, {{0, 0x5A6A8A}, {1, 0x2A3450}});
    return f("<path d=\"M-520 -40Q-200 -90 0 -60Q300 -30 520 -70V200H-520Z\" fill=\"%s\"/>", g.c_str()) +
           "<path d=\"M-520 -30Q-200 -80 0 -50Q300 -20 520 -60\" stroke=\"#e8e4d8\" stroke-width=\"16\" "
           "fill=\"none\"/>";
}

std::string paintPillow(svg::Doc&, const std::string&) {
    return std::string("<ellipse rx=\"130\" ry=\"46\" fill=\"#e8e6e0\"/><ellipse cx=\"-20\" cy=\"-8\" "
                       "rx=\"90\" ry=\"24\" fill=\"#ffffff\" opacity=\"0.5\"/>");
}

std::string paintNovel(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-60 -10L0 0L60 -10V24L0 34L-60 24Z\" fill=\"#f0e8d8\"/><path d=\"M0 0V34\" "
                       "stroke=\"#8a7a6a\" stroke-width=\"2\"/><path d=\"M-62 24L0 36L62 24\" "
                       "stroke=\"#7a2a2a\" stroke-width=\"5\" fill=\"none\"/>");
}

std::string paintSuitcase(svg::Doc& d, const std::string&) {
    return box(d, -130, -60, 260, 120, 0x3A4A6A, 10) +
           "<path d=\"M-120 -40Q0 -90 120 -40\" fill=\"#2a3450\"/><path d=\"M-100 -30q30 -20 60 -4q30 -18 "
           "60 0q30 -16 60 2\" stroke=\"#e8c0c0\" stroke-width=\"14\" fill=\"none\"/>";
}

std::string paintSteeringWheel(svg::Doc&, const std::string&) {
    return std::string("<circle r=\"110\" fill=\"none\" stroke=\"#141414\" stroke-width=\"22\"/><path "
                       "d=\"M-104 10H104M0 10V104\" stroke=\"#141414\" stroke-width=\"18\"/><circle cy=\"10\" "
                       "r=\"26\" fill=\"#202020\"/>");
}

// A radius of 50 on a box of 120 by 120 makes the second box almost round, as the flywheel. The
// cord is a fixed line from the handle at (0, -130) into that box, so moving either one means
// changing the line.
std::string paintRowingMachine(svg::Doc& d, const std::string&) {
    return box(d, -300, 20, 600, 30, 0x3A3E46, 8) + box(d, 200, -70, 120, 120, 0x2A2C32, 50) +
           "<path d=\"M-30 -130H30\" stroke=\"#1a1a1a\" stroke-width=\"12\" stroke-linecap=\"round\"/>"
           "<path d=\"M0 -130L240 -20\" stroke=\"#8a8a8a\" stroke-width=\"3\"/>";
}

std::string paintYogaMat(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-200 -20H200L240 30H-240Z\" fill=\"#6a3a8a\"/>");
}

// With a corner radius of 30, the box of 80 by 70 keeps straight edges of only 20 and 10, so it
// looks like a rounded pot.
std::string paintKettle(svg::Doc& d, const std::string&) {
    return box(d, -40, -30, 80, 70, 0xC8CCD0, 30) +
           "<path d=\"M-26 -30Q0 -66 26 -30\" stroke=\"#2a2a2a\" stroke-width=\"7\" fill=\"none\"/><path "
           "d=\"M40 0L66 -20\" stroke=\"#a8acb0\" stroke-width=\"10\"/>";
}

std::string paintSchoolPapers(svg::Doc&, const std::string&) {
    std::string o;
    // translate stands before rotate, so each sheet turns about its own centre by -8, 0 or 8
    // degrees and is then moved to x = -110, 0 or 110. The other order would also push the outer
    // sheets up or down.
    for (int i = 0; i < 3; ++i) {
        o += f("<g transform=\"translate(%d 0) rotate(%d)\"><rect x=\"-50\" y=\"-36\" width=\"100\" "
               "height=\"72\" fill=\"#fbfaf4\"/><path d=\"M-40 -20H30M-40 -6H36M-40 8H20\" stroke=\"#3a6ac8\" "
               "stroke-width=\"3\"/><path d=\"M14 12l8 10l18 -24\" stroke=\"#e5484d\" stroke-width=\"4\" "
               "fill=\"none\"/></g>",
               -110 + i * 110, -8 + i * 8);
    }
    return o;
}

std::string paintRedPen(svg::Doc&, const std::string&) {
    return std::string("<rect x=\"-4\" y=\"-30\" width=\"8\" height=\"52\" rx=\"3\" fill=\"#c0202a\"/>");
}

std::string paintPoliceCar(svg::Doc& d, const std::string&) {
    // Each glow is centred where its circle is drawn below, so it fades out at the circle's rim.
    // The glows lie over the car, and the light bar is painted after them to keep its full
    // colours.
    std::string red = d.radial(-30, -80, 140, {{0, 0xFF3030, 0.9f}, {1, 0xFF3030, 0}});
    std::string blue = d.radial(30, -80, 140, {{0, 0x3060FF, 0.9f}, {1, 0x3060FF, 0}});
    return box(d, -170, -50, 340, 80, 0xF0F0F0, 16) +
           "<path d=\"M-100 -50L-70 -100H70L100 -50Z\" fill=\"#1a2030\"/><rect x=\"-170\" y=\"-6\" "
           "width=\"340\" height=\"18\" fill=\"#1a2a4a\"/><circle cx=\"-110\" cy=\"34\" r=\"28\" "
           "fill=\"#141414\"/><circle cx=\"110\" cy=\"34\" r=\"28\" fill=\"#141414\"/>" +
           f("<circle cx=\"-30\" cy=\"-80\" r=\"140\" fill=\"%s\"/><circle cx=\"30\" cy=\"-80\" r=\"140\" "
             "fill=\"%s\"/>",
             red.c_str(), blue.c_str()) +
           "<rect x=\"-50\" y=\"-110\" width=\"50\" height=\"12\" fill=\"#ff3030\"/><rect x=\"0\" y=\"-110\" "
           "width=\"50\" height=\"12\" fill=\"#3060ff\"/>";
}

// The single lamp at x = -180 makes the left end the front. The wheels reach down to y = 66, which
// is where the ground has to be.
std::string paintCar(svg::Doc& d, const std::string&) {
    return box(d, -190, -50, 380, 84, 0x2A3A4A, 18) +
           "<path d=\"M-110 -50L-80 -104H80L120 -50Z\" fill=\"#10161e\"/><circle cx=\"-120\" cy=\"36\" "
           "r=\"30\" fill=\"#101010\"/><circle cx=\"120\" cy=\"36\" r=\"30\" fill=\"#101010\"/><circle "
           "cx=\"-180\" cy=\"-20\" r=\"10\" fill=\"#fff4c0\"/>";
}

// The points of the canopy's rim lie on y = 0, and the shaft runs from the top at -130 to 160. The
// origin is therefore the middle of the rim, not the handle.
std::string paintUmbrella(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-170 0Q-150 -120 0 -130Q150 -120 170 0Q140 -20 114 0Q86 -22 56 0Q28 -22 "
                       "0 0Q-28 -22 -56 0Q-86 -22 -114 0Q-140 -20 -170 0Z\" fill=\"#141820\"/><path d=\"M0 "
                       "-130V160\" stroke=\"#2a2a2a\" stroke-width=\"6\"/>");
}

// The curved head rises to about -190, since the curve goes only halfway from -150 towards its
// control point at -230. The grass comes last, at the stone's foot at y = 90. An empty t writes
// HOLLY.
std::string paintGrave(svg::Doc& d, const std::string& t) {
    return box(d, -110, -170, 220, 260, 0x8A8E92, 0) +
           "<path d=\"M-110 -150Q0 -230 110 -150V-120H-110Z\" fill=\"#8a8e92\"/>" +
           svg::text(0, -80, t.empty() ? "HOLLY" : t, {.size = 28, .colour = 0x3a3e42, .bold = true, .anchor = "middle", .family = "DejaVu Serif"}) +
           "<path d=\"M-160 90H160L180 130H-180Z\" fill=\"#3a4a30\"/>";
}

std::string paintFlowers(svg::Doc&, const std::string&) {
    std::string o = "<path d=\"M-30 40L0 -20L30 40\" stroke=\"#3a6a3a\" stroke-width=\"5\" fill=\"none\"/>";
    // Seven blooms from x = -48 to 48, every second one 16 higher. Neighbours are about 23 apart
    // with a radius of 14, so they overlap into a bunch. The yellow centre repeats the expressions
    // of the petals, and the two must change together.
    for (int i = 0; i < 7; ++i)
        o += f("<circle cx=\"%d\" cy=\"%d\" r=\"14\" fill=\"#f8f8f2\"/><circle cx=\"%d\" cy=\"%d\" r=\"4\" "
               "fill=\"#e8d060\"/>",
               -48 + i * 16, -30 - (i % 2) * 16, -48 + i * 16, -30 - (i % 2) * 16);
    return o;
}

// The cover ends at y = 60, level with the middle of the wheels. They are painted after it, so
// they show in full.
std::string paintMotorcycleCover(svg::Doc&, const std::string&) {
    return std::string("<path d=\"M-160 60Q-170 -40 -60 -60Q60 -90 150 -30Q180 20 170 60Z\" fill=\"#5a6070\"/>"
                       "<circle cx=\"-110\" cy=\"60\" r=\"34\" fill=\"#141414\"/><circle cx=\"120\" cy=\"60\" "
                       "r=\"34\" fill=\"#141414\"/>");
}

std::string paintBikePhoto(svg::Doc&, const std::string&) {
    return std::string("<g transform=\"rotate(4)\"><rect x=\"-120\" y=\"-90\" width=\"240\" height=\"180\" "
                       "fill=\"#f4f0e6\"/><rect x=\"-108\" y=\"-78\" width=\"216\" height=\"140\" "
                       "fill=\"#7aa0c8\"/><rect x=\"-108\" y=\"20\" width=\"216\" height=\"42\" "
                       "fill=\"#6a7a5a\"/><circle cx=\"-50\" cy=\"30\" r=\"26\" fill=\"none\" "
                       "stroke=\"#141414\" stroke-width=\"7\"/><circle cx=\"50\" cy=\"30\" r=\"26\" "
                       "fill=\"none\" stroke=\"#141414\" stroke-width=\"7\"/><path d=\"M-50 30L-10 -6H36L50 "
                       "30M-10 -6L-24 -20\" stroke=\"#b03020\" stroke-width=\"9\" fill=\"none\"/><rect "
                       "x=\"-14\" y=\"-16\" width=\"40\" height=\"16\" rx=\"6\" fill=\"#2a2a2a\"/></g>");
}

std::string paintMailboxes(svg::Doc&, const std::string&) {
    std::string o;
    // The boxes are 36 wide and 38 apart. Their outline of 2 reaches 1 outwards on each side and
    // closes the gap, so the row looks like one block from x = -110 to 116.
    for (int i = 0; i < 6; ++i)
        o += f("<rect x=\"%d\" y=\"-20\" width=\"36\" height=\"40\" fill=\"#a8acb0\" stroke=\"#6a6e72\" "
               "stroke-width=\"2\"/>",
               -110 + i * 38);
    return o;
}

std::string paintServiceCart(svg::Doc& d, const std::string&) {
    return box(d, -90, -40, 180, 90, 0xE8E4DC, 4) +
           "<path d=\"M-90 -40H90\" stroke=\"#c8c0b0\" stroke-width=\"6\"/><ellipse cx=\"-30\" cy=\"-56\" "
           "rx=\"36\" ry=\"20\" fill=\"#c8ccd0\"/><circle cx=\"-70\" cy=\"60\" r=\"10\" "
           "fill=\"#3a3a3a\"/><circle cx=\"70\" cy=\"60\" r=\"10\" fill=\"#3a3a3a\"/>";
}

// The origin is the mouth of the lamp: the light falls to 420 below it, widening from 48 to 380 as
// it fades to nothing, and the cable goes up to -400.
std::string paintWorkLamp(svg::Doc& d, const std::string&) {
    std::string cone = d.linear(0, 0, 0, 420, {{0, 0xFFF2C0, 0.55f}, {1, 0xFFF2C0, 0}});
    return f("<path d=\"M-24 0L-190 420H190L24 0Z\" fill=\"%s\"/>", cone.c_str()) +
           "<path d=\"M-30 0L-20 -30H20L30 0Z\" fill=\"#2a2a2a\"/><path d=\"M0 -30V-400\" stroke=\"#1a1a1a\" "
           "stroke-width=\"4\"/>";
}

// The seat is painted after the back and covers its lowest 10 units, so it appears in front.
std::string paintChair(svg::Doc& d, const std::string&) {
    return box(d, -70, -140, 140, 150, 0x4A3A2A, 6) + box(d, -80, 0, 160, 26, 0x3A2A1A, 4) +
           "<path d=\"M-66 26V150M66 26V150\" stroke=\"#2a1a10\" stroke-width=\"10\"/>";
}

std::string paintFootprints(svg::Doc&, const std::string&) {
    std::string o;
    // Each step goes 60 to the right and 26 up, and odd steps are moved 14 further right, so the
    // prints do not fall on one straight line.
    for (int i = 0; i < 5; ++i)
        o += f("<ellipse cx=\"%d\" cy=\"%d\" rx=\"12\" ry=\"22\" fill=\"#1a2a3a\" opacity=\"0.45\" "
               "transform=\"rotate(20 %d %d)\"/>",
               -120 + i * 60 + (i % 2) * 14, -i * 26, -120 + i * 60, -i * 26);
    return o;
}

// The origin is the point the spray leaves from. The jet is 14 high there and fades out by x =
// 300, where its gradient ends; the puddle is a separate ellipse, so it does not follow a change
// to the jet's curve.
std::string paintFuelSpray(svg::Doc& d, const std::string&) {
    std::string g = d.linear(0, 0, 300, 0, {{0, 0xC8B060, 0.9f}, {1, 0xC8B060, 0}});
    return f("<path d=\"M0 -6Q150 -60 300 40L290 60Q150 -20 0 8Z\" fill=\"%s\"/>", g.c_str()) +
           "<ellipse cx=\"180\" cy=\"180\" rx=\"220\" ry=\"30\" fill=\"#a89050\" opacity=\"0.4\"/>";
}

// t names the person pictured, "wally" when empty. The portrait spans -100 to 100 in height, which
// leaves room for the heading at -130 and the caption at 140.
std::string paintWantedPoster(svg::Doc& d, const std::string& t) {
    return std::string("<rect x=\"-130\" y=\"-170\" width=\"260\" height=\"340\" fill=\"#f2eee2\"/>") +
           svg::text(0, -130, "WANTED", {.size = 34, .colour = 0xA01818}) + "<g transform=\"translate(0 0)\">" +
           portrait(d, t.empty() ? "wally" : t, 200, 200, 0x9aa0a8, "neutral") + "</g>" +
           svg::text(0, 140, "WALLY - surname unknown", {.size = 20, .colour = 0x2a2a2a});
}

std::string paintGlassShards(svg::Doc&, const std::string&) {
    std::string o;
    // Multiples of 31 and 17, wrapped at 520 and 40, spread the shards the same way each time. i =
    // 1 starts at (-229, 17); at i = 17 the 527 wraps to 7, so the last shard lands at x = -253,
    // near the first.
    for (int i = 0; i < 18; ++i)
        o += f("<path d=\"M%d %dl%d -12l8 10z\" fill=\"#cfe8f0\" opacity=\"0.7\"/>", -260 + (i * 31) % 520,
               (i * 17) % 40, 6 + i % 5);
    return o;
}

// Only a seat and two legs are drawn; there is no back as in paintChair.
std::string paintRopesChair(svg::Doc& d, const std::string&) {
    return box(d, -80, -10, 160, 24, 0x3A2A1A, 4) +
           "<path d=\"M-70 14V170M70 14V170\" stroke=\"#2a1a10\" stroke-width=\"10\"/>";
}

// The table is built on the first call and kept for the whole run, so it is ready whenever it is
// first asked for, even while other statics are being set up. Names must match letter for letter,
// case included. A new prop needs its painter and one line here; propKinds and isProp then know it
// as well. A key entered twice would keep just one of its painters.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> t = {
        {"mug", paintMug},
        {"cup", paintCup},
        {"twoCups", paintTwoCups},
        {"banknote", paintBanknote},
        {"folder", paintFolder},
        {"papers", paintPapers},
        {"notepad", paintNotepad},
        {"photo", paintPhoto},
        {"phone", paintPhone},
        {"pda", paintPda},
        {"gun", paintGun},
        {"gunUp", paintGunUp},
        {"gunFront", paintGunFront},
        {"shotgun", paintShotgun},
        {"torch", paintTorch},
        {"remote", paintRemote},
        {"glass", paintGlass},
        {"beer", paintBeer},
        {"pastries", paintPastries},
        {"newspaper", paintNewspaper},
        {"card", paintCard},
        {"manual", paintManual},
        {"marker", paintMarker},
        {"clipboard", paintClipboard},
        {"tissue", paintTissue},
        {"laptop", paintLaptop},
        {"keyTag", paintKeyTag},
        {"scotchLabel", paintScotchLabel},
        {"profile", paintProfile},
        {"classPhoto", paintClassPhoto},
        {"videoCall", paintVideoCall},
        {"counter", paintCounter},
        {"desk2", paintDesk2},
        {"catwalk", paintCatwalk},
        {"wristband", paintWristband},
        {"ladder", paintLadder},
        {"barrel", paintBarrel},
        {"fuelBarrel", paintFuelBarrel},
        {"barrelsWired", paintBarrelsWired},
        {"barrelsCut", paintBarrelsCut},
        {"crate", paintCrate},
        {"crateLabel", paintCrateLabel},
        {"crateStack", paintCrateStack},
        {"brokenCrates", paintBrokenCrates},
        {"forklift", paintForklift},
        {"headlights", paintHeadlights},
        {"table", paintTable},
        {"desk", paintDesk},
        {"monitor", paintMonitor},
        {"records", paintRecords},
        {"blanket", paintBlanket},
        {"pillow", paintPillow},
        {"novel", paintNovel},
        {"suitcase", paintSuitcase},
        {"steeringWheel", paintSteeringWheel},
        {"rowingMachine", paintRowingMachine},
        {"yogaMat", paintYogaMat},
        {"kettle", paintKettle},
        {"schoolPapers", paintSchoolPapers},
        {"redPen", paintRedPen},
        {"policeCar", paintPoliceCar},
        {"car", paintCar},
        {"umbrella", paintUmbrella},
        {"grave", paintGrave},
        {"flowers", paintFlowers},
        {"motorcycleCover", paintMotorcycleCover},
        {"bikePhoto", paintBikePhoto},
        {"mailboxes", paintMailboxes},
        {"serviceCart", paintServiceCart},
        {"workLamp", paintWorkLamp},
        {"chair", paintChair},
        {"footprints", paintFootprints},
        {"fuelSpray", paintFuelSpray},
        {"wantedPoster", paintWantedPoster},
        {"glassShards", paintGlassShards},
        {"ropesChair", paintRopesChair},
    };
    return t;
}

} // namespace

// The names are copied from the table once, on the first call; later calls return the same vector.
// They come in the map's sorted order and not as written in the table: banknote is first, and
// barrelsCut stands before barrelsWired.
const std::vector<std::string>& propKinds() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (const auto& [k, p] : painters()) out.push_back(k);
        return out;
    }();
    return v;
}

// It asks the same table as propSvg, so true means that propSvg will find a painter.
bool isProp(const std::string& kind) { return painters().count(kind) > 0; }

// An unknown kind gives an empty string and no error, so a misspelt name simply draws nothing;
// isProp tells the two cases apart. The result is centred on the prop's own origin, and placing or
// scaling it is left to the caller.
std::string propSvg(svg::Doc& doc, const std::string& kind, const std::string& t) {
    auto it = painters().find(kind);
    return it == painters().end() ? std::string() : it->second(doc, t);
}

} // namespace assetgen
