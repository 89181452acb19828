/*
 * Turns one JSON entry into a picture in two steps: reading it into a plain description, then
 * painting that description as SVG onto a canvas. An unknown name, or a number or text of the
 * wrong type, adds a message to the caller's list, and reading goes on with a default, with the
 * name as given, or without that person or prop. The list is not cleared here, so messages pile up
 * across calls. The drawing step knows nothing of JSON, so Pictures.cpp also gives it descriptions
 * built in code.
 */
#include "tools/assetgen/art/pictures/PictureDef.h"

#include <algorithm>
#include <optional>

#include "tools/assetgen/art/props/Props.h"
#include "tools/assetgen/svg/SvgRender.h"

namespace assetgen {

namespace {

// A missing key gives the fallback silently; a value of another type, such as null or a number in
// quotes, gives it with a message.
float number(const nlohmann::json& j, const char* key, float fallback, std::vector<std::string>& problems,
             const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
        problems.push_back(where + ": \"" + key + "\" is not a number");
        return fallback;
    }
    return it->get<float>();
}

// Works like number(): only a present value of the wrong type is reported. An empty string counts
// as text and is returned as it is.
std::string word(const nlohmann::json& j, const char* key, const std::string& fallback,
                 std::vector<std::string>& problems, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) {
        problems.push_back(where + ": \"" + key + "\" is not a text");
        return fallback;
    }
    return it->get<std::string>();
}

// Where a head sits by default: lower for the seated, on the floor for the lying.
float defaultHeadY(const std::string& pose) {
    if (pose == "lying" || pose == "lyingHurt") return 560;
    if (pose == "asleep") return 420;
    if (pose == "kneeling" || pose == "crouching" || pose == "kneelingHandsUp") return 330;
    // The rfind at position 0 tests for a prefix, so a pose whose name begins with seated lands
    // here without being listed.
    if (pose.rfind("seated", 0) == 0 || pose == "tied" || pose == "slumped" || pose == "headDown" ||
        pose == "typing" || pose == "driving" || pose == "rowing")
        return 300;
    return 250;
}

} // namespace

// contains() must come before the lookup, because [] on a const object needs the key to exist. The
// name itself is not checked: an unknown place still counts as a description, and readPictureDef()
// reports it.
bool hasPictureDef(const nlohmann::json& entry) {
    return entry.is_object() && entry.contains("place") && entry["place"].is_string();
}

namespace {

// One person of the picture, or nothing (with the problem noted) when it cannot be drawn.
std::optional<FigureDef> readPerson(const nlohmann::json& j, std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back("a person is not an object");
        return std::nullopt;
    }
    FigureDef f;
    // The name is read first because the later messages quote it. Of the names checked below, only
    // an unknown person drops the figure; an unknown pose, expression, seat or held prop is
    // reported and kept as given.
    f.who = word(j, "who", "", problems, "person");
    std::string where = "person \"" + f.who + "\"";
    if (!isFigurePerson(f.who)) {
        problems.push_back(where + " unknown");
        return std::nullopt;
    }
    f.pose = word(j, "pose", "standing", problems, where);
    if (!isFigurePose(f.pose)) problems.push_back(where + ": pose \"" + f.pose + "\" unknown");
    f.expression = word(j, "expression", "neutral", problems, where);
    if (!isFigureExpression(f.expression))
        problems.push_back(where + ": expression \"" + f.expression + "\" unknown");
    f.x = number(j, "x", 640, problems, where);
    // The pose must be known by now, since it decides the default height: lying gives 560,
    // standing 250.
    f.y = number(j, "y", defaultHeadY(f.pose), problems, where);
    f.scale = number(j, "scale", 1, problems, where);
    std::string facing = word(j, "facing", "front", problems, where);
    f.facing = facing == "left" ? -1 : facing == "right" ? 1 : 0;
    if (facing != "left" && facing != "right" && facing != "front")
        problems.push_back(where + ": facing \"" + facing + "\" unknown");
    f.back = j.value("back", false) == true;
    f.sunglasses = j.value("sunglasses", false) == true;
    // The data's key is glasses, the field is goggles.
    f.goggles = j.value("glasses", false) == true;
    f.jacketOff = j.value("jacketOff", false) == true;
    f.seat = word(j, "seat", "chair", problems, where);
    if (!isFigureSeat(f.seat)) problems.push_back(where + ": seat \"" + f.seat + "\" unknown");
    // Takes the form #RRGGBB only: #7A4A3A becomes 0x7A4A3A. A missing key or a text of another
    // length leaves the figure's own default.
    if (std::string c = word(j, "seatColour", "", problems, where); c.size() == 7 && c[0] == '#')
        f.seatColour = uint32_t(std::strtoul(c.c_str() + 1, nullptr, 16));
    f.holding = word(j, "holding", "", problems, where);
    if (!f.holding.empty() && !isProp(f.holding))
        problems.push_back(where + ": holding \"" + f.holding + "\" unknown");
    return f;
}

// One prop of the picture, or nothing (with the problem noted) when it is not a known kind.
std::optional<PropPlacement> readProp(const nlohmann::json& j, std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back("a prop is not an object");
        return std::nullopt;
    }
    PropPlacement pp;
    pp.kind = word(j, "kind", "", problems, "prop");
    std::string where = "prop \"" + pp.kind + "\"";
    if (!isProp(pp.kind)) {
        problems.push_back(where + " unknown");
        return std::nullopt;
    }
    pp.x = number(j, "x", 640, problems, where);
    pp.y = number(j, "y", 360, problems, where);
    pp.scale = number(j, "scale", 1, problems, where);
    pp.rotate = number(j, "rotate", 0, problems, where);
    pp.text = word(j, "text", "", problems, where);
    pp.behind = j.value("behind", false) == true;
    return pp;
}

} // namespace

PictureDef readPictureDef(const nlohmann::json& e, std::vector<std::string>& problems) {
    PictureDef s;
    if (!e.is_object()) {
        problems.push_back("not an object");
        return s;
    }
    s.place.place = word(e, "place", "black", problems, "picture");
    if (!isPlace(s.place.place)) problems.push_back("place \"" + s.place.place + "\" unknown");
    s.place.time = word(e, "time", "day", problems, "picture");
    if (!isPlaceTime(s.place.time)) problems.push_back("time \"" + s.place.time + "\" unknown");
    s.place.weather = word(e, "weather", "clear", problems, "picture");
    if (!isPlaceWeather(s.place.weather)) problems.push_back("weather \"" + s.place.weather + "\" unknown");
    // A person that cannot be drawn costs only itself. The others keep their order, which is also
    // the order of painting, so a later person covers an earlier one.
    if (auto p = e.find("people"); p != e.end()) {
        if (!p->is_array()) problems.push_back("\"people\" is not a list");
        else
            for (const auto& j : *p)
                if (auto f = readPerson(j, problems)) s.people.push_back(*f);
    }
    // Who is heard but not seen is for the story checks; the picture only makes sure the list reads.
    if (auto h = e.find("heard"); h != e.end())
        if (!h->is_array() || std::any_of(h->begin(), h->end(), [](const nlohmann::json& v) { return !v.is_string(); }))
            problems.push_back("\"heard\" is not a list of names");
    if (auto p = e.find("props"); p != e.end()) {
        if (!p->is_array()) problems.push_back("\"props\" is not a list");
        else
            for (const auto& j : *p)
                if (auto pp = readProp(j, problems)) s.props.push_back(*pp);
    }
    return s;
}

bool drawPictureDef(const PictureDef& s, Canvas& out, std::string& error, bool calmBottom) {
    svg::Doc d;
    drawPlace(d, s.place);
    auto prop = [&](const PropPlacement& p) {
        // SVG applies these from right to left: the prop is scaled and turned about its own
        // origin, then moved to (x, y). Unturned, with scale 0.45 at x 198, a point 100 right of
        // the origin lands at 198 + 45 = 243.
        d << svg::f("<g transform=\"translate(%.1f %.1f) rotate(%.1f) scale(%.3f)\">", p.x, p.y, p.rotate, p.scale) +
                 propSvg(d, p.kind, p.text) + "</g>";
    };
    // Two passes over one list put the people between the props behind and those in front; the
    // atmosphere comes last and lies over all of them.
    for (const auto& p : s.props)
        if (p.behind) prop(p);
    for (const auto& f : s.people) drawFigure(d, f);
    for (const auto& p : s.props)
        if (!p.behind) prop(p);
    drawAtmosphere(d, s.place, calmBottom);
    // The canvas is replaced here, so callers may hand in an empty one. When drawSvg() fails they
    // get false and can paint something else, as vectorBase() in Pictures.cpp does.
    out = Canvas(1280, 720, rgb(0x000000));
    return drawSvg(out, d.document(1280, 720), error);
}

} // namespace assetgen
