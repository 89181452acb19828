/*
 * Breaks a text into lines and sizes the object to fit them. Construction and setText both end in
 * layout, which splits at line feeds, wraps each paragraph if a wrap width is set, and then
 * measures the result.
 */
#include "engine/display/Text.h"

#include <algorithm>

namespace engine {

namespace {

// Stand-in metrics when no font service is given (measuring without fonts, e.g. in a bare unit test).
double measure(FontService* fonts, const std::string& s, int size, bool bold) {
    if (fonts) return fonts->textWidth(s, size, bold);
    size_t glyphs = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once: 2 letters at size 20 measure 22.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return static_cast<double>(glyphs) * size * 0.55;
}

double lineHeightOf(FontService* fonts, int size, bool bold) {
    return fonts ? fonts->lineHeight(size, bold) : size * 1.2;
}

// Returns the byte index where the next character starts. It moves at least one byte, which keeps
// the cutting loop below advancing.
size_t utf8Next(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Breaks one paragraph into lines no wider than `width`, at spaces; a word wider than a line is cut.
void wrapParagraph(FontService* fonts, const std::string& para, double width, int size, bool bold,
                   std::vector<std::string>& out) {
    std::vector<std::string> words;
    size_t pos = 0;
    // The <= lets an empty paragraph yield one empty word, and so one blank line. Doubled spaces
    // also yield empty words, which keeps the gap when the line is joined again.
    while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        if (sp == std::string::npos) sp = para.size();
        words.push_back(para.substr(pos, sp - pos));
        pos = sp + 1;
    }
    std::string line;
    for (const auto& w : words) {
        std::string candidate = line.empty() ? w : line + " " + w;
        if (line.empty() || measure(fonts, candidate, size, bold) <= width) {
            line = candidate;
        } else {
            out.push_back(line);
            line = w;
        }
        // A single word wider than the line is cut between characters.
        while (measure(fonts, line, size, bold) > width && line.size() > 1) {
            size_t cut = 0, next = utf8Next(line, 0);
            while (next < line.size() && measure(fonts, line.substr(0, next), size, bold) <= width) {
                cut = next;
                next = utf8Next(line, next);
            }
            // Even when the first character alone is too wide it is taken, otherwise nothing would
            // be cut and the loop would not end.
            if (cut == 0) cut = utf8Next(line, 0);
            // A lone multi-byte character passes the size check above but cannot be split, so it
            // stays whole.
            if (cut >= line.size()) break;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
    }
    out.push_back(line);
}

} // namespace

// The limits are applied before setText runs the first layout: a font size below 1 becomes 1, and
// a negative wrap width means no wrapping.
Text::Text(FontService* fonts, const TextOptions& options)
    : color(options.color), fonts_(fonts), fontSize_(std::max(1, options.fontSize)), bold_(options.bold),
      wrapWidth_(std::max(0.0, options.wrapWidth)), align_(options.align) {
    x = options.x;
    y = options.y;
    setText(options.text);
}

void Text::setText(const std::string& text) {
    text_ = text;
    layout();
}

void Text::layout() {
    lines_.clear();
    if (text_.empty()) {
        width = 0;
        height = 0;
        return;
    }
    size_t pos = 0;
    // As in wrapParagraph, the end position is included, so "a\n" gives two lines, the second
    // empty.
    while (pos <= text_.size()) {
        size_t nl = text_.find('\n', pos);
        if (nl == std::string::npos) nl = text_.size();
        std::string para = text_.substr(pos, nl - pos);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrapWidth_ > 0) wrapParagraph(fonts_, para, wrapWidth_, fontSize_, bold_, lines_);
        else lines_.push_back(para);
        pos = nl + 1;
    }
    double widest = 0;
    for (const auto& l : lines_) widest = std::max(widest, measure(fonts_, l, fontSize_, bold_));
    // Wrapped text keeps the full wrap width even when its lines are shorter.
    width = wrapWidth_ > 0 ? wrapWidth_ : widest;
    height = lineHeightOf(fonts_, fontSize_, bold_) * static_cast<double>(lines_.size());
}

} // namespace engine
