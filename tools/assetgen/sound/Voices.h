// Voice clips: the spoken lines of the chapters and of the voice-line table, through espeak-ng (run with an
// argument vector, never a shell), or a silent clip of a fitting length where espeak-ng is missing.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace assetgen {

struct VoiceJob {
    std::filesystem::path out;     // where the clip goes; ".ogg" or ".wav" decides the format
    std::vector<std::string> lines; // spoken with a pause between them
    std::string speaker;            // picks the voice; empty for the default
    std::filesystem::path input;    // the data file the lines come from (for incremental runs)
};

struct VoiceDef {
    std::string voice;
    int pitch, speed; // espeak-ng -p and -s (words per minute)
};

VoiceDef voiceFor(const std::string& speaker);
bool espeakAvailable();
// About 70 ms a character, at least 1.5 s: the length a silent stand-in gets.
double silentSeconds(const std::vector<std::string>& lines);
// Writes the clip; false with a reason when nothing could be written.
bool makeVoiceClip(const VoiceJob& job, bool useEspeak, std::string& error);

// Every voiced scene of the chapter files in <source>/ConversationData and every entry of
// <source>/voiceLines.json, with output paths under `out`. Bad files are skipped with a line on `log`.
std::vector<VoiceJob> collectVoiceJobs(const std::filesystem::path& source, const std::filesystem::path& out,
                                       std::ostream& log);

} // namespace assetgen
