/*
 * Finds the statements in the game's texts that disagree with a table of known facts. The JSON
 * table is read first, into phrase lists and then facts, and a malformed fact is reported and
 * dropped. A text is cut into lower-case words tagged with a sentence index, and the quantities
 * are read from those words. For each fact the values of its kind become candidates, each mention
 * of its subject is paired with the nearest candidate in the same sentence, and a mismatch with
 * the true values becomes a finding. Spans are word indexes, so they make sense only with the word
 * list they came from.
 */
#include "tools/storylint/StoryFacts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace storytools {

namespace {

// ---- words --------------------------------------------------------------------------------------------

struct Word {
    std::string text; // lower case, outer punctuation and a possessive "'s" taken off
    std::string shown; // as the text has it, for findings
    // Counts up from 0 through the text. A phrase, a number in words, and a subject with its value
    // each have to stay within one index.
    int sentence = 0;
    bool pause = false; // a comma or colon after it
};

// The dollar sign is kept because digitsAt reads it as the mark of an amount. The cast matters:
// isalnum is undefined for the negative values a plain char can take with UTF-8 bytes.
bool isEdgePunctuation(char c) { return c != '$' && !std::isalnum(static_cast<unsigned char>(c)); }

// Splits on white space, dashes and hyphens; a word ending in . ! ? or ; ends its sentence (or clause).
std::vector<Word> wordsOf(const std::string& text) {
    std::vector<Word> words;
    int sentence = 0;
    std::string raw;
    // Turns the characters gathered so far into a word and empties the buffer. Two separators in a
    // row leave nothing to push, so they add no empty word.
    auto flush = [&] {
        size_t b = 0, e = raw.size();
        while (b < e && isEdgePunctuation(raw[b])) ++b;
        bool ends = false, pause = false;
        while (e > b && isEdgePunctuation(raw[e - 1])) {
            // The whole run of trailing marks is looked at, so a full stop followed by a closing
            // quote still ends the sentence. The point inside "3.2" is not trailing and ends
            // nothing.
            if (raw[e - 1] == '.' || raw[e - 1] == '!' || raw[e - 1] == '?' || raw[e - 1] == ';') ends = true;
            if (raw[e - 1] == ',' || raw[e - 1] == ':') pause = true;
            --e;
        }
        std::string w = raw.substr(b, e - b);
        for (auto& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* s : {"'s", "\xE2\x80\x99s"}) { // Holly's, Holly’s
            const std::string tail = s;
            // The strict size test keeps a word from being cut down to nothing.
            if (w.size() > tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0) w.resize(w.size() - tail.size());
        }
        if (!w.empty()) words.push_back({w, raw.substr(b, e - b), sentence, pause});
        // Raised after the push, so the word that carries the stop still belongs to the sentence
        // it closes.
        if (ends) ++sentence;
        raw.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An en or em dash is three bytes in UTF-8, E2 80 93 or E2 80 94; the length test comes
        // first so the look ahead stays inside the text.
        const bool dash = c == '-' || (static_cast<unsigned char>(c) == 0xE2 && i + 2 < text.size() &&
                                       static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                                       (static_cast<unsigned char>(text[i + 2]) == 0x93 || static_cast<unsigned char>(text[i + 2]) == 0x94));
        if (std::isspace(static_cast<unsigned char>(c)) || dash) {
            flush();
            // Steps over the other two bytes of the long dash, which would otherwise start the
            // next word.
            if (dash && c != '-') i += 2;
        } else {
            raw += c;
        }
    }
    // The last word has no separator after it, so it is still in the buffer here.
    flush();
    return words;
}

// Table phrases go through the same splitter as the texts, so "Mill-Valley" or a possessive in a
// phrase compares word by word with what wordsOf made of the text.
std::vector<std::string> phraseWords(const std::string& phrase) {
    std::vector<std::string> out;
    for (const auto& w : wordsOf(phrase)) out.push_back(w.text);
    return out;
}

// ---- numbers ------------------------------------------------------------------------------------------

struct Quantity {
    double value = 0;
    // Both ends are included. digitsAt leaves them at 0 and quantitiesOf fills them in.
    size_t first = 0, last = 0; // word span
    bool money = false;         // "$", a scale word, "dollars" or comma groups
    // Not set together with money: "1946 dollars" is an amount and loses its year mark.
    bool year = false;          // four plain digits, 1800..2099
};

// Ordinals share the values of the plain numbers, so "lane four" and "the fourth lane" both give
// 4.
const std::map<std::string, int> kSmall = {
    {"zero", 0},     {"one", 1},        {"two", 2},       {"three", 3},    {"four", 4},      {"five", 5},
    {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},     {"ten", 10},      {"eleven", 11},
    {"twelve", 12},  {"thirteen", 13},  {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16},  {"seventeen", 17},
    {"eighteen", 18}, {"nineteen", 19}, {"first", 1},     {"second", 2},   {"third", 3},     {"fourth", 4},
    {"fifth", 5},    {"sixth", 6},      {"seventh", 7},   {"eighth", 8},   {"ninth", 9},     {"tenth", 10},
    {"eleventh", 11}, {"twelfth", 12},  {"thirteenth", 13}, {"fourteenth", 14}, {"fifteenth", 15},
    {"sixteenth", 16}, {"seventeenth", 17}, {"eighteenth", 18}, {"nineteenth", 19}, {"twentieth", 20}};
const std::map<std::string, int> kTens = {{"twenty", 20}, {"thirty", 30}, {"forty", 40}, {"fifty", 50},
                                          {"sixty", 60},  {"seventy", 70}, {"eighty", 80}, {"ninety", 90}};
// Doubles, because the number before a scale word may have a fraction, as in "3.2 million".
const std::map<std::string, double> kScales = {{"hundred", 1e2}, {"thousand", 1e3}, {"grand", 1e3},
                                               {"million", 1e6}, {"billion", 1e9}};

// "180,000", "$3.2", "1946", "14th", "3.2m", "40k": the value, whether it had a dollar sign or comma groups.
std::optional<Quantity> digitsAt(const std::string& w) {
    // Works on one word as wordsOf leaves it, already lower case, so "40K" arrives as "40k". The
    // result is empty when the word holds no leading number or has an unknown tail, as "4x4" does.
    size_t i = 0;
    Quantity q;
    if (i < w.size() && w[i] == '$') q.money = true, ++i;
    std::string digits;
    bool commas = false, point = false;
    for (; i < w.size(); ++i) {
        const char c = w[i];
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (c == ',' && !digits.empty()) commas = true;
        else if (c == '.' && !point && i + 1 < w.size() && std::isdigit(static_cast<unsigned char>(w[i + 1]))) point = true, digits += c;
        else break;
    }
    if (digits.empty()) return std::nullopt;
    const std::string rest = w.substr(i);
    q.value = std::strtod(digits.c_str(), nullptr);
    if (rest == "k") q.value *= 1e3, q.money = true;
    else if (rest == "m") q.value *= 1e6, q.money = true;
    else if (!rest.empty() && rest != "st" && rest != "nd" && rest != "rd" && rest != "th" && rest != "s") return std::nullopt;
    // Commas are dropped from the digits but remembered: "180,000" gives 180000 and counts as
    // money, and "1,946" is therefore an amount and no year.
    if (commas) q.money = true;
    // Tested on the digits alone, so "1940s" still passes as the year 1940 while "$1946" and
    // "1946.5" do not.
    q.year = !q.money && !point && digits.size() == 4 && q.value >= 1800 && q.value <= 2099;
    return q;
}

// Used for the digits spoken after "point", where an ordinal makes no sense. The "th" test covers
// "fourth" to "ninth"; the three irregular ones are named.
bool isDigitWord(const std::string& w) {
    auto s = kSmall.find(w);
    const bool ordinal = w == "first" || w == "second" || w == "third" || (w.size() > 2 && w.compare(w.size() - 2, 2, "th") == 0);
    return s != kSmall.end() && s->second <= 9 && !ordinal;
}

// A number in words from word i on: "forty six", "two hundred and forty thousand", "fourteenth".
std::optional<Quantity> wordsNumberAt(const std::vector<Word>& ws, size_t i) {
    // group holds the part below the next scale word, total the parts already scaled. "two hundred
    // and forty thousand" takes group through 2, 200 and 240, then moves 240000 into total. "three
    // point two million" makes group 3.2 and total 3200000.
    double total = 0, group = 0;
    bool any = false;
    size_t j = i;
    for (; j < ws.size() && ws[j].sentence == ws[i].sentence; ++j) {
        const std::string& w = ws[j].text;
        if (auto s = kSmall.find(w); s != kSmall.end()) {
            if (any && std::fmod(group, 10) != 0) break; // "one two" is two numbers
            group += s->second, any = true;
        } else if (auto t = kTens.find(w); t != kTens.end()) {
            // A tens word needs an empty tens place: "two hundred forty" goes on to 240, while
            // "nineteen forty six" stops at 19 and leaves 46 as a number of its own.
            if (any && std::fmod(group, 100) != 0) break;
            group += t->second, any = true;
        } else if (auto sc = kScales.find(w); sc != kScales.end() && (any || w != "grand")) {
            if (!any) group = 1; // "a million" reads as the article before it
            // "hundred" stays in group because a larger scale may still follow it; the other
            // scales close the group and start a new one at 0.
            if (sc->second == 100) group *= 100;
            else total += group * sc->second, group = 0;
            any = true;
        } else if (w == "and" && any && j + 1 < ws.size() && (kSmall.count(ws[j + 1].text) || kTens.count(ws[j + 1].text))) {
            // "and" joins only when a number word follows, so in "four and the dog" the number
            // ends at "four".
            continue;
        } else if (w == "point" && any && j + 1 < ws.size() && isDigitWord(ws[j + 1].text)) {
            // "three point two million": the digits after the point, one word each
            double scale = 0.1;
            while (j + 1 < ws.size() && isDigitWord(ws[j + 1].text)) group += scale * kSmall.at(ws[++j].text), scale /= 10;
        } else {
            break;
        }
    }
    // Must stand before last is set, since with nothing read j still equals i and j - 1 would
    // point before the start.
    if (!any) return std::nullopt;
    Quantity q;
    q.value = total + group;
    q.first = i;
    q.last = j - 1;
    return q;
}

// Every quantity of the words, each with its scale word and "dollars" taken in.
std::vector<Quantity> quantitiesOf(const std::vector<Word>& ws) {
    std::vector<Quantity> out;
    for (size_t i = 0; i < ws.size(); ++i) {
        std::optional<Quantity> q;
        // Digits are tried first. For "a million" the reading starts at the scale word, so the
        // article stays out of the span.
        if (auto d = digitsAt(ws[i].text)) d->first = d->last = i, q = d;
        else if (ws[i].text == "a" && i + 1 < ws.size() && kScales.count(ws[i + 1].text) && ws[i + 1].text != "grand") q = wordsNumberAt(ws, i + 1);
        else q = wordsNumberAt(ws, i);
        if (!q) continue;
        size_t next = q->last + 1;
        // Mainly serves digits, as a number in words has taken in its scale words already: "$3.2
        // million" starts as 3.2 and becomes 3200000, with the span widened to two words.
        while (next < ws.size() && ws[next].sentence == ws[q->first].sentence && kScales.count(ws[next].text) &&
               ws[next].text != "hundred") {
            q->value *= kScales.at(ws[next].text), q->money = true, q->year = false;
            q->last = next++;
        }
        if (next < ws.size() && (ws[next].text == "dollars" || ws[next].text == "dollar" || ws[next].text == "bucks"))
            q->money = true, q->year = false, q->last = next;
        if (q->value >= 1e3 && q->last > q->first) q->money = true; // "two hundred thousand" is an amount
        out.push_back(*q);
        // The loop goes on after the last word used, so quantities do not overlap and come out in
        // text order.
        i = q->last;
    }
    return out;
}

// ---- candidates ---------------------------------------------------------------------------------------

struct Span {
    // Word indexes with both ends included, so a single word has first equal to last.
    size_t first = 0, last = 0;
};

struct Candidate {
    Span span;
    // The true value to compare for number, count, year and money; it stays 0 for place and wall,
    // which compare the phrase instead.
    double number = 0;
    std::string word; // place, wall: the phrase
};

// An empty phrase matches nothing, which also keeps callers from computing an end before the
// start.
bool phraseAt(const std::vector<Word>& ws, size_t i, const std::vector<std::string>& phrase) {
    if (phrase.empty() || i + phrase.size() > ws.size()) return false;
    for (size_t k = 0; k < phrase.size(); ++k)
        if (ws[i + k].text != phrase[k] || ws[i + k].sentence != ws[i].sentence) return false;
    return true;
}

std::vector<Span> phraseSpans(const std::vector<Word>& ws, const std::vector<std::string>& phrases) {
    std::vector<Span> out;
    for (size_t i = 0; i < ws.size(); ++i)
        for (const auto& p : phrases) {
            const auto pw = phraseWords(p);
            if (phraseAt(ws, i, pw)) {
                // The first listed phrase that fits at a word wins, and the search then moves on
                // by one word, so spans that start at different words may overlap.
                out.push_back({i, i + pw.size() - 1});
                break;
            }
        }
    return out;
}

std::vector<Candidate> candidatesOf(const FactTable& table, const Fact& fact, const std::vector<Word>& ws,
                                    const std::vector<Quantity>& quantities) {
    std::vector<Candidate> out;
    if (fact.kind == FactKind::Place || fact.kind == FactKind::Wall) {
        auto vocab = table.vocabulary.find(fact.kind);
        // Without a phrase list for the kind no word can be recognised as a value, so such a fact
        // finds nothing.
        if (vocab == table.vocabulary.end()) return out;
        // The longest phrase wins where two start at one word ("San Rafael" over "San").
        std::vector<std::string> phrases = vocab->second;
        std::sort(phrases.begin(), phrases.end(), [](const std::string& a, const std::string& b) {
            return phraseWords(a).size() > phraseWords(b).size();
        });
        for (size_t i = 0; i < ws.size(); ++i)
            for (const auto& p : phrases) {
                const auto pw = phraseWords(p);
                if (!phraseAt(ws, i, pw)) continue;
                std::string joined;
                for (const auto& w : pw) joined += (joined.empty() ? "" : " ") + w;
                out.push_back({{i, i + pw.size() - 1}, 0, joined});
                // Together with the loop's own step this jumps past the phrase, so a shorter
                // phrase inside it is not read as a second value.
                i += pw.size() - 1;
                break;
            }
        return out;
    }
    for (const auto& q : quantities) {
        // The kinds are kept apart: a year or an amount is no candidate for a number or count, so
        // "1946" cannot contradict a lane number.
        const bool fits = fact.kind == FactKind::Year    ? q.year
                          : fact.kind == FactKind::Money ? q.money
                                                         : !q.money && !q.year;
        if (!fits) continue;
        Span span{q.first, q.last};
        if (fact.kind == FactKind::Count) {
            const auto units = phraseSpans(ws, fact.unit);
            // The unit has to start at the very next word: "three years" fits the unit "years",
            // "three long years" does not.
            auto unit = std::find_if(units.begin(), units.end(), [&](const Span& u) { return u.first == q.last + 1; });
            if (unit == units.end()) continue;
            // The span grows over the unit, so findings quote "three years" and gaps after it are
            // measured from the unit.
            span.last = unit->last;
        }
        out.push_back({span, q.value, ""});
    }
    return out;
}

// A comma or colon between two spans: "the floor, one name" names no floor one.
bool pauseBetween(const std::vector<Word>& ws, const Span& a, const Span& b) {
    // Starts at the last word of the earlier span, because the pause mark sits on the word before
    // the comma. In "the floor, one name" that is "floor".
    const size_t from = std::min(a.last, b.last), to = std::max(a.first, b.first);
    for (size_t i = from; i < to; ++i)
        if (ws[i].pause) return true;
    return false;
}

// Words strictly between two spans; -1 when they overlap.
int gap(const Span& a, const Span& b) {
    // Neighbouring words give 0, so a fact with a near of 0 accepts only a value right beside its
    // subject.
    if (a.last < b.first) return static_cast<int>(b.first - a.last - 1);
    if (b.last < a.first) return static_cast<int>(a.first - b.last - 1);
    return -1;
}

// One match among the true values is enough. Numbers compare with a tolerance relative to their
// size, at least 1e-6, because scaling a fraction such as 3.2 by a million may round.
bool holds(const Fact& fact, const Candidate& c) {
    if (fact.kind == FactKind::Place || fact.kind == FactKind::Wall)
        return std::find(fact.words.begin(), fact.words.end(), c.word) != fact.words.end();
    return std::any_of(fact.numbers.begin(), fact.numbers.end(), [&](double v) { return std::fabs(v - c.number) < 1e-6 * std::max(1.0, std::fabs(v)); });
}

std::string shownSpan(const std::vector<Word>& ws, const Span& s) {
    std::string out;
    for (size_t i = s.first; i <= s.last; ++i) out += (out.empty() ? "" : " ") + ws[i].shown;
    return out;
}

// ---- the table ----------------------------------------------------------------------------------------

const std::map<std::string, FactKind> kKinds = {{"number", FactKind::Number}, {"count", FactKind::Count},
                                                {"year", FactKind::Year},     {"money", FactKind::Money},
                                                {"place", FactKind::Place},   {"wall", FactKind::Wall}};

// Takes a single string or a list of them. Anything else, null included, gives an empty list,
// which is how readFact notices a missing field.
std::vector<std::string> lowerStrings(const nlohmann::json& v) {
    std::vector<std::string> out;
    const auto add = [&](const nlohmann::json& s) {
        if (!s.is_string()) return;
        std::string t = s.get<std::string>();
        for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!t.empty()) out.push_back(t);
    };
    if (v.is_array())
        for (const auto& s : v) add(s);
    else add(v);
    return out;
}

// Each return with std::nullopt reports first, through the comma operator, and drops the fact. A
// missing sentence or an unlisted phrase is reported too, but the fact is kept.
std::optional<Fact> readFact(const nlohmann::json& j, const FactTable& table, const std::string& file, const std::string& at,
                             Findings& f) {
    if (!j.is_object()) return f.problem(file, at, "is not an object"), std::nullopt;
    Fact fact;
    fact.fact = j.value("fact", std::string());
    if (fact.fact.empty()) f.problem(file, at, "has no \"fact\" sentence");
    fact.subject = lowerStrings(j.value("subject", nlohmann::json()));
    if (fact.subject.empty()) return f.problem(file, at, "has no \"subject\" words"), std::nullopt;
    auto kind = kKinds.find(j.value("kind", std::string()));
    if (kind == kKinds.end())
        return f.problem(file, at, "\"kind\" must be one of number, count, year, money, place, wall"), std::nullopt;
    fact.kind = kind->second;
    if (j.contains("near") && (!j["near"].is_number_integer() || j["near"].get<int>() < 0 || j["near"].get<int>() > 30))
        return f.problem(file, at, "\"near\" must be a whole number of words from 0 to 30"), std::nullopt;
    // When the table gives no distance, the default in Fact stays in force.
    fact.near = j.value("near", fact.near);
    const nlohmann::json value = j.value("value", nlohmann::json());
    const bool wordKind = fact.kind == FactKind::Place || fact.kind == FactKind::Wall;
    if (wordKind) {
        fact.words = lowerStrings(value);
        // A single value is wrapped in a list so both forms take the same path. shown keeps the
        // table's own spelling, while words is lower case for comparing.
        for (const auto& v : value.is_array() ? value : nlohmann::json::array({value}))
            if (v.is_string()) fact.shown.push_back(v.get<std::string>());
        // The vocabulary has to be filled before any fact is read. The conditional yields a
        // temporary copy, whose life the reference extends.
        const auto& vocab = table.vocabulary.count(fact.kind) ? table.vocabulary.at(fact.kind) : std::vector<std::string>{};
        for (const auto& w : fact.words)
            if (std::find(vocab.begin(), vocab.end(), w) == vocab.end())
                f.problem(file, at, "the value \"" + w + "\" is not in the table's list of the kind \"" + j.value("kind", "") + "\"");
    } else {
        for (const auto& v : value.is_array() ? value : nlohmann::json::array({value}))
            if (v.is_number()) fact.numbers.push_back(v.get<double>());
            else return f.problem(file, at, "\"value\" must be a number or a list of numbers"), std::nullopt;
    }
    // Reached by an empty list, or by a place or wall whose value holds no text.
    if (fact.numbers.empty() && fact.words.empty()) return f.problem(file, at, "has no \"value\""), std::nullopt;
    if (fact.kind == FactKind::Count) {
        fact.unit = lowerStrings(j.value("unit", nlohmann::json()));
        if (fact.unit.empty()) return f.problem(file, at, "a count needs the \"unit\" words it counts"), std::nullopt;
    }
    return fact;
}

std::string valuesText(const Fact& fact) {
    std::string out;
    for (const auto& w : fact.shown) out += (out.empty() ? "" : " or ") + w;
    for (double v : fact.numbers) {
        char buf[32];
        // Ten significant digits print 3200000 in full, where plain %g would give 3.2e+06.
        std::snprintf(buf, sizeof buf, "%.10g", v);
        out += (out.empty() ? "" : " or ") + std::string(buf);
    }
    return out;
}

} // namespace

// When the text is absent, is not valid JSON or lacks the list, the table comes back empty, and
// the later search then finds nothing.
FactTable readFactTable(const std::string& file, const std::optional<std::string>& text, Findings& f) {
    FactTable table;
    if (!text) return f.problem(file, "", "the story's facts cannot be read"), table;
    const engine::JsonRead read = engine::readJson(*text);
    if (!read.ok()) return f.problem(file, "", engine::describeJsonFailure(read)), table;
    const nlohmann::json& j = read.value;
    if (!j.is_object() || !j.contains("facts") || !j["facts"].is_array())
        return f.problem(file, "", "is not a JSON object with a list \"facts\""), table;
    // Read before the facts, because readFact checks place and wall values against these lists.
    if (j.contains("kinds") && j["kinds"].is_object()) {
        for (const auto& [name, phrases] : j["kinds"].items()) {
            auto kind = kKinds.find(name);
            if (kind != kKinds.end() && (kind->second == FactKind::Place || kind->second == FactKind::Wall))
                table.vocabulary[kind->second] = lowerStrings(phrases);
            else
                f.problem(file, "kinds", "\"" + name + "\" is no kind that takes a list of phrases (place, wall)");
        }
    }
    // Facts are numbered from 1 in findings, by their place in the file, so dropped ones do not
    // shift the rest.
    for (size_t i = 0; i < j["facts"].size(); ++i)
        if (auto fact = readFact(j["facts"][i], table, file, "fact " + std::to_string(i + 1), f)) table.facts.push_back(*fact);
    return table;
}

// How near a value stands to the subject words of the other facts of its kind: a value belongs to the
// subject it is nearest to ("bottles from 1946 carry the new crest" states the bottling year, not the crest's).
int nearestOtherSubject(const FactTable& table, const Fact& fact, const std::vector<Word>& ws, const Span& value) {
    // Stands for "no other subject found"; it is far above the largest near of 30, so it cannot
    // beat a real gap.
    int best = 1 << 20;
    for (const auto& other : table.facts) {
        // The fact is told from the others by address, so the caller has to pass an element of
        // table.facts and not a copy.
        if (&other == &fact || other.kind != fact.kind) continue;
        for (const auto& subject : phraseSpans(ws, other.subject)) {
            const int g = gap(subject, value);
            if (g >= 0 && ws[subject.first].sentence == ws[value.first].sentence) best = std::min(best, g);
        }
    }
    // In "bottles from 1946 carry the new crest" the gap is 1 from "bottles" and 3 from "crest",
    // so the crest's fact gives the year up.
    return best;
}

// With a true value of 380000 for "house", the text "The house was bought for 420,000" has a gap
// of 3, within the default near of 6, and is reported. Each result points into table.facts, so the
// table must outlive the results and its list must not change meanwhile.
std::vector<Contradiction> contradictions(const FactTable& table, const std::string& text) {
    std::vector<Contradiction> out;
    const auto ws = wordsOf(text);
    const auto quantities = quantitiesOf(ws);
    for (const auto& fact : table.facts) {
        const auto candidates = candidatesOf(table, fact, ws, quantities);
        if (candidates.empty()) continue;
        // Kept per fact, so two subject words of one fact beside the same wrong value give one
        // finding, while another fact may still report that value.
        std::set<std::pair<size_t, size_t>> told; // one finding per stated value
        for (const auto& subject : phraseSpans(ws, fact.subject)) {
            const Candidate* nearest = nullptr;
            int best = fact.near;
            bool bestAfter = false;
            for (const auto& c : candidates) {
                const int g = gap(subject, c.span);
                const bool after = c.span.first > subject.last;
                // Leaves out values that overlap the subject, stand too far off or belong to
                // another sentence. Checking the first word is enough for the subject, as a phrase
                // stays in one sentence.
                if (g < 0 || g > fact.near || ws[c.span.first].sentence != ws[subject.first].sentence) continue;
                if (fact.kind == FactKind::Number && pauseBetween(ws, subject, c.span)) continue;
                // Of two values as near, the one after the subject ("bought for 420,000").
                const bool better = !nearest || g < best || (g == best && after && !bestAfter);
                if (better) best = g, nearest = &c, bestAfter = after;
            }
            // Only a strictly nearer subject takes the value away; on a tie this fact still judges
            // it. The mention is then skipped without trying its next nearest value.
            if (nearest && nearestOtherSubject(table, fact, ws, nearest->span) < best) continue;
            // The insert comes last, so only contradicting values are recorded. A true value
            // nearest to the subject settles the mention, even if a wrong one stands farther off.
            if (!nearest || holds(fact, *nearest) || !told.insert({nearest->span.first, nearest->span.last}).second) continue;
            out.push_back({&fact, shownSpan(ws, subject), shownSpan(ws, nearest->span)});
        }
    }
    return out;
}

// Every text is searched by itself, so a subject at the end of one text is not paired with a value
// in the next.
void checkFacts(const FactTable& table, const std::vector<StoryText>& texts, Findings& f) {
    for (const auto& t : texts)
        for (const auto& c : contradictions(table, t.text))
            f.problem(t.file, t.where, "says \"" + c.stated + "\" of \"" + c.subject + "\", but the story's fact is " +
                                           valuesText(*c.fact) + ": " + c.fact->fact + " (" + kFactsFile + ")");
}

} // namespace storytools
