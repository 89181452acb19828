#include "tools/assetgen/sound/Voices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/assetgen/sound/Audio.h"
#include "tools/assetgen/Paths.h"

extern char** environ;

namespace assetgen {

namespace fs = std::filesystem;

// Speech at 22 kHz mono needs far less than music: the lowest Vorbis quality keeps a voice clear at about
// two thirds of the size.
constexpr float kVoiceQuality = 0.0f;

namespace {

std::string key(const std::string& speaker) {
    std::string k;
    for (char ch : speaker)
        if (std::isalnum(static_cast<unsigned char>(ch))) k += char(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}

// One voice per person; speed stays near 165 words a minute because the clip's length paces the game.
// Tamsel is never given a gender, so Tamsel's voice sits between: a pitch near 155 Hz with formants a tenth
// above a man's (the f2 variant pitched down). The narrator is Tamsel telling the story, a little slower.
// No two people share both accent and variant.
const std::map<std::string, VoiceDef>& voices() {
    static const std::map<std::string, VoiceDef> t = {
        {"tamsel", {"en-us+f2", 32, 165}},             {"narrator", {"en-us+f2", 28, 158}},
        {"kyler", {"en-us+m1", 38, 170}},              {"ramesh", {"en-gb-x-rp+m4", 55, 160}},
        {"moore", {"en-us+m7", 30, 155}},              {"holly", {"en-us+f3", 60, 165}},
        {"williams", {"en-us+m2", 35, 150}},           {"wally", {"en-gb-x-gbclan+m6", 45, 168}},
        {"mackay", {"en-gb-scotland+m3", 40, 150}},    {"ericevans", {"en-gb+m5", 48, 162}},
        {"jonathan", {"en-gb-x-gbcwmd+m1", 52, 170}},  {"helpdesk", {"en-us+f4", 62, 175}},
    };
    return t;
}

std::string ssml(const std::vector<std::string>& lines) {
    std::string s = "<speak>";
    bool first = true;
    for (const auto& line : lines) {
        if (!first) s += "<break time=\"450ms\"/>";
        first = false;
        for (char ch : line) {
            switch (ch) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            default: s += ch;
            }
        }
    }
    return s + "</speak>";
}

int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<PcmClip> speak(const VoiceJob& job) {
    VoiceDef v = voiceFor(job.speaker);
    fs::path text = job.out;
    text += ".say.txt";
    fs::path wav = job.out;
    wav += ".say.wav";
    {
        std::ofstream o(text);
        o << ssml(job.lines);
    }
    // The text goes in through a file, so nothing in it can be taken for an option.
    int rc = run({"espeak-ng", "-v", v.voice, "-s", std::to_string(v.speed), "-p", std::to_string(v.pitch), "-m",
                  "-f", text.string(), "-w", wav.string()});
    std::optional<PcmClip> clip;
    if (rc == 0) clip = readWav(wav);
    std::error_code ec;
    fs::remove(text, ec);
    fs::remove(wav, ec);
    if (clip && clip->samples.empty()) clip.reset();
    return clip;
}

PcmClip silence(double seconds, int rate) {
    PcmClip c;
    c.rate = rate;
    c.samples.assign(size_t(seconds * rate), 0.0f);
    return c;
}

void addChapterJobs(const fs::path& file, const fs::path& out, std::ostream& log, std::vector<VoiceJob>& jobs,
                    std::set<fs::path>& seen) {
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log << "voices: " << file.filename().string() << " is not a JSON object, skipped\n";
        return;
    }
    auto scenes = j.find("scenes");
    if (scenes == j.end() || !scenes->is_array()) {
        log << "voices: " << file.filename().string() << " has no scenes list, skipped\n";
        return;
    }
    for (const auto& scene : *scenes) {
        if (!scene.is_object()) continue;
        auto vf = scene.find("voiceFile");
        if (vf == scene.end() || !vf->is_string() || vf->get<std::string>().empty()) continue;
        std::string id = scene.contains("id") ? scene["id"].dump() : "?";
        auto path = confined(out, vf->get<std::string>());
        if (!path) {
            log << "voices: " << file.filename().string() << " scene " << id << ": voiceFile \""
                << vf->get<std::string>() << "\" leaves the resource folder, skipped\n";
            continue;
        }
        if (!seen.insert(*path).second) continue;
        VoiceJob job{*path, {}, "", file};
        for (const char* k : {"bodyTextA", "bodyTextB", "bodyTextC", "bodyTextD", "bodyTextE"}) {
            auto t = scene.find(k);
            if (t != scene.end() && t->is_string() && !t->get<std::string>().empty()) job.lines.push_back(*t);
        }
        if (scene.contains("speaker") && scene["speaker"].is_string()) job.speaker = scene["speaker"];
        jobs.push_back(std::move(job));
    }
}

// Vorbis rings past the peaks it was given, so an encoded clip is heard back and, while it still peaks
// above the ceiling, turned down by the excess and encoded again.
bool writeWithHeadroom(const fs::path& out, PcmClip& clip) {
    if (out.extension() != ".ogg") return writeSound(out, clip);
    for (int pass = 0; pass < 4; ++pass) {
        if (!writeOgg(out, clip, kVoiceQuality)) return false;
        auto heard = readOgg(out);
        if (!heard) return false;
        const float peak = peaks(*heard).peak;
        if (peak <= kVoiceCeiling) return true;
        const float k = 0.97f * kVoiceCeiling / peak;
        for (float& s : clip.samples) s *= k;
    }
    return true; // four passes have always been enough; the clip test over every voice says so if not
}

} // namespace

VoiceDef voiceFor(const std::string& speaker) {
    std::string k = key(speaker);
    if (k.empty()) k = "tamsel";
    auto it = voices().find(k);
    if (it != voices().end()) return it->second;
    // Someone without a voice of their own still sounds the same in every clip.
    size_t h = 0;
    for (char ch : k) h = h * 31 + size_t(ch);
    static const char* spare[] = {"en-us+m4", "en-gb+m6", "en-us+f5", "en-029+m1", "en-gb-x-gbclan+m3"};
    return {spare[h % 5], int(35 + h % 30), 165};
}

bool espeakAvailable() {
    static const bool ok = run({"espeak-ng", "--version"}) == 0;
    return ok;
}

double silentSeconds(const std::vector<std::string>& lines) {
    size_t chars = 0;
    for (const auto& l : lines) chars += l.size();
    return std::max(1.5, 0.07 * double(chars));
}

bool makeVoiceClip(const VoiceJob& job, bool useEspeak, std::string& error) {
    fs::create_directories(job.out.parent_path());
    std::optional<PcmClip> clip;
    if (useEspeak && !job.lines.empty()) clip = speak(job);
    if (!clip) clip = silence(silentSeconds(job.lines), 22050);
    // Every voice at the same spoken level, well above the music (see the mix in Audio.h), its peaks
    // rounded off below the ceiling.
    levelTo(*clip, kVoiceRmsDb, kVoicePeakLimit, kSpeechGateDb);
    // A short breath of silence at both ends keeps the clip from starting or stopping abruptly.
    size_t pad = size_t(0.12 * clip->rate);
    clip->samples.insert(clip->samples.begin(), pad, 0.0f);
    clip->samples.insert(clip->samples.end(), pad, 0.0f);
    if (!writeWithHeadroom(job.out, *clip)) {
        error = "cannot write " + job.out.string();
        return false;
    }
    return true;
}

std::vector<VoiceJob> collectVoiceJobs(const fs::path& source, const fs::path& out, std::ostream& log) {
    std::vector<VoiceJob> jobs;
    std::set<fs::path> seen;
    std::vector<fs::path> chapters;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(source / "ConversationData", ec))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "imageSets.json")
            chapters.push_back(e.path());
    std::sort(chapters.begin(), chapters.end());
    for (const auto& f : chapters) addChapterJobs(f, out, log, jobs, seen);

    fs::path table = source / "voiceLines.json";
    if (fs::exists(table)) {
        std::ifstream in(table);
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            log << "voices: voiceLines.json is not a JSON object, skipped\n";
        } else {
            for (const auto& [path, text] : j.items()) {
                auto p = confined(out, path);
                // Either "path": "text" or "path": {"text": ..., "speaker": ...}.
                const nlohmann::json* t = text.is_object() && text.contains("text") ? &text["text"] : &text;
                if (!p || !t->is_string()) {
                    log << "voices: voiceLines.json key \"" << path << "\" is not a resource path with a text, skipped\n";
                    continue;
                }
                if (!seen.insert(*p).second) continue;
                std::string speaker = text.is_object() && text.value("speaker", nlohmann::json()).is_string()
                                          ? text["speaker"].get<std::string>()
                                          : "";
                jobs.push_back({*p, {t->get<std::string>()}, speaker, table});
            }
        }
    }
    return jobs;
}

} // namespace assetgen
