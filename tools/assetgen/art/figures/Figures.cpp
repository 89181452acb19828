/*
 * Draws a person as SVG text from tables of looks, poses, expressions and seats. drawFigure()
 * finds the rows for a FigureDef, then joins the parts from back to front, since later shapes
 * cover earlier ones. Parts use the figure's own coordinates: the head's centre is the origin, y
 * grows downwards and a standing foot is near 632. One outer group then moves, scales, mirrors and
 * turns the whole. The helpers return text but register their gradients, clips and blurs in the
 * svg::Doc on the way. The tables are built on first use and not changed afterwards.
 */
#include "tools/assetgen/art/figures/Figures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/assetgen/art/props/Props.h"

namespace assetgen {

using svg::f;
using svg::hex;
using svg::shade;

namespace {

// The hair style also picks the personal detail drawn with Look::extra: Crop a belt badge, Swept a
// watch, Slick a chain, Silver a pocket square, Cap a chest badge and Long earrings. Giving
// someone else such a style brings the detail along when extra is set.
enum class Hair { Crop, Swept, Short, Messy, Long, Slick, White, Silver, Balding, Beanie, Buzz, Ponytail, Cap, Child };
enum class Beard { None, Stubble, Full, Moustache, Thin, Grey };
enum class Neck { Open, Tie, Crew, BowTie, Turtle };

// The rows in looks() fill this by position, so a field added in the middle shifts the values
// after it. New fields belong at the end, with a default.
struct Look {
    // Colours are 0xRRGGBB. "under" is the shirt: it shows in the jacket's opening and at the
    // cuffs, and takes the place of top when the jacket is off.
    uint32_t skin, hair, top, under, trousers, shoes;
    Hair hairStyle;
    Beard beard = Beard::None;
    Neck neck = Neck::Open;
    // Read for Neck::Tie and Neck::BowTie; rows with another neck give 0.
    uint32_t tie = 0x7A2030;
    // Multiplies the torso's and shoulders' x positions but not the head's or the limbs' end
    // points. At 1.16 the shoulder line moves from 82 to about 95.
    float build = 1.0f;   // shoulder width
    float height = 1.0f;  // overall size
    bool glasses = false;
    bool lapels = true;   // a jacket over the shirt
    int pattern = 0;      // 0 plain, 1 check, 2 tweed flecks, 3 silk sheen
    // 0 means no detail, so a detail in pure black cannot be asked for this way.
    uint32_t extra = 0;   // a detail colour: badge, chain, earrings, pocket square
};

// The cast, told apart at a glance: hair, skin, clothes and build all differ.
const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> t = {
        // Tamsel: a short tousled crop and a navy blazer over an open blue shirt; never gendered.
        {"tamsel", {0xD9A27C, 0x2B2320, 0x25324A, 0x8FA9C8, 0x1E2534, 0x141414, Hair::Crop, Beard::None, Neck::Open,
                    0, 1.0f, 1.0f, false, true, 0, 0xD4AF37}},
        {"kyler", {0xD6A071, 0xC9A04E, 0x8D96A3, 0xF2F2EE, 0x5F6670, 0x3A2618, Hair::Swept, Beard::None, Neck::Open,
                   0, 1.06f, 1.02f, false, true, 0, 0xE8C040}},
        {"ramesh", {0x94603F, 0x1E1B1B, 0x2C2F36, 0xF4F4F0, 0x24262C, 0x101010, Hair::Short, Beard::Moustache,
                    Neck::Tie, 0x7A2030, 1.0f, 1.0f, true, true, 0, 0}},
        {"moore", {0xE2A683, 0x5C3A22, 0x8A2A22, 0x2A2A2E, 0x34405A, 0x3A2A1C, Hair::Messy, Beard::Stubble, Neck::Crew,
                   0, 1.16f, 1.03f, false, false, 1, 0}},
        {"holly", {0xF1C8A6, 0x8E3B1C, 0x2A7A76, 0xEFE6D6, 0x3A3A48, 0x5A2A2A, Hair::Long, Beard::None, Neck::Crew, 0,
                   0.9f, 0.96f, false, true, 0, 0xE8D8A0}},
        {"williams", {0x6B4430, 0x3A463A, 0x5B5A38, 0x7A7A7A, 0x3A3A3A, 0x2A2420, Hair::Beanie, Beard::Grey,
                      Neck::Crew, 0, 1.05f, 1.0f, false, true, 0, 0}},
        {"wally", {0xEBC4A4, 0x121212, 0x7A1A2A, 0x7A1A2A, 0x1A1A1E, 0xA0522D, Hair::Slick, Beard::Thin, Neck::Open,
                   0, 0.84f, 0.9f, false, false, 3, 0xE0B84A}},
        {"mackay", {0xF0C2AE, 0xEDEDED, 0x7B6A48, 0xE8E4DA, 0x4A4232, 0x3A2A1C, Hair::White, Beard::Full, Neck::Tie,
                    0x2A5A3A, 1.02f, 1.0f, false, true, 2, 0}},
        {"ericevans", {0xE4BC98, 0xC9CDD2, 0x1A1F30, 0xF4F4F4, 0x1A1F30, 0x0E0E0E, Hair::Silver, Beard::None,
                       Neck::Tie, 0x1A1A1A, 1.0f, 1.02f, false, true, 0, 0xC0202A}},
        {"jonathan", {0xF0CCB0, 0x7A6A5A, 0x6A4A30, 0xF6F4EE, 0x4A3A2A, 0x2A1A10, Hair::Balding, Beard::None,
                      Neck::BowTie, 0xA02028, 0.95f, 1.0f, true, false, 0, 0}},
        // Extras.
        {"barista", {0xC68E6A, 0x2A1A14, 0x2E5E3A, 0xE8E0D0, 0x2A2A2A, 0x1A1A1A, Hair::Ponytail, Beard::None,
                     Neck::Crew, 0, 0.92f, 0.97f, false, false, 0, 0}},
        {"guard", {0xB07A58, 0x1A1A1A, 0x8FA6BE, 0x8FA6BE, 0x22262E, 0x101010, Hair::Cap, Beard::None, Neck::Tie,
                   0x1A2233, 1.08f, 1.0f, false, false, 0, 0xC8A040}},
        {"police", {0xD8A888, 0x1A1A1A, 0x1E2A44, 0x1E2A44, 0x1A2030, 0x101010, Hair::Cap, Beard::None, Neck::Tie,
                    0x101820, 1.08f, 1.0f, false, false, 0, 0xC8A040}},
        {"nurse", {0x8A5A3C, 0x1A1210, 0x4A9AA8, 0x4A9AA8, 0x4A9AA8, 0xE8E8E8, Hair::Ponytail, Beard::None,
                   Neck::Crew, 0, 0.92f, 0.98f, true, false, 0, 0}},
        {"doorman", {0xC08A64, 0x1A1A1A, 0x7A1A22, 0xF0F0F0, 0x1A1A1A, 0x101010, Hair::Cap, Beard::None, Neck::Tie,
                     0x101010, 1.05f, 1.0f, false, true, 0, 0xD4AF37}},
        {"goon", {0xD0A080, 0x2A2420, 0x1A1A1C, 0x3A3A3A, 0x2A2A30, 0x101010, Hair::Buzz, Beard::Stubble, Neck::Crew,
                  0, 1.2f, 1.05f, false, true, 0, 0}},
        {"customer", {0xC89070, 0x3A2418, 0x5A6A3A, 0xD8D0C0, 0x2A2A34, 0x2A1A10, Hair::Short, Beard::None,
                      Neck::Crew, 0, 1.0f, 1.0f, false, false, 0, 0}},
        {"customer2", {0xF0C8A8, 0xC8A060, 0x8A4A6A, 0xE8E0D8, 0x3A3A48, 0x2A1A10, Hair::Ponytail, Beard::None,
                       Neck::Crew, 0, 0.9f, 0.96f, false, false, 0, 0}},
        {"guest", {0xE0B090, 0x6A4A30, 0xF2F0EA, 0xF2F0EA, 0xF2F0EA, 0xE0E0E0, Hair::Short, Beard::None, Neck::Open, 0,
                   1.0f, 1.0f, false, true, 0, 0}},
        {"pupil", {0xD8A880, 0x4A3020, 0xD8483A, 0xF0F0F0, 0x2A3A5A, 0x2A2A2A, Hair::Child, Beard::None, Neck::Crew, 0,
                   0.7f, 0.62f, false, false, 0, 0}},
        {"pupil2", {0x7A5038, 0x141010, 0x3A7AC8, 0xF0F0F0, 0x3A3A3A, 0x2A2A2A, Hair::Child, Beard::None, Neck::Crew,
                    0, 0.7f, 0.6f, false, false, 0, 0}},
    };
    return t;
}

// Where a limb starts is not stored: the drawing code supplies the shoulder or hip, so one pose
// fits people of different build.
struct Limb {
    float ex, ey, hx, hy; // elbow (or knee) and hand (or foot)
};

struct Pose {
    // A is the limb on the viewer's left, with negative x at the shoulder or hip, before any
    // mirroring. Held items and most gestures use arm B, which makes the right side the figure's
    // front.
    Limb armA, armB, legA, legB;
    // The turn is about the head's centre. Any value other than 0 also drops the contact shadow,
    // so "running" with its 8 degrees has none.
    float rotate = 0;      // the whole figure, degrees
    float headTilt = 0;    // degrees
    float headDrop = 0;
    bool closedEyes = false;
    // Draws the arms before the torso and leaves out cuffs and hands.
    bool armsBehind = false;
    // False leaves out both the legs and the shadow under them.
    bool legs = true;
    bool holdBoth = false; // the held item sits between both hands
    bool ropes = false;
    float lookY = 0;       // pupils up (-) or down (+)
    // Set from the pose's name at the end of poses(), not in the rows. It brings in the seat and
    // swaps the ordinary legs for the ones from seatedLegs().
    bool seated = false;   // on a seat: the lap comes toward us and the shins hang from the seat's edge
};

const Limb kArmA{-92, 222, -88, 322}, kArmB{92, 222, 88, 322};
const Limb kLegA{-38, 480, -40, 632}, kLegB{38, 480, 40, 632};
// With the seated flag these points are not drawn as legs; they just place the shadow, at 570 + 30
// = 600. "headDown", "typing" and "driving" use them without the flag and get ordinary legs and no
// seat.
const Limb kSeatA{-50, 418, -54, 570}, kSeatB{50, 418, 54, 570};
const Limb kKneelA{-40, 430, -120, 450}, kKneelB{52, 345, 56, 470};

// A row gives the four limbs and leaves the rest at its defaults; the lines after it change single
// fields. Unknown names are handled by drawFigure(), which falls back to "standing", so that entry
// has to exist.
const std::map<std::string, Pose>& poses() {
    static const std::map<std::string, Pose> t = [] {
        std::map<std::string, Pose> p;
        p["standing"] = {kArmA, kArmB, kLegA, kLegB};
        p["phone"] = {kArmA, {104, 172, 60, 6}, kLegA, kLegB}; // the phone at the ear, clear of the face
        p["holding"] = {{-98, 222, -34, 252}, {98, 222, 34, 252}, kLegA, kLegB};
        p["holding"].holdBoth = true;
        p["showing"] = {kArmA, {112, 204, 98, 122}, kLegA, kLegB};
        p["pointing"] = {kArmA, {142, 132, 208, 96}, kLegA, kLegB};
        p["waving"] = {kArmA, {128, 102, 128, -12}, kLegA, kLegB};
        // Each hand ends beyond the middle, at 52 and -50. Arm B is drawn second and so lies on
        // top.
        p["armsCrossed"] = {{-100, 214, 52, 206}, {100, 226, -50, 222}, kLegA, kLegB};
        p["collar"] = {kArmA, {100, 196, 36, 96}, kLegA, kLegB};
        p["handsUp"] = {{-130, 60, -120, -60}, {130, 60, 120, -60}, kLegA, kLegB};
        p["handsOpen"] = {{-112, 232, -74, 262}, {112, 232, 74, 262}, kLegA, kLegB};
        p["aim"] = {{60, 166, 196, 136}, {84, 176, 204, 146}, kLegA, kLegB};
        p["aimFront"] = {{-72, 232, -6, 196}, {72, 232, 6, 196}, kLegA, kLegB};
        p["aimFront"].holdBoth = true;
        p["gunUp"] = {kArmA, {112, 142, 92, 40}, kLegA, kLegB};
        p["handshake"] = {kArmA, {106, 232, 172, 244}, kLegA, kLegB};
        p["hug"] = {{-96, 214, -40, 232}, {122, 150, 192, 172}, kLegA, kLegB};
        p["toast"] = {kArmA, {120, 152, 112, 62}, kLegA, kLegB};
        // The hands meet above the head at y -100, and leg B bends so that its foot, at x 10 and y
        // 486, rests by the other leg's knee.
        p["yoga"] = {{-62, 10, -12, -100}, {62, 10, 12, -100}, kLegA, {104, 470, 10, 486}};
        p["walking"] = {{-104, 214, -118, 304}, {86, 224, 64, 316}, {-30, 480, -52, 630}, {42, 480, 72, 626}};
        p["running"] = {{-112, 196, -136, 286}, {92, 178, 146, 150}, {-72, 466, -144, 598}, {62, 456, 124, 622}};
        p["running"].rotate = 8;
        p["seated"] = {{-98, 222, -62, 312}, {98, 222, 62, 312}, kSeatA, kSeatB};
        p["seatedHolding"] = {{-98, 222, -34, 256}, {98, 222, 34, 256}, kSeatA, kSeatB};
        p["seatedHolding"].holdBoth = true;
        p["seatedPhone"] = {{-98, 222, -62, 312}, {104, 172, 60, 6}, kSeatA, kSeatB};
        p["seatedShowing"] = {{-98, 222, -62, 312}, {112, 204, 98, 122}, kSeatA, kSeatB};
        p["seatedHandsOpen"] = {{-112, 232, -74, 262}, {112, 232, 74, 262}, kSeatA, kSeatB};
        p["seatedArmsCrossed"] = {{-100, 214, 52, 206}, {100, 226, -50, 222}, kSeatA, kSeatB};
        p["headDown"] = {{-98, 232, -14, 300}, {98, 232, 14, 300}, kSeatA, kSeatB};
        p["headDown"].headTilt = 0;
        p["headDown"].headDrop = 16;
        p["headDown"].lookY = 4;
        p["typing"] = {{-100, 232, -52, 302}, {100, 232, 52, 302}, kSeatA, kSeatB};
        p["driving"] = {{-106, 240, -72, 190}, {106, 240, 72, 190}, kSeatA, kSeatB};
        p["rowing"] = {{-96, 186, -26, 214}, {96, 186, 26, 214}, {-46, 380, -52, 520}, {46, 380, 52, 520}};
        p["kneeling"] = {kArmA, {102, 232, 142, 304}, kKneelA, kKneelB};
        p["crouching"] = {{-64, 206, 8, 146}, {72, 206, 20, 154}, kKneelA, kKneelB};
        p["crouching"].holdBoth = true;
        p["kneelingHandsUp"] = {{-130, 60, -120, -60}, {130, 60, 120, -60}, kKneelA, kKneelB};
        p["lying"] = {{-92, 222, -74, 312}, {100, 214, 148, 288}, kLegA, {40, 480, 60, 630}};
        // A quarter turn to the left puts the feet to the right of the head: a foot at (0, 632)
        // lands at (632, 0).
        p["lying"].rotate = -90;
        p["lying"].closedEyes = true;
        // Copied after "lying" is complete, so it keeps the turn and differs in the open eyes
        // alone.
        p["lyingHurt"] = p["lying"];
        p["lyingHurt"].closedEyes = false;
        p["asleep"] = {kArmA, kArmB, kLegA, kLegB};
        p["asleep"].rotate = -78;
        p["asleep"].closedEyes = true;
        p["asleep"].legs = false;
        p["tied"] = {{-84, 222, -54, 292}, {84, 222, 54, 292}, kSeatA, kSeatB};
        p["tied"].armsBehind = true;
        p["tied"].ropes = true;
        // Takes the ropes and the arms behind the back from "tied", so it must come after those
        // are set.
        p["slumped"] = p["tied"];
        p["slumped"].headTilt = 24;
        p["slumped"].headDrop = 22;
        p["slumped"].closedEyes = true;
        // Tied to a chair and slumped in it are seated too.
        for (auto& [name, pose] : p) pose.seated = name.rfind("seated", 0) == 0 || name == "tied" || name == "slumped";
        return p;
    }();
    return t;
}

// Face parts for one expression: brows (inner and outer heights), eye opening, mouth path.
struct Face {
    // The two heights carry much of the mood: "angry" has -12 inside and -23 outside, brows
    // slanting down to the nose, while "worried" has -26 and -16, the opposite slant.
    float browInner, browOuter; // y of the brow ends (negative is up)
    float eyeOpen;              // ry of the eye
    bool happyEyes;
    int mouth;                  // 0 line, 1 smile, 2 wavy, 3 grimace, 4 open, 5 down
    bool blush, tear;
};

// "neutral" and "asleep" are fetched by name in face(), as the fallback and for closed eyes, so
// both must stay. A new name also has to go into figureExpressions().
const std::map<std::string, Face>& faces() {
    static const std::map<std::string, Face> t = {
        {"neutral", {-19, -18, 6.0f, false, 0, false, false}},
        {"smiling", {-21, -20, 5.0f, true, 1, true, false}},
        {"worried", {-26, -16, 6.5f, false, 2, false, false}},
        {"angry", {-12, -23, 4.2f, false, 3, false, false}},
        {"shocked", {-28, -27, 8.5f, false, 4, false, false}},
        {"hurt", {-27, -15, 4.0f, false, 5, false, true}},
        {"asleep", {-18, -18, 0.0f, false, 0, false, false}},
    };
    return t;
}

// Two strokes that share the elbow or knee; their round caps fill the gap at the bend. paint goes
// straight into the stroke attribute and may be a plain colour or a gradient from the document.
std::string limb(float x0, float y0, const Limb& l, float w0, float w1, const std::string& paint) {
    return f("<path d=\"M%.1f %.1fL%.1f %.1f\" stroke=\"%s\" stroke-width=\"%.1f\" stroke-linecap=\"round\" "
             "fill=\"none\"/>",
             x0, y0, l.ex, l.ey, paint.c_str(), w0) +
           f("<path d=\"M%.1f %.1fL%.1f %.1f\" stroke=\"%s\" stroke-width=\"%.1f\" stroke-linecap=\"round\" "
             "fill=\"none\"/>",
             l.ex, l.ey, l.hx, l.hy, paint.c_str(), w1);
}

std::string hand(svg::Doc& d, float x, float y, const Look& l) {
    // The gradient is laid out around 0, 0 and the group moves it along with the ellipse, so the
    // light falls the same way on a hand wherever the pose puts it.
    std::string g = d.radial(-4, -5, 20, {{0, shade(l.skin, 1.1f)}, {1, shade(l.skin, 0.78f)}});
    return f("<g transform=\"translate(%.1f %.1f)\"><ellipse rx=\"16\" ry=\"17\" fill=\"%s\"/></g>", x, y, g.c_str());
}

// What a seated figure sits on, drawn with it: the back shows behind the shoulders even when the picture
// cuts the figure off at the waist, so nobody seated reads as standing in front of an empty chair.
struct SeatLook {
    // backTop is a y value, so a smaller number is a higher back: 96 for the armchair against 170
    // for the bench. A halfWidth of 0 means that no seat is drawn.
    float halfWidth, backTop;
    uint32_t colour;
    bool arms, slats;
};
const std::map<std::string, SeatLook>& seats() {
    static const std::map<std::string, SeatLook> t = {
        {"chair", {118, 150, 0x4A3A2E, false, false}}, {"armchair", {178, 96, 0x5A3A2A, true, false}},
        {"sofa", {340, 150, 0x4A5A6A, true, false}},   {"bench", {320, 170, 0x6A4A2E, false, true}},
        {"none", {0, 0, 0, false, false}},
    };
    return t;
}

// An unknown seat becomes a chair; a figure sitting on something in the background has to say
// "none". A seatColour of 0 keeps the seat's own colour.
SeatLook seatOf(const FigureDef& s) {
    auto it = seats().find(s.seat);
    SeatLook k = it == seats().end() ? seats().at("chair") : it->second;
    if (s.seatColour) k.colour = s.seatColour;
    return k;
}

std::string seatBack(const SeatLook& k) {
    if (k.halfWidth <= 0) return "";
    if (k.slats) {
        std::string out;
        // Three planks, 34 high and 52 apart: for the bench they start at 170, 222 and 274. Each
        // is 8 percent darker than the one above, with factors 1, 0.92 and 0.84.
        for (int i = 0; i < 3; ++i)
            out += f("<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"34\" rx=\"6\" fill=\"%s\"/>", -k.halfWidth,
                     k.backTop + i * 52, 2 * k.halfWidth, hex(shade(k.colour, 1.0f - 0.08f * i)).c_str());
        return out;
    }
    // The height is worked out so that the back ends at 380 whatever its top, behind the seat's
    // cushion, which spans 336 to 386. For the chair that is 380 - 150 = 230.
    return f("<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" rx=\"36\" fill=\"%s\"/>", -k.halfWidth,
             k.backTop, 2 * k.halfWidth, 380 - k.backTop, hex(shade(k.colour, 0.85f)).c_str());
}

std::string seatArms(const SeatLook& k) {
    if (!k.arms) return "";
    std::string out;
    // Both arms are 70 wide and stick out 10 past the back. For the armchair, with a half width of
    // 178, they run from -188 to -118 and from 118 to 188.
    for (float side : {-1.0f, 1.0f})
        out += f("<rect x=\"%.0f\" y=\"250\" width=\"70\" height=\"170\" rx=\"28\" fill=\"%s\"/>",
                 side < 0 ? -k.halfWidth - 10 : k.halfWidth - 60, hex(k.colour).c_str());
    return out;
}

// Seen from the front a seated figure's thighs are short and round toward us, over the seat's front edge.
std::string seatedLegs(const Look& l, const std::string& cloth, const SeatLook& k) {
    std::string out;
    if (k.halfWidth > 0) {
        // At least 128 to each side, so that the thighs, which reach about 91 from the middle,
        // have seat left beside them. The chair's seat is thus a little wider than its back of
        // 118.
        const float w = std::max(k.halfWidth, 128.0f);
        out += f("<rect x=\"%.0f\" y=\"336\" width=\"%.0f\" height=\"50\" rx=\"14\" fill=\"%s\"/>", -w, 2 * w,
                 hex(k.colour).c_str());
        // A narrower, darker band under the cushion gives the seat its thickness. The seat's own
        // legs follow, 18 in from the edges, at -110 and 110 for the chair.
        out += f("<rect x=\"%.0f\" y=\"380\" width=\"%.0f\" height=\"26\" rx=\"6\" fill=\"%s\"/>", -w + 8,
                 2 * w - 16, hex(shade(k.colour, 0.65f)).c_str());
        out += f("<path d=\"M%.0f 400V560M%.0f 400V560\" stroke=\"%s\" stroke-width=\"14\"/>", -w + 18, w - 18,
                 hex(shade(k.colour, 0.6f)).c_str());
    }
    for (float x : {-46.0f, 46.0f}) {
        // The shins have fixed places and do not follow the pose's legs, so that they always fit
        // the seat.
        out += limb(x, 384, {x * 1.05f, 470, x * 1.08f, 540}, 50, 46, cloth);
        const float dir = x >= 0 ? 1 : -1;
        out += f("<ellipse cx=\"%.1f\" cy=\"558\" rx=\"34\" ry=\"15\" fill=\"%s\"/>", x * 1.08f + 12 * dir,
                 hex(l.shoes).c_str());
        // Drawn after the shin, so that the thigh covers its upper end and seems to come forward.
        out += f("<ellipse cx=\"%.1f\" cy=\"360\" rx=\"50\" ry=\"40\" fill=\"%s\"/>", x * 0.9f, cloth.c_str());
    }
    return out;
}

std::string legs(svg::Doc& d, const Look& l, const Pose& p, const SeatLook& seat) {
    // Made before the branch because standing and seated legs use the same cloth.
    std::string cloth = d.linear(-60, 0, 60, 0, {{0, shade(l.trousers, 1.15f)}, {1, shade(l.trousers, 0.7f)}});
    if (p.seated) return seatedLegs(l, cloth, seat);
    std::string out;
    for (const Limb* lg : {&p.legA, &p.legB}) {
        // The hips are 32 to each side whatever the build; the torso's hem, at 340 and lower in
        // the middle, covers where the legs begin at 320.
        float hx = lg == &p.legA ? -32 : 32;
        out += limb(hx, 320, *lg, 56, 48, cloth);
        // Shoes point the way the foot goes; Wally's are polished to a shine.
        float dir = lg->hx >= 0 ? 1 : -1;
        // The shoe sits 18 below the foot's point and 12 towards its toe: a standing foot at (-40,
        // 632) gets a shoe centred at (-52, 650). The side comes from the foot's own x, so a
        // crossed leg turns its shoe too.
        out += f("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"34\" ry=\"15\" fill=\"%s\"/>", lg->hx + 12 * dir, lg->hy + 18,
                 hex(l.shoes).c_str());
        out += f("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"14\" ry=\"4\" fill=\"#ffffff\" opacity=\"0.25\"/>",
                 lg->hx + 16 * dir, lg->hy + 10);
    }
    return out;
}

// The cloth's pattern over the torso's shape: checks, tweed flecks or a silk sheen.
std::string clothPattern(svg::Doc& d, const Look& l, const std::string& shape, const std::string& clip) {
    // Pattern 0 returns nothing. Checks and flecks are laid over a plain rectangle and cut to the
    // torso by the clip; the sheen fills the torso's own path and needs no clip.
    std::string out;
    if (l.pattern == 1) { // a checked shirt
        std::string lines;
        // Vertical lines every 22 from -88 to 88, then thirteen horizontal ones from 70 to 334.
        // Dark against light at low opacity gives the check its crossing tones.
        for (int i = -4; i <= 4; ++i)
            lines += f("<path d=\"M%d 60V350\" stroke=\"%s\" stroke-width=\"7\" opacity=\"0.35\"/>", i * 22,
                       hex(shade(l.top, 0.45f)).c_str());
        for (int j = 0; j < 13; ++j)
            lines += f("<path d=\"M-100 %dH100\" stroke=\"%s\" stroke-width=\"6\" opacity=\"0.3\"/>", 70 + j * 22,
                       hex(shade(l.top, 1.5f)).c_str());
        out += f("<g clip-path=\"%s\">%s</g>", clip.c_str(), lines.c_str());
    } else if (l.pattern == 2) { // tweed flecks
        std::string dots;
        for (int i = 0; i < 90; ++i) {
            // Multiplying and taking the remainder spreads the flecks without a random generator,
            // so each picture gets the same ones. Fleck 1 is at (-43, 123) and fleck 2 at (-6,
            // 176); odd ones are light, even ones dark.
            float x = float((i * 37) % 160 - 80), y = float(70 + (i * 53) % 270);
            dots += f("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"2\" fill=\"%s\" opacity=\"0.45\"/>", x, y,
                      hex(i % 2 ? shade(l.top, 1.5f) : shade(l.top, 0.55f)).c_str());
        }
        out += f("<g clip-path=\"%s\">%s</g>", clip.c_str(), dots.c_str());
    } else if (l.pattern == 3) { // silk sheen
        std::string sheen = d.linear(-60, 80, 40, 300, {{0, 0xFFFFFF, 0}, {0.45f, 0xFFFFFF, 0.28f}, {0.6f, 0xFFFFFF, 0}});
        out += f("<path d=\"%s\" fill=\"%s\"/>", shape.c_str(), sheen.c_str());
    }
    return out;
}

// The neckline and what is worn on the chest: the shirt under a jacket, a tie, a bow tie or a crew neck,
// then a chain, a pocket square or a badge.
std::string neckline(const Look& l, float b) {
    std::string out;
    // With a jacket the shirt's wedge goes down first and the two lapels cover its edges. Without
    // one, an open V of skin shows instead, unless the neck is a crew neck; a tie is then drawn
    // over it.
    if (l.lapels) {
        out += f("<path d=\"M%.1f 68L0 190L%.1f 68Z\" fill=\"%s\"/>", -30 * b, 30 * b, hex(l.under).c_str());
        out += f("<path d=\"M%.1f 66L-6 196L-40 120Z\" fill=\"%s\"/><path d=\"M%.1f 66L6 196L40 120Z\" fill=\"%s\"/>",
                 -32 * b, hex(shade(l.top, 0.8f)).c_str(), 32 * b, hex(shade(l.top, 0.7f)).c_str());
    } else if (l.neck != Neck::Crew) {
        out += f("<path d=\"M-26 66L0 132L26 66Z\" fill=\"%s\"/>", hex(shade(l.skin, 0.9f)).c_str());
    }
    if (l.neck == Neck::Tie)
        out += f("<path d=\"M-7 76L7 76L11 170L0 186L-11 170Z\" fill=\"%s\"/><path d=\"M-9 68H9L6 80H-6Z\" "
                 "fill=\"%s\"/>",
                 hex(l.tie).c_str(), hex(shade(l.tie, 0.8f)).c_str());
    if (l.neck == Neck::BowTie)
        out += f("<path d=\"M0 78L-22 66V90ZM0 78L22 66V90Z\" fill=\"%s\"/><circle cy=\"78\" r=\"5\" fill=\"%s\"/>",
                 hex(l.tie).c_str(), hex(shade(l.tie, 0.7f)).c_str());
    if (l.neck == Neck::Crew)
        out += f("<path d=\"M-32 66Q0 92 32 66\" stroke=\"%s\" stroke-width=\"8\" fill=\"none\"/>",
                 hex(shade(l.under, 0.9f)).c_str());
    // These details hang on the hair style as well as on extra. Taking the jacket off leaves extra
    // alone, so they stay.
    if (l.extra && l.hairStyle == Hair::Slick) // Wally's gold chain
        out += f("<path d=\"M-18 74Q0 110 18 74\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\"/>", hex(l.extra).c_str());
    if (l.extra && (l.hairStyle == Hair::Silver)) // a red pocket square
        out += f("<path d=\"M34 160h22l-4 -12l-6 6l-5 -8l-4 7z\" fill=\"%s\"/>", hex(l.extra).c_str());
    if (l.extra && l.hairStyle == Hair::Cap) // a badge on the chest
        out += f("<path d=\"M-52 150l10 -6l10 6l-2 14l-8 6l-8 -6z\" fill=\"%s\"/>", hex(l.extra).c_str());
    if (l.extra && l.hairStyle == Hair::Crop) // Tamsel's badge at the belt
        out += f("<path d=\"M26 318l12 -7l12 7l-2 16l-10 7l-10 -7z\" fill=\"%s\" stroke=\"#7a6020\" "
                 "stroke-width=\"1.5\"/>",
                 hex(l.extra).c_str());
    return out;
}

std::string torso(svg::Doc& d, const Look& l, const Pose& p, bool back) {
    float b = l.build;
    // Half widths at the shoulder and at the hem. With a build of 1 they are 82 and 64; the path
    // below repeats the left side's numbers with the sign changed, so both sides have to be edited
    // together.
    float sx = 82 * b, wx = 64 * b;
    std::string shape = f("M%.1f 66Q%.1f 74 %.1f 104Q%.1f 130 %.1f 200L%.1f 340Q0 352 %.1f 340L%.1f 200Q%.1f 130 "
                          "%.1f 104Q%.1f 74 %.1f 66Z",
                          -30 * b, -70 * b, -sx, -sx - 4, -sx + 6, -wx, wx, sx - 6, sx + 4, sx, 70 * b, 30 * b);
    // Light on the left and dark on the right, as on the legs and sleeves; changing one alone
    // would break the common light.
    std::string cloth = d.linear(-sx, 0, sx, 40, {{0, shade(l.top, 1.22f)}, {0.55f, l.top}, {1, shade(l.top, 0.62f)}});
    std::string out = f("<path d=\"%s\" fill=\"%s\"/>", shape.c_str(), cloth.c_str());
    std::string clip = d.clip(f("<path d=\"%s\"/>", shape.c_str()));
    // The pattern goes on before the neckline, so that the shirt, tie and badge are not covered by
    // it.
    out += clothPattern(d, l, shape, clip);
    // From behind, just the cloth is wanted: neckline, details and ropes are left out.
    if (back) return out;
    out += neckline(l, b);
    if (p.ropes)
        out += "<path d=\"M-80 200Q0 216 80 200M-76 250Q0 266 76 250\" stroke=\"#b89a60\" stroke-width=\"9\" "
               "fill=\"none\"/><path d=\"M-80 200Q0 216 80 200M-76 250Q0 266 76 250\" stroke=\"#7a6030\" "
               "stroke-width=\"2\" stroke-dasharray=\"6 5\" fill=\"none\"/>";
    return out;
}

// The hair that hangs behind the neck. drawFigure() puts it under the torso; head() adds it again
// for a figure seen from behind, where it has to lie over the back. Styles without a case have
// nothing there.
std::string hairBack(const Look& l) {
    uint32_t h = l.hair;
    switch (l.hairStyle) {
    case Hair::Long:
        return f("<path d=\"M-50 -12Q-62 -66 0 -66Q62 -66 50 -12Q66 50 70 120Q40 134 0 118Q-40 134 -70 120Q-66 50 -50 "
                 "-12Z\" fill=\"%s\"/>",
                 hex(shade(h, 0.72f)).c_str());
    case Hair::Crop:
        return f("<path d=\"M-47 -6Q-52 -58 0 -60Q52 -58 47 -6L48 34Q30 46 0 44Q-30 46 -48 34Z\" fill=\"%s\"/>",
                 hex(shade(h, 0.8f)).c_str());
    case Hair::Ponytail:
        return f("<ellipse cx=\"40\" cy=\"-30\" rx=\"22\" ry=\"26\" fill=\"%s\"/>", hex(shade(h, 0.85f)).c_str());
    default: return "";
    }
}

std::string hairFront(svg::Doc& d, const Look& l, bool back) {
    uint32_t h = l.hair;
    // One gradient serves whichever shape is chosen, so the hair is lit from the upper left like
    // the face.
    std::string g = d.linear(-40, -60, 30, 10, {{0, shade(h, 1.35f)}, {1, shade(h, 0.8f)}});
    auto path = [&](const char* dd) { return f("<path d=\"%s\" fill=\"%s\"/>", dd, g.c_str()); };
    if (back) { // the whole head covered, seen from behind
        // Seen from behind, most styles share one shape over the whole head. The half-clear
        // ellipse for Balding and White lets the skin show through.
        switch (l.hairStyle) {
        case Hair::Balding:
        case Hair::White: return f("<ellipse cy=\"-2\" rx=\"43\" ry=\"51\" fill=\"%s\" opacity=\"0.5\"/>", hex(h).c_str());
        case Hair::Long: return path("M-48 -8Q-52 -64 0 -64Q52 -64 48 -8Q66 70 70 150Q0 170 -70 150Q-66 70 -48 -8Z");
        default: return path("M-45 10Q-50 -62 0 -60Q50 -62 45 10Q40 40 0 42Q-40 40 -45 10Z");
        }
    }
    switch (l.hairStyle) {
    case Hair::Crop: // a soft, ear-covering crop with a side fringe
        return path("M-47 20Q-54 -50 -8 -60Q36 -66 49 -24Q51 0 47 22Q42 -8 38 -20Q30 -30 20 -32Q6 -20 -16 -36Q-34 -26 "
                    "-40 -10Q-44 4 -47 20Z");
    case Hair::Swept:
        return path("M-44 -6Q-52 -52 -6 -66Q44 -74 50 -30L45 -8Q42 -34 12 -42Q-20 -46 -36 -28Z");
    // The strokes at the temples have a fixed grey, so whoever has this style gets them, whatever
    // the hair colour.
    case Hair::Short:
        return path("M-44 -4Q-46 -54 0 -57Q46 -54 44 -4Q41 -34 0 -40Q-41 -34 -44 -4Z") +
               "<path d=\"M-43 -6Q-44 -20 -38 -30M43 -6Q44 -20 38 -30\" stroke=\"#a8a8a8\" stroke-width=\"5\" "
               "fill=\"none\"/>";
    case Hair::Messy:
        return path("M-46 -2Q-52 -48 -20 -60L-14 -70L-2 -60L10 -72L18 -58L34 -64Q52 -44 46 -2Q40 -30 20 -36Q0 "
                    "-28 -20 -38Q-38 -28 -46 -2Z");
    case Hair::Long: // a side parting, and locks falling past the cheeks onto the shoulders
        return path("M-46 16Q-52 -56 0 -60Q52 -56 46 16Q38 -28 8 -42Q-4 -28 -32 -30Q-42 -12 -46 16Z") +
               path("M-46 0Q-58 60 -50 118Q-40 128 -30 116Q-38 60 -36 10Z") +
               path("M46 0Q58 60 50 118Q40 128 30 116Q38 60 36 10Z");
    case Hair::Slick:
        return path("M-44 -10Q-44 -56 2 -57Q46 -54 44 -10Q38 -40 0 -44Q-38 -42 -44 -10Z") +
               "<path d=\"M-24 -46Q6 -54 30 -44\" stroke=\"#ffffff\" stroke-width=\"3\" opacity=\"0.35\" "
               "fill=\"none\"/>";
    // Hair shows at the sides alone, in the hair colour; the cap above it has fixed colours.
    case Hair::White:
        return f("<path d=\"M-44 6Q-48 -22 -34 -34M44 6Q48 -22 34 -34\" stroke=\"%s\" stroke-width=\"9\" "
                 "stroke-linecap=\"round\" fill=\"none\"/>",
                 hex(h).c_str()) +
               "<path d=\"M-52 -20Q-48 -64 4 -64Q52 -60 52 -26Q72 -22 66 -12L-52 -14Z\" fill=\"#5a5040\"/>"
               "<path d=\"M-52 -16L66 -14\" stroke=\"#3a3428\" stroke-width=\"4\"/>";
    case Hair::Silver:
        return path("M-45 -4Q-50 -58 4 -62Q50 -58 45 -4Q42 -40 10 -46Q-30 -48 -45 -4Z") +
               "<path d=\"M-30 -50Q0 -58 34 -46M-36 -38Q0 -50 40 -34\" stroke=\"#ffffff\" stroke-width=\"2\" "
               "opacity=\"0.5\" fill=\"none\"/>";
    case Hair::Balding:
        return path("M-45 8Q-48 -26 -30 -40L-26 -30Q-38 -18 -41 10ZM45 8Q48 -26 30 -40L26 -30Q38 -18 41 10Z");
    // Here the hair colour is the colour of the knitted cap, which is why browColour() does not
    // use it for this style.
    case Hair::Beanie:
        // Worn high on the forehead, so the brows (and with them the expression) stay in view.
        return f("<path d=\"M-47 -26Q-48 -78 0 -78Q48 -78 47 -26Z\" fill=\"%s\"/><rect x=\"-49\" y=\"-37\" "
                 "width=\"98\" height=\"13\" rx=\"6\" fill=\"%s\"/>",
                 g.c_str(), hex(shade(h, 0.75f)).c_str());
    case Hair::Buzz:
        return f("<path d=\"M-43 -10Q-42 -54 0 -54Q42 -54 43 -10Q36 -36 0 -40Q-36 -36 -43 -10Z\" fill=\"%s\" "
                 "opacity=\"0.8\"/>",
                 hex(h).c_str());
    case Hair::Ponytail: return path("M-44 -2Q-46 -54 0 -56Q46 -54 44 -2Q38 -34 0 -40Q-38 -34 -44 -2Z");
    // The cap's colours are fixed and the hair colour is not used, so the guard, the police
    // officer and the doorman wear the same one.
    case Hair::Cap:
        return f("<path d=\"M-46 -30Q-44 -76 0 -76Q44 -76 46 -30Z\" fill=\"%s\"/><path d=\"M-48 -32H48Q52 -24 30 "
                 "-24H-30Q-52 -24 -48 -32Z\" fill=\"#101010\"/><circle cx=\"0\" cy=\"-50\" r=\"7\" fill=\"#c8a040\"/>",
                 hex(0x1E2638).c_str());
    case Hair::Child: return path("M-44 0Q-50 -56 0 -58Q50 -56 44 0Q36 -30 0 -38Q-36 -30 -44 0Z");
    }
    // Each Hair value has a case above. A new one without a case would end up here and leave the
    // head bald.
    return "";
}

std::string browColour(const Look& l) {
    // Under a beanie or cap the hair colour cannot be relied on: for the beanie it is the colour
    // of the wool. A fixed dark brown is used instead.
    if (l.hairStyle == Hair::Beanie || l.hairStyle == Hair::Cap) return hex(0x2A2420);
    return hex(l.hairStyle == Hair::White || l.hairStyle == Hair::Silver ? 0xC8C8C8 : shade(l.hair, 0.8f));
}

// One eye and its brow, on the side given (-1 left, 1 right).
std::string eye(const Look& l, const Face& fc, int side, float turn, float lookY, const std::string& browCol) {
    std::string out;
    // Turning the head is done by sliding the features sideways: a turn of 0.55 moves them 5.5 to
    // the right.
    const float dx = turn * 10;
    uint32_t ink = 0x2A1A14;
    // The two eyes also shift unevenly, for depth. At a turn of 0 they sit at -17 and 17; at 0.55
    // they sit at about -12.6 and 21.4.
    float ex = dx + side * 17 * (1 - 0.12f * side * turn);
    // Brows: inner end near the nose, outer end at the temple.
    out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"4.5\" "
             "stroke-linecap=\"round\" fill=\"none\"/>",
             ex - side * 8, fc.browInner, ex, (fc.browInner + fc.browOuter) / 2 - 2, ex + side * 11, fc.browOuter,
             browCol.c_str());
    // A closed eye is a single curve sagging below the line. Returning here also leaves out the
    // pupil, the happy lid and the tear.
    if (fc.eyeOpen <= 0.1f) {
        out += f("<path d=\"M%.1f 0Q%.1f 5 %.1f 0\" stroke=\"%s\" stroke-width=\"2.5\" fill=\"none\"/>", ex - 9, ex,
                 ex + 9, hex(ink).c_str());
        return out;
    }
    float ry = fc.eyeOpen;
    out += f("<ellipse cx=\"%.1f\" cy=\"0\" rx=\"9.5\" ry=\"%.1f\" fill=\"#fbf8f2\"/>", ex, ry);
    // A narrow eye gets a smaller iris, because nothing clips it to the white: an opening of 4
    // gives 4.5, one of 6 gives the full 5.2.
    float ir = std::min(5.2f, ry + 0.5f);
    // The pupils sit half a unit low for a relaxed look, but dead centre for the open mouth,
    // number 4, which is the shocked face. lookY moves them further.
    float ix = ex + turn * 2.5f, iy = lookY + (fc.mouth == 4 ? 0 : 0.5f);
    out += f("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#4a3222\"/><circle cx=\"%.1f\" cy=\"%.1f\" "
             "r=\"%.1f\" fill=\"#120c08\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"1.4\" fill=\"#ffffff\"/>",
             ix, iy, ir, ix, iy, ir * 0.5f, ix + 1.6f, iy - 1.6f);
    // Upper lid line; happy eyes get a lifted lower lid.
    out += f("<path d=\"M%.1f 0Q%.1f %.1f %.1f 0\" stroke=\"%s\" stroke-width=\"2.6\" fill=\"none\"/>", ex - 10,
             ex, -ry * 1.6f, ex + 10, hex(ink).c_str());
    if (fc.happyEyes)
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\"/>",
                 ex - 10, ry + 2, ex, ry - 3, ex + 10, ry + 2, hex(shade(l.skin, 0.8f)).c_str());
    if (fc.tear && side == 1)
        out += f("<path d=\"M%.1f %.1fq-3 8 0 12q3 -4 0 -12z\" fill=\"#bfe6ff\" opacity=\"0.9\"/>", ex + 3, ry + 3);
    return out;
}

// The mouth of the face's expression, centred at (mx, my).
std::string mouth(int shape, float mx, float my, const std::string& lip) {
    std::string out;
    // The numbers are those of Face::mouth; a number without a case draws no mouth. y grows
    // downwards, so a middle point with a larger y than the corners curves up into a smile.
    switch (shape) {
    case 0:
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\" "
                 "stroke-linecap=\"round\"/>",
                 mx - 11, my, mx, my + 2, mx + 11, my, lip.c_str());
        break;
    case 1:
        // The dark opening comes first and the strip of teeth goes over it. The lip colour is not
        // used for this shape.
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ\" fill=\"#7a2a2a\"/>", mx - 15, my - 4,
                 mx, my + 14, mx + 15, my - 4, mx, my + 1, mx - 15, my - 4);
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1fL%.1f %.1fQ%.1f %.1f %.1f %.1fZ\" fill=\"#ffffff\"/>",
                 mx - 12, my - 2.5f, mx, my + 1.5f, mx + 12, my - 2.5f, mx + 10, my + 1, mx, my + 4, mx - 10, my + 1);
        break;
    case 2:
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3\" "
                 "fill=\"none\" stroke-linecap=\"round\"/>",
                 mx - 10, my + 2, mx - 4, my - 3, mx, my + 1, mx + 4, my - 3, mx + 10, my + 2, lip.c_str());
        break;
    case 3:
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ\" fill=\"#4a1616\"/>", mx - 12, my + 5,
                 mx, my - 3, mx + 12, my + 5, mx, my + 3, mx - 12, my + 5);
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3.2\" fill=\"none\" "
                 "stroke-linecap=\"round\"/>",
                 mx - 13, my + 5, mx, my - 4, mx + 13, my + 5, lip.c_str());
        break;
    case 4:
        out += f("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"7.5\" ry=\"10\" fill=\"#4a1616\"/>", mx, my + 3);
        break;
    case 5:
        // The smile turned over: with my at 32 the corners are at 36 and the middle is pulled up
        // towards 27.
        out += f("<path d=\"M%.1f %.1fQ%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\" "
                 "stroke-linecap=\"round\"/>",
                 mx - 12, my + 4, mx, my - 5, mx + 12, my + 4, lip.c_str());
        break;
    }
    return out;
}

std::string face(const Look& l, const std::string& expr, float turn, bool closed, float lookY) {
    auto it = faces().find(expr);
    Face fc = it == faces().end() ? faces().at("neutral") : it->second;
    // Closed eyes replace the whole expression, mouth and blush included, so an unconscious figure
    // cannot go on smiling or crying.
    if (closed) fc = faces().at("asleep");
    std::string out;
    const float dx = turn * 10;
    const std::string browCol = browColour(l);
    for (int side : {-1, 1}) out += eye(l, fc, side, turn, lookY, browCol);
    // Nose: a shadow on the side away from the light.
    out += f("<path d=\"M%.1f 4Q%.1f 18 %.1f 20Q%.1f 23 %.1f 19\" stroke=\"%s\" stroke-width=\"2.6\" fill=\"none\" "
             "stroke-linecap=\"round\"/>",
             dx + 2, dx + 7, dx + 3, dx - 2, dx - 6, hex(shade(l.skin, 0.7f)).c_str());
    if (fc.blush)
        for (int side : {-1, 1})
            out += f("<ellipse cx=\"%.1f\" cy=\"16\" rx=\"9\" ry=\"5\" fill=\"#e86a6a\" opacity=\"0.25\"/>",
                     dx + side * 25);
    // The mouth slides a tenth further than the nose and eyes, about 6 at a turn of 0.55.
    float mx = dx * 1.1f, my = 32;
    std::string lip = hex(shade(l.skin, 0.62f));
    out += mouth(fc.mouth, mx, my, lip);
    // The earrings take extra without testing it for 0, so a new person with long hair needs a
    // colour there, or they come out black.
    if (l.hairStyle == Hair::Long) // lipstick and small earrings
        out += f("<circle cx=\"-43\" cy=\"18\" r=\"3.5\" fill=\"%s\"/><circle cx=\"43\" cy=\"18\" r=\"3.5\" fill=\"%s\"/>",
                 hex(l.extra).c_str(), hex(l.extra).c_str());
    return out;
}

std::string beard(const Look& l, float turn) {
    // The points that follow the turn are those near the mouth; for stubble and full beards the
    // outer ones stay on the jaw, which does not move.
    float dx = turn * 10;
    switch (l.beard) {
    case Beard::None: return "";
    case Beard::Stubble:
        return f("<path d=\"M-40 10Q-38 52 0 56Q38 52 40 10Q30 40 %.1f 40Q-30 40 -40 10Z\" fill=\"%s\" "
                 "opacity=\"0.28\"/>",
                 dx, hex(shade(l.hair, 0.6f)).c_str());
    case Beard::Full:
    case Beard::Grey: {
        // Grey has a colour of its own because its wearer's hair colour is that of a beanie.
        uint32_t c = l.beard == Beard::Grey ? 0x8A8680 : l.hair;
        return f("<path d=\"M-41 6Q-42 62 0 70Q42 62 41 6Q34 26 %.1f 24Q14 40 %.1f 38Q-14 40 %.1f 24Q-34 26 -41 "
                 "6Z\" fill=\"%s\"/>",
                 dx + 16, dx, dx - 16, hex(c).c_str()) +
               f("<path d=\"M%.1f 36Q%.1f 44 %.1f 36\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\"/>", dx - 8, dx,
                 dx + 8, hex(shade(l.skin, 0.5f)).c_str());
    }
    case Beard::Moustache:
        // Lightened by 1.6, so that a moustache on very dark hair still shows some shape.
        return f("<path d=\"M%.1f 25Q%.1f 19 %.1f 25Q%.1f 29 %.1f 27Q%.1f 29 %.1f 25Z\" fill=\"%s\"/>", dx - 15, dx,
                 dx + 15, dx + 7, dx, dx - 7, dx - 15, hex(shade(l.hair, 1.6f)).c_str());
    case Beard::Thin:
        return f("<path d=\"M%.1f 26Q%.1f 22 %.1f 26\" stroke=\"%s\" stroke-width=\"2.5\" fill=\"none\"/>", dx - 14,
                 dx, dx + 14, hex(l.hair).c_str());
    }
    return "";
}

std::string glasses(float turn) {
    // The lenses are 24 wide and centred 17 to each side, where the eyes are when the head faces
    // us; both slide with the turn.
    float dx = turn * 10;
    return f("<g fill=\"#ffffff\" fill-opacity=\"0.12\" stroke=\"#1a1a1a\" stroke-width=\"2.5\"><rect x=\"%.1f\" "
             "y=\"-9\" width=\"24\" height=\"17\" rx=\"5\"/><rect x=\"%.1f\" y=\"-9\" width=\"24\" height=\"17\" "
             "rx=\"5\"/><path d=\"M%.1f -2H%.1f\"/></g>",
             dx - 29, dx + 5, dx - 5, dx + 5);
}

std::string head(svg::Doc& d, const Look& l, const FigureDef& s, const Pose& p, float turn) {
    std::string out;
    std::string skin = d.radial(-14, -18, 70, {{0, shade(l.skin, 1.12f)}, {0.7f, l.skin}, {1, shade(l.skin, 0.72f)}});
    // From behind the long hair must cover the neck and back, so it is drawn again here, over the
    // torso.
    if (s.back) out += hairBack(l);
    // Ears, head and a soft shade under the hair line.
    for (int side : {-1, 1})
        out += f("<ellipse cx=\"%.1f\" cy=\"4\" rx=\"8\" ry=\"13\" fill=\"%s\"/>", side * 42.0f - turn * 4,
                 hex(shade(l.skin, 0.88f)).c_str());
    // Covers the inner half of the ears, which were drawn just before it.
    out += f("<ellipse cx=\"0\" cy=\"0\" rx=\"42\" ry=\"51\" fill=\"%s\"/>", skin.c_str());
    if (!s.back) {
        // The beard goes under the face, so that the mouth stays visible on top of it.
        out += beard(l, turn);
        out += face(l, s.expression, turn, p.closedEyes || s.expression == "asleep", p.lookY);
        if (l.glasses || s.goggles) out += glasses(turn);
        // Drawn after the face, so the dark lenses hide the eyes while the brows, higher up, still
        // show the expression.
        if (s.sunglasses)
            out += f("<g fill=\"#101014\"><rect x=\"%.1f\" y=\"-10\" width=\"26\" height=\"17\" rx=\"6\"/><rect "
                     "x=\"%.1f\" y=\"-10\" width=\"26\" height=\"17\" rx=\"6\"/></g><path d=\"M%.1f -4H%.1f\" "
                     "stroke=\"#101014\" stroke-width=\"3\"/>",
                     turn * 10 - 30, turn * 10 + 4, turn * 10 - 4, turn * 10 + 4);
    }
    // Last, so that a fringe, a beanie or a cap falls over the forehead and whatever was drawn
    // there.
    out += hairFront(d, l, s.back);
    return out;
}

} // namespace

// The names come from the map, so they are in alphabetical order and a new row in looks() appears
// here by itself. The poses below work the same way.
const std::vector<std::string>& figurePeople() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (const auto& [k, l] : looks()) out.push_back(k);
        return out;
    }();
    return v;
}
const std::vector<std::string>& figurePoses() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (const auto& [k, p] : poses()) out.push_back(k);
        return out;
    }();
    return v;
}
const std::vector<std::string>& figureExpressions() {
    // Written out by hand, unlike the two lists above, so it has to be kept in step with the keys
    // of faces().
    static const std::vector<std::string> v = {"neutral", "smiling", "worried", "angry", "shocked", "hurt", "asleep"};
    return v;
}
// Uses the same lookup as drawFigure(), so a name that passes here is one that gets drawn.
bool isFigurePerson(const std::string& who) { return looks().count(personKey(who)) > 0; }
// "none" counts as a seat, being a row of its own.
bool isFigureSeat(const std::string& seat) { return seats().count(seat) > 0; }
bool isFigurePose(const std::string& pose) { return poses().count(pose) > 0; }
bool isFigureExpression(const std::string& e) { return faces().count(e) > 0; }

FigureDef figureAt(const std::string& who, const std::string& pose, const std::string& expression, float x, float y,
                    float scale) {
    // The local f hides svg::f inside this function. Fields not set here, such as facing, seat and
    // holding, keep the defaults of FigureDef.
    FigureDef f;
    f.who = who;
    f.pose = pose;
    f.expression = expression;
    f.x = x;
    f.y = y;
    f.scale = scale;
    return f;
}

namespace {

// The arms in front of the body, each with a shirt cuff and its hand, and Kyler's watch.
std::string frontArms(svg::Doc& d, const Look& l, const Pose& p, float shx, const std::string& sleeve) {
    std::string out;
    for (const Limb* a : {&p.armA, &p.armB}) {
        float x0 = a == &p.armA ? -shx : shx;
        out += limb(x0, 112, *a, 42, 36, sleeve);
        // A cuff of the shirt at the wrist, then the hand.
        float ux = a->hx - a->ex, uy = a->hy - a->ey, len = std::hypot(ux, uy);
        if (len > 1)
            out += f("<path d=\"M%.1f %.1fL%.1f %.1f\" stroke=\"%s\" stroke-width=\"30\" fill=\"none\"/>",
                     a->hx - ux / len * 22, a->hy - uy / len * 22, a->hx - ux / len * 14, a->hy - uy / len * 14,
                     hex(shade(l.under, 0.95f)).c_str());
        out += hand(d, a->hx, a->hy, l);
    }
    if (l.extra && l.hairStyle == Hair::Swept) // Kyler's flashy gold watch
        out += f("<rect x=\"%.1f\" y=\"%.1f\" width=\"16\" height=\"10\" rx=\"3\" fill=\"%s\"/>", p.armA.hx - 8,
                 p.armA.hy - 24, hex(l.extra).c_str());
    return out;
}

// The thing in the figure's hands, scaled to the hand and never mirrored, and the hand over it.
std::string heldThing(svg::Doc& d, const Look& l, const Pose& p, const std::string& holding, float flip) {
    std::string out;
    // For "holding" the hands are at (-34, 252) and (34, 252), so the item's origin is (0, 244).
    // One-handed poses use hand B, 6 above its centre.
    float hx = p.holdBoth ? (p.armA.hx + p.armB.hx) / 2 : p.armB.hx;
    float hy = p.holdBoth ? (p.armA.hy + p.armB.hy) / 2 - 8 : p.armB.hy - 6;
    // Props are drawn at the size they have standing in a scene; this brings them down or up to
    // the hand. A prop that is not listed keeps its size.
    static const std::map<std::string, float> holdScale = {
        {"folder", 0.45f}, {"papers", 0.6f}, {"pda", 0.55f}, {"bikePhoto", 0.75f}, {"manual", 0.8f},
        {"clipboard", 0.85f}, {"remote", 1.5f}, {"newspaper", 0.9f}, {"umbrella", 0.9f}, {"flowers", 0.8f},
        {"photo", 0.5f}, {"card", 0.3f}, {"laptop", 0.4f}, {"pastries", 1.2f}};
    auto hs = holdScale.find(holding);
    std::string item = svg::f("<g transform=\"scale(%.2f)\">", hs == holdScale.end() ? 1.0f : hs->second) +
                       propSvg(d, holding, "") + "</g>";
    // Held things are drawn the right way round even on a mirrored figure.
    out += f("<g transform=\"translate(%.1f %.1f) scale(%.1f 1)\">", hx, hy, flip) + item + "</g>";
    // The item has covered the hand drawn with the arm, so a second hand goes over it and seems to
    // grip it. An item between both hands simply lies in front of them.
    if (!p.holdBoth) out += hand(d, p.armB.hx, p.armB.hy + 4, l);
    return out;
}

} // namespace

void drawFigure(svg::Doc& d, const FigureDef& s) {
    auto li = looks().find(personKey(s.who));
    auto pi = poses().find(s.pose);
    // An unknown person draws nothing at all, while an unknown pose or seat falls back to a plain
    // one.
    if (li == looks().end()) return;
    // A copy, because taking the jacket off changes it and the table must stay as it is for the
    // next figure.
    Look l = li->second;
    if (s.jacketOff) { // the shirt all over, no lapels, no jacket's cloth pattern
        l.top = l.under;
        l.lapels = false;
        l.pattern = 0;
    }
    const Pose& p = pi == poses().end() ? poses().at("standing") : pi->second;
    float flip = s.facing < 0 ? -1.0f : 1.0f;
    // The features are always shifted to the right; for a figure facing left the mirroring in flip
    // carries them to the left.
    float turn = s.facing == 0 ? 0.0f : 0.55f;
    // The head's centre is the fixed point, so a small person's feet end higher up: at scale 1 a
    // foot at 632 is 632 below the anchor for Tamsel and about 392 for the first pupil at 0.62.
    float k = s.scale * l.height;
    // The turn is applied before the mirroring, so its sign is flipped to keep the same direction
    // on the page. A lying figure facing left turns its foot from (0, 632) to (-632, 0), and the
    // mirror brings it back to (632, 0).
    std::string out = f("<g transform=\"translate(%.1f %.1f) scale(%.3f %.3f) rotate(%.1f)\">", s.x, s.y, k * flip, k,
                        p.rotate * flip);
    // A soft contact shadow under standing figures.
    if (p.legs && p.rotate == 0)
        out += f("<ellipse cx=\"0\" cy=\"%.0f\" rx=\"%.0f\" ry=\"22\" fill=\"#000000\" opacity=\"0.3\" filter=\"%s\"/>",
                 std::max(p.legA.hy, p.legB.hy) + 30, 120 * l.build, d.blur(8).c_str());
    // Looked up for each figure, but without effect unless the pose is seated.
    const SeatLook seat = seatOf(s);
    if (p.seated) out += seatBack(seat);
    // Legs go under the torso, whose hem then hides the hips.
    if (p.legs) out += legs(d, l, p, seat);
    // Taken from the top's colour after the jacket was dealt with, so shirt sleeves match the
    // shirt.
    std::string sleeve = d.linear(-90, 0, 90, 40, {{0, shade(l.top, 1.18f)}, {1, shade(l.top, 0.65f)}});
    const float shx = 72 * l.build;
    if (p.armsBehind)
        for (const Limb* a : {&p.armA, &p.armB}) out += limb(a == &p.armA ? -shx : shx, 112, *a, 42, 36, sleeve);
    // Hair that falls behind the shoulders goes under the body.
    out += f("<g transform=\"translate(0 %.1f) rotate(%.1f)\">", p.headDrop, p.headTilt) + hairBack(l) + "</g>";
    out += torso(d, l, p, s.back);
    // The seat's arms cover the sides of the body but are themselves covered by the figure's arms,
    // which come later and so rest on them.
    if (p.seated) out += seatArms(seat);
    // The neck overlaps both the torso's top edge and the head, and does not tilt, so no gap opens
    // when the head drops.
    out += f("<path d=\"M-20 36V76Q0 88 20 76V36Z\" fill=\"%s\"/>", hex(shade(l.skin, 0.8f)).c_str());
    // The same shift and tilt as for the back hair above; if they differed, the hair would come
    // away from a drooping head.
    out += f("<g transform=\"translate(0 %.1f) rotate(%.1f)\">", p.headDrop, p.headTilt) + head(d, l, s, p, turn) +
           "</g>";
    if (!p.armsBehind) out += frontArms(d, l, p, shx, sleeve);
    if (!s.holding.empty()) out += heldThing(d, l, p, s.holding, flip);
    out += "</g>";
    // The gradients and clips are already in the document; the body follows in one piece, so
    // figures overlap in the order in which they are drawn.
    d << out;
}

} // namespace assetgen
