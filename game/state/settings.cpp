/*
 * Turns the player's settings into JSON text and back, and hands them to the window and audio
 * code. One list of names, fields and limits drives both directions. Loading goes from file text
 * through a depth-limited parse to fromJson, which starts from the defaults and replaces only
 * members that fit, so a bad file or member costs no more than its own values. What went wrong is
 * gathered into one console line.
 */
#include "game/state/settings.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/io/Files.h"
#include "engine/media/Audio.h"

namespace tamsel {

namespace {

using nlohmann::json;

// Every setting with its name, in the file's order; one list serves writing and reading.
template <class S, class Visit>
void visitSettings(S& s, Visit&& v) {
    // The two numbers are the lowest and highest value accepted on reading. They count only for
    // whole-number settings; the true-or-false ones pass 0 and 1 merely to fit the visitor's
    // shape.
    v("musicVolume", s.musicVolume, 0, 100);
    v("voiceVolume", s.voiceVolume, 0, 100);
    v("effectsVolume", s.effectsVolume, 0, 100);
    v("fullScreen", s.fullScreen, 0, 1);
    v("windowWidth", s.windowWidth, 320, 7680);
    v("windowHeight", s.windowHeight, 180, 4320);
    v("tapToFinishLine", s.tapToFinishLine, 0, 1);
    v("keepSamePicture", s.keepSamePicture, 0, 1);
    v("tapToChooseAnswer", s.tapToChooseAnswer, 0, 1);
    v("showCaptions", s.showCaptions, 0, 1);
    v("showSubtitles", s.showSubtitles, 0, 1);
    v("holdHintShown", s.holdHintShown, 0, 1);
}

void note(std::string* problems, const std::string& what) {
    if (problems) *problems += (problems->empty() ? "" : "; ") + what;
}

} // namespace

json Settings::toJson() const {
    json o = json::object();
    visitSettings(*this, [&](const char* name, const auto& value, int, int) { o[name] = value; });
    return o;
}

Settings Settings::fromJson(const json& object, std::string* problems) {
    Settings s;
    if (!object.is_object()) {
        note(problems, "not a JSON object");
        return s;
    }
    visitSettings(s, [&](const char* name, auto& value, int low, int high) {
        auto it = object.find(name);
        if (it == object.end()) return;
        // The choice is made at compile time because the same lambda is built for bool and for
        // int, and clamp makes sense only for the second.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
            if (it->is_boolean()) value = it->template get<bool>();
            else note(problems, std::string("\"") + name + "\" is not true or false");
        } else {
            // An out-of-range number is pulled to the nearer limit without a note, so a
            // musicVolume of 150 becomes 100. Clamping before narrowing to int keeps 5000000000
            // from wrapping. A float such as 60.0 is refused.
            if (it->is_number_integer()) value = static_cast<int>(std::clamp<int64_t>(it->template get<int64_t>(), low, high));
            else note(problems, std::string("\"") + name + "\" is not a whole number");
        }
    });
    return s;
}

Settings Settings::load(const engine::DocumentsFolder& documents, engine::Console& console) {
    const auto text = documents.readText(kFileName);
    if (!text) return {};
    // Settings are flat: a depth cap of 2 refuses a hostile file before it can nest the parser deep.
    bool tooDeep = false;
    // The last argument turns exceptions off, so broken text gives a discarded value. Once set,
    // tooDeep stays set, and it is tested separately because a root rejected by the callback comes
    // back as null, not as discarded.
    json parsed = json::parse(*text, [&](int depth, json::parse_event_t, json&) { return !(tooDeep = tooDeep || depth > 2); }, false);
    if (tooDeep || parsed.is_discarded()) {
        console.print(std::string(kFileName) + ": not readable settings; using the defaults");
        return {};
    }
    std::string problems;
    Settings s = fromJson(parsed, &problems);
    if (!problems.empty()) console.print(std::string(kFileName) + ": " + problems + "; those keep their defaults");
    return s;
}

bool Settings::save(engine::DocumentsFolder& documents) const {
    return documents.commit({{kFileName, toJson().dump(1) + "\n"}});
}

void Settings::rememberWindow(const engine::WindowMode& mode) {
    fullScreen = mode.fullScreen;
    if (mode.fullScreen) return; // the size of a full screen is the screen's; the window keeps its own
    // These limits repeat the ones in visitSettings. Keep them equal, or a remembered size would
    // change when it is read back.
    windowWidth = std::clamp(mode.width, 320, 7680);
    windowHeight = std::clamp(mode.height, 180, 4320);
}

void Settings::applyVolumes(engine::Audio& audio) const {
    audio.setGroupVolume(engine::AudioGroup::Music, musicVolume);
    audio.setGroupVolume(engine::AudioGroup::Voices, voiceVolume);
    audio.setGroupVolume(engine::AudioGroup::Effects, effectsVolume);
}

} // namespace tamsel
