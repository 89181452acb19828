#include "tools/assetgen/art/pictures/Pictures.h"

#include <algorithm>
#include <functional>

#include "tools/assetgen/art/pictures/FindArt.h"
#include "tools/assetgen/art/pictures/MenuMapPictures.h"
#include "tools/assetgen/art/pictures/PictureDef.h"
#include "tools/assetgen/art/scenery/Scenery.h"
#include "tools/assetgen/art/pictures/ViewScenes.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {

uint64_t seedOf(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
    return h;
}

void calmBottom(Canvas& c, float from = 400) {
    c.fill({0, int(from), 1280, 720}, [](float, float) { return -1.0f; }, [&](float, float y) {
        float t = std::clamp((y - from) / (720 - from), 0.0f, 1.0f);
        return rgb(0x000000, 0.2f + 0.55f * t);
    });
}

std::string stemOf(const std::string& file) {
    auto slash = file.rfind('/');
    std::string s = file.substr(slash == std::string::npos ? 0 : slash + 1);
    return s.substr(0, s.rfind('.'));
}

// "KylerOfficeSmile" -> "Kyler Office Smile", so a picture without a description still explains itself.
std::string spacedWords(const std::string& stem) {
    std::string out;
    for (size_t i = 0; i < stem.size(); ++i) {
        char ch = stem[i];
        if (ch == '_') ch = ' ';
        if (i > 0 && std::isupper(static_cast<unsigned char>(ch)) && std::islower(static_cast<unsigned char>(stem[i - 1])))
            out += ' ';
        out += ch;
    }
    return out;
}

void figures(Canvas& c, const std::vector<std::string>& people, float headY, float scale) {
    size_t n = std::min<size_t>(people.size(), 4);
    for (size_t i = 0; i < n; ++i) {
        float x = 1280.0f * (i + 1) / (n + 1);
        paintFigure(c, people[i], x, headY, scale, true);
    }
}

} // namespace

namespace {
// The place, its people and props, without the caption and the darkened bottom.
Canvas composeScene(const std::string& file, const std::string& shows) {
    Canvas c(1280, 720, rgb(0x000000));
    SceneStyle style = styleFor(file, shows);
    if (style.setting == Setting::Black) return c;
    Rng rng(seedOf(file));
    std::string k = lower(file + " " + shows);
    paintSetting(c, style, rng, k);
    auto people = peopleIn(shows.empty() ? spacedWords(stemOf(file)) : shows);
    float scale = people.size() > 2 ? 1.15f : 1.4f;
    figures(c, people, 210, scale);
    if (has(k, "phone")) {
        c.fillRoundRect(1060, 250, 60, 110, 10, rgb(0x101418));
        c.fillRoundRect(1066, 258, 48, 90, 6, rgb(0x2FD6F5, 0.7f));
    }
    if (has(k, "pda")) {
        c.fillRoundRect(160, 250, 150, 100, 10, rgb(0x101418));
        c.fillRoundRect(168, 258, 134, 84, 6, rgb(0x2FD6F5, 0.6f));
    }
    return c;
}
} // namespace

Canvas drawChapterPicture(const std::string& file, const std::string& shows) {
    if (styleFor(file, shows).setting == Setting::Black) return Canvas(1280, 720, rgb(0x000000));
    Canvas c = composeScene(file, shows);
    calmBottom(c);
    return c;
}

bool drawChapterPicture(const nlohmann::json& entry, Canvas& out, std::vector<std::string>& problems,
                        std::string& error) {
    if (hasPictureDef(entry)) return drawPictureDef(readPictureDef(entry, problems), out, error);
    std::string file = entry.is_object() ? entry.value("file", "") : "";
    std::string shows = entry.is_object() && entry.contains("shows") && entry["shows"].is_string()
                            ? entry["shows"].get<std::string>()
                            : "";
    out = drawChapterPicture(file, shows);
    return true;
}

namespace {

// What the view shows behind its hot spots: the vector place of the search, or an illustrated setting.
void viewBackground(Canvas& c, const std::string& file, const std::vector<HotSpot>& spots) {
    std::string error;
    if (auto scene = viewScene(file)) {
        // The sequences' targets pop up at lane one and lane two: those views show the range, not a room.
        if (auto lane = rangePlace(file)) scene->place.place = *lane;
        // What a hot spot draws itself (the ladder, a door) is not drawn a second time as a prop.
        std::erase_if(scene->props, [&](const auto& p) {
            return std::any_of(spots.begin(), spots.end(), [&](const HotSpot& s) { return s.art == p.kind; });
        });
        if (!drawPictureDef(*scene, c, error, false)) c = Canvas(1280, 720, rgb(0x000000));
    } else {
        SceneStyle style = styleFor(file, "");
        if (auto place = viewSetting(file)) style.setting = *place;
        Rng rng(seedOf(file));
        std::string k = lower(file);
        paintSetting(c, style, rng, k);
        if (has(k, "tamselreading")) paintFigure(c, "tamsel", 1080, 240, 1.2f, false);
    }
}

// The label under a hot spot that draws its own thing (a door, a ladder, a way on or back).
void findArtLabel(Canvas& c, const HotSpot& s) {
    float w = s.x1 - s.x0, h = s.y1 - s.y0, cx = (s.x0 + s.x1) / 2, cy = (s.y0 + s.y1) / 2;
    // A way back is a small sign in the area's lower left corner: its label goes under the sign.
    const bool back = s.art == "arrowBack" || s.art == "closeUpBack";
    // A way on is an arrow in the middle of its area: its label goes just under the arrow.
    const bool way = !back && s.art.rfind("arrow", 0) == 0;
    const float arrowBottom = cy + std::min(std::min(w, h) * 0.55f, 90.0f) * 0.5f + 6;
    const float lx = back ? s.x0 + 47 : cx;
    const float ly = std::min(back ? s.y1 - 6 : way ? arrowBottom : s.y1 + 2, 698.0f);
    const std::string label = s.label.empty() && s.kind == HotSpot::Exit ? "EXIT" : s.label;
    if (!label.empty())
        drawLabel(c, lx - 90, ly, 180, 20, label,
                  TextStyle{14, Face::SansBold, s.kind == HotSpot::Exit ? palette::green : palette::white}, 1);
}

// A hot spot with nothing of its own to draw, marked by its kind: a find, a path or an exit.
void markedSpot(Canvas& c, const HotSpot& s) {
    float w = s.x1 - s.x0, h = s.y1 - s.y0, cx = (s.x0 + s.x1) / 2, cy = (s.y0 + s.y1) / 2;
    Rgba col = s.kind == HotSpot::Find ? palette::cyan : s.kind == HotSpot::Exit ? palette::green : palette::amber;
    c.fillRoundRect(s.x0, s.y0, w, h, std::min(w, h) * 0.2f, withAlpha(col, 0.12f));
    c.strokeRoundRect(s.x0, s.y0, w, h, std::min(w, h) * 0.2f, 2, withAlpha(col, 0.55f));
    float m = std::min(w, h);
    if (s.kind == HotSpot::Find) {
        c.glow(cx, cy, m * 0.6f, withAlpha(col, 0.35f));
        drawMagnifier(c, cx, cy, std::min(m * 0.6f, 60.0f), withAlpha(palette::white, 0.8f), 3);
    } else if (s.kind == HotSpot::Path) {
        float a = std::min(m * 0.35f, 40.0f);
        c.line(cx - a, cy + a * 0.4f, cx, cy - a * 0.4f, 5, withAlpha(palette::white, 0.75f));
        c.line(cx + a, cy + a * 0.4f, cx, cy - a * 0.4f, 5, withAlpha(palette::white, 0.75f));
    } else {
        drawLabel(c, s.x0, s.y0, w, h, "EXIT", TextStyle{22, Face::SansBold, withAlpha(palette::white, 0.9f)});
    }
    if (!s.label.empty())
        drawLabel(c, cx - 90, s.y1 + 2, 180, 20, s.label, TextStyle{14, Face::SansBold, palette::white}, 1);
}

} // namespace

Canvas drawInvestigationView(const std::string& file, const std::vector<HotSpot>& spots, int without) {
    Canvas c(1280, 720, rgb(0x000000));
    viewBackground(c, file, spots);
    drawCloseUp(c, file);
    for (size_t i = 0; i < spots.size(); ++i) {
        const HotSpot& s = spots[i];
        if (s.x1 - s.x0 <= 0 || s.y1 - s.y0 <= 0 || int(i) == without) continue;
        if (drawFindArt(c, s.art, s.x0, s.y0, s.x1, s.y1)) findArtLabel(c, s);
        else markedSpot(c, s);
    }
    return c;
}

Box takenPatchBox(const Canvas& view, const Canvas& taken, const HotSpot& spot) {
    Box area{int(std::floor(spot.x0)), int(std::floor(spot.y0)), int(std::ceil(spot.x1)), int(std::ceil(spot.y1))};
    int growX = 0, growY = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            Rgba a = view.get(x, y), b = taken.get(x, y);
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1.0f / 255) continue;
            growX = std::max({growX, area.x0 - x, x + 1 - area.x1});
            growY = std::max({growY, area.y0 - y, y + 1 - area.y1});
        }
    // Kept inside the picture on both sides alike, so the centre stays the area's.
    growX = std::min({growX, area.x0, view.width() - area.x1});
    growY = std::min({growY, area.y0, view.height() - area.y1});
    return {area.x0 - growX, area.y0 - growY, area.x1 + growX, area.y1 + growY};
}

namespace {

Canvas supportPage() {
    Canvas c(1280, 720, rgb(0x0B1A2E));
    c.verticalGradient(0, 0, 1280, 720, rgb(0x0E2240), rgb(0x050B16));
    c.fillRoundRect(190, 70, 900, 580, 20, rgb(0x050B16, 0.85f));
    c.strokeRoundRect(190, 70, 900, 580, 20, 3, palette::cyan);
    drawText(c, 240, 100, "Support", TextStyle{44, Face::SansBold, palette::cyan});
    const char* lines[] = {
        "Agent Tamsel works two cases over one week of game time.",
        "Touch a person on the PDA to interview or search them.",
        "Hold an answer for one second to choose it.",
        "Touch the pause icon, or tap once the text is shown, to pause.",
        "Searches cost game time; pressing START again speeds them up",
        "but heats the system: too much heat fails the search.",
        "Late at night the agent must sleep.",
    };
    float y = 190;
    for (const char* l : lines) {
        c.fillCircle(252, y + 14, 5, palette::amber);
        drawText(c, 270, y, l, TextStyle{24, Face::Sans, palette::white});
        y += 50;
    }
    drawText(c, 240, 590, "Tap anywhere to return", TextStyle{22, Face::SansBold, palette::amber});
    return c;
}

Canvas highlightBar() {
    Canvas c(1120, 44);
    c.fill({0, 0, 1120, 44}, sdRoundRect(1, 1, 1118, 42, 21), [](float x, float y) {
        float t = x / 1120;
        Rgba col = mix(rgb(0xFFFFFF), palette::amber, std::min(1.0f, t * 1.6f));
        float edge = 1.0f - std::pow(std::fabs(y - 22) / 22, 3.0f);
        return withAlpha(col, 0.65f + 0.35f * edge);
    }, 2.0f);
    return c;
}

Canvas pdaFrame() {
    Canvas c(1280, 720);
    Rgba body = rgb(0x0A1322), edge = palette::cyan;
    auto hole = sdRoundRect(128, 10, 1024, 700, 28);
    c.fill({0, 0, 1280, 720}, [&](float x, float y) { return -hole(x, y); }, [&](float x, float y) {
        return mix(rgb(0x14243C), body, std::clamp(std::fabs(x - 640) / 640, 0.0f, 1.0f) + y * 0.0f);
    });
    c.fill({0, 0, 1280, 720}, [&](float x, float y) { return std::fabs(hole(x, y) + 1.5f) - 1.5f; }, edge);
    for (int i = 0; i < 3; ++i) c.fillCircle(64, 300 + i * 40, 6, i == 0 ? palette::green : withAlpha(edge, 0.5f));
    c.fillRoundRect(1192, 280, 48, 160, 20, rgb(0x050B16));
    c.strokeRoundRect(1192, 280, 48, 160, 20, 2, withAlpha(edge, 0.6f));
    drawText(c, 30, 640, "FBI", TextStyle{30, Face::SansBold, withAlpha(edge, 0.7f)});
    return c;
}

Canvas particles() {
    Canvas c(256, 256);
    Rng r(99);
    for (int i = 0; i < 70; ++i) {
        float x = 10 + 236 * r.uniform(), y = 10 + 236 * r.uniform(), rad = 1 + 3.5f * r.uniform();
        c.glow(x, y, rad * 2.5f, rgb(0xF0E8D8, 0.3f + 0.5f * r.uniform()));
    }
    return c;
}

Canvas unlockFlare() {
    Canvas c(512, 512);
    c.glow(256, 256, 250, rgb(0xFFD27A, 0.8f));
    c.glow(256, 256, 120, rgb(0xFFFFFF, 0.9f));
    for (int i = 0; i < 12; ++i) {
        float a = i * 30 * 3.14159f / 180;
        c.line(256, 256, 256 + 240 * std::cos(a), 256 + 240 * std::sin(a), 4, rgb(0xFFE0A0, 0.35f));
    }
    return c;
}

Canvas popupMotorcycle() {
    Canvas c(620, 180);
    c.verticalGradient(0, 0, 620, 180, rgb(0x14284A), rgb(0x050B16));
    Rgba bike = rgb(0xFFB547);
    c.ring(220, 120, 40, 10, bike);
    c.ring(420, 120, 40, 10, bike);
    c.fillPolygon({{240, 110}, {300, 70}, {380, 70}, {410, 110}, {330, 120}}, bike);
    c.line(380, 70, 420, 120, 8, bike);
    c.line(300, 70, 270, 45, 6, bike);
    c.line(400, 60, 440, 40, 6, bike);
    drawText(c, 20, 12, "RESEARCH: MOTORCYCLES", TextStyle{18, Face::SansBold, palette::cyan});
    return c;
}

Canvas popupHollyHouse() {
    Canvas c(620, 180);
    c.verticalGradient(0, 0, 620, 120, rgb(0x8AC0E0), rgb(0xD8ECF4));
    c.verticalGradient(0, 120, 620, 60, rgb(0x2A7090), rgb(0x1A4A60));
    c.fillRect(240, 60, 180, 80, rgb(0xE8E0D0));
    c.fillPolygon({{225, 62}, {330, 20}, {435, 62}}, rgb(0x7A4A3A));
    c.fillRect(270, 85, 36, 30, rgb(0x3A6A8A));
    c.fillRect(350, 95, 34, 45, rgb(0x5A3A2A));
    drawText(c, 20, 12, "RESEARCH: TEACHING", TextStyle{18, Face::SansBold, rgb(0x14284A)});
    return c;
}

// The shooting backgrounds are drawn as their places with vector people; the targets keep the places the
// shooting files give them (the wires at x 303, 620 and 997, Wally's head at 562 x 150, the goon at 160 x 170).
Canvas vectorBase(const PictureDef& def, const char* fallback) {
    Canvas c;
    std::string error;
    if (!drawPictureDef(def, c, error, false)) c = composeScene(fallback, "");
    return c;
}

// The hotel stand-off: three wires rigged from a ceiling pipe to the barrels, where the shots must land.
Canvas wallBarrels() {
    PictureDef def;
    def.place = {"hotelSuite", "night", "clear"};
    Canvas c = vectorBase(def, "Hotel/WallBarrels.jpg");
    c.fill({0, 0, 1280, 720}, [](float, float) { return -1.0f; }, rgb(0x000000, 0.2f));
    c.fillRect(0, 200, 1280, 20, rgb(0x5A5A60));
    const float wires[3][4] = {{289, 262, 318, 322}, {603, 235, 637, 301}, {980, 245, 1014, 315}};
    for (const auto& w : wires) {
        float cx = (w[0] + w[2]) / 2;
        c.line(cx, 215, cx, 430, 5, rgb(0xE5484D));
        c.glow(cx, (w[1] + w[3]) / 2, 36, rgb(0xFFB547, 0.4f));
        c.fillRoundRect(cx - 50, 430, 100, 150, 14, rgb(0x3A6A3A));
        c.fillRect(cx - 50, 470, 100, 8, rgb(0x2A4A2A));
        c.fillRect(cx - 50, 530, 100, 8, rgb(0x2A4A2A));
    }
    return c;
}

// Pier 70: Wally hides behind Holly, tied to her chair; only a sliver of his head shows above hers.
Canvas wallyShoot() {
    PictureDef def;
    def.place = {"pierWarehouse", "night", "clear"};
    FigureDef wally = figureAt("wally", "gunUp", "angry", 562, 150, 0.9f);
    wally.holding = "gun";
    def.people = {wally, figureAt("holly", "tied", "shocked", 560, 262, 1.2f)};
    PropPlacement lamp;
    lamp.kind = "workLamp";
    lamp.x = 860;
    lamp.y = 300;
    lamp.behind = true;
    def.props = {lamp};
    return vectorBase(def, "Warehouse/WallyShootBG.jpg");
}

// The back of the pier warehouse: the goon with his shotgun among the fuel barrels.
Canvas barrelShoot() {
    PictureDef def;
    def.place = {"pierWarehouse", "night", "clear"};
    FigureDef goon = figureAt("goon", "aim", "angry", 160, 170, 0.9f);
    goon.holding = "shotgun";
    goon.facing = 1;
    PropPlacement barrels;
    barrels.kind = "fuelBarrel";
    barrels.x = 330;
    barrels.y = 500;
    // The barrel right in front of him is the one a careless shot would hole (176..220 x 440..510).
    PropPlacement near = barrels;
    near.x = 198;
    near.y = 475;
    near.scale = 0.45f;
    def.people = {goon};
    def.props = {barrels, near};
    return vectorBase(def, "WallyWarehouse/BarrelShoot.jpg");
}

} // namespace

const std::vector<FixedPicture>& fixedPictures() {
    static const std::vector<FixedPicture> t = {
        {"UI/KindleStartUpBG.jpg", drawTitlePicture},
        {"UI/Support.jpg", supportPage},
        {"UI/BDSelect.png", highlightBar},
        {"PDAMooreData/Frame.png", pdaFrame},
        {"FXImages/Particles.png", particles},
        {"GotoImages/unLockFlare.png", unlockFlare},
        {"GotoImages/MooreMotorcycle.png", popupMotorcycle},
        {"GotoImages/HollyHouse.png", popupHollyHouse},
        {"Map/Map1.jpg", [] { return drawCityMapPicture(false); }},
        // Both maps by day: the map screen shades them itself after dark.
        {"Map/Map2.jpg", [] { return drawCityMapPicture(false); }},
        {"Hotel/WallBarrels.jpg", wallBarrels},
        {"Warehouse/WallyShootBG.jpg", wallyShoot},
        {"WallyWarehouse/BarrelShoot.jpg", barrelShoot},
    };
    return t;
}

} // namespace assetgen
