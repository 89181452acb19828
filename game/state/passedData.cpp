/*
 * Converts the passed-data record to and from JSON. One list of names and fields is walked with a
 * different visitor for writing, merging and setting by name, and overloads of encode and decode
 * handle each field's type. A decoder reports a misfit as a value instead of throwing, and each
 * level puts its own part in front of the path, so the message can point at the exact spot. Names
 * outside the list travel through unknownMembers from assignFrom to toJson.
 */
#include "game/state/passedData.h"

#include <limits>
#include <type_traits>

#include "engine/console/Console.h"

namespace tamsel {

namespace {

using nlohmann::json;

// Every field with its name, in the record's order; one list serves writing and reading.
template <class Record, class Visit>
void visitFields(Record& d, Visit&& v) {
    // The strings are the saved keys. A field left out of this list is neither written nor read,
    // and renaming a key makes assignFrom file the old member under unknownMembers instead of in
    // the field.
    v("currentScene", d.currentScene);
    v("currentInvestigate", d.currentInvestigate);
    v("nextSceneType", d.nextSceneType);
    v("nextScene", d.nextScene);
    v("nextSceneId", d.nextSceneId);
    v("ConversationJSON", d.ConversationJSON);
    v("ConversationData", d.ConversationData);
    v("ConversationSceneId", d.ConversationSceneId);
    v("currentSceneId", d.currentSceneId);
    v("day", d.day);
    v("time24Hour", d.time24Hour);
    v("minutes", d.minutes);
    v("mustSleep", d.mustSleep);
    v("canInterview", d.canInterview);
    v("canQuitWork", d.canQuitWork);
    v("mapId", d.mapId);
    v("travelMinutes", d.travelMinutes);
    v("travelTimeText", d.travelTimeText);
    v("caseExit", d.caseExit);
    v("searchTarget", d.searchTarget);
    v("searchData", d.searchData);
    v("evidenceData", d.evidenceData);
    v("evidenceId", d.evidenceId);
    v("evidenceSpriteData", d.evidenceSpriteData);
    v("WallyPassed", d.WallyPassed);
    v("activeMapLocationsI", d.activeMapLocationsI);
    v("resumeGame", d.resumeGame);
    v("nextId", d.nextId);
    v("activeMapLocations", d.activeMapLocations);
    v("scannedSheetData", d.scannedSheetData);
}

// --- writing ---

json encode(const std::string& s) { return s; }
json encode(int n) { return n; }
json encode(bool b) { return b; }

json encode(const SearchResultRecord& r) { return json{{"id", r.id}}; }

json encode(const EvidenceRecord& r) {
    json o = {{"spriteName", r.spriteName}, {"unlock", r.unlock}};
    // The two optional members are written only when present, which matches decodeOptionalMember,
    // where a missing key reads back as absent.
    if (r.code) o["code"] = *r.code;
    o["notConfirmed"] = r.notConfirmed;
    o["text"] = r.text;
    if (r.conversationName) o["conversationName"] = *r.conversationName;
    return o;
}

template <class T>
json encode(const std::vector<T>& list) {
    // Starting from array() makes an empty list come out as [] and not as null, which decode would
    // refuse as "not a list".
    json a = json::array();
    for (const auto& item : list) a.push_back(encode(item));
    return a;
}

// --- reading: each decoder says what it expected when the value does not fit ---

struct Expect {
    const char* what = nullptr; // "not a text", ...; null when the value fitted
    std::string where;          // path below the member, e.g. "[2].unlock"
};

Expect decode(const json& j, std::string& out) {
    if (!j.is_string()) return {"not a text", ""};
    out = j.get<std::string>();
    return {};
}

Expect decode(const json& j, bool& out) {
    if (!j.is_boolean()) return {"not true or false", ""};
    out = j.get<bool>();
    return {};
}

// Whole numbers; a float with an integral value (5.0) is accepted, as another writer may produce it.
Expect decode(const json& j, int& out) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        // Tested on the unsigned value because get<int64_t> wraps: 18446744073709551615 would
        // arrive in v as -1 and pass the range test below.
        if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(hi)) return {"not a whole number", ""};
        if (v < lo || v > hi) return {"not a whole number", ""};
        out = static_cast<int>(v);
        return {};
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // The range test comes first, so the cast to int64_t is only reached with a value that
        // fits. It is written as a negation so that NaN, which fails every comparison, is refused
        // too. For 5.5 the cast gives 5, which differs, so it is refused.
        if (!(v >= lo && v <= hi) || v != static_cast<double>(static_cast<int64_t>(v))) {
            return {"not a whole number", ""};
        }
        out = static_cast<int>(v);
        return {};
    }
    return {"not a whole number", ""};
}

template <class T>
Expect decodeMember(const json& o, const char* key, T& out) {
    auto it = o.find(key);
    if (it == o.end()) return {}; // a record member left out keeps its default
    Expect e = decode(*it, out);
    // The path grows from the inside out. For a bad unlock in the third evidence record this adds
    // ".unlock", the list decoder puts "[2]" in front, and the caller adds the field's name:
    // "evidenceData"[2].unlock.
    if (e.what) e.where = "." + std::string(key) + e.where;
    return e;
}

template <class T>
Expect decodeOptionalMember(const json& o, const char* key, std::optional<T>& out) {
    auto it = o.find(key);
    // Unlike decodeMember, a missing key clears the target. A key that is there with null is not
    // treated as missing: it goes to decode and is refused.
    if (it == o.end()) {
        out.reset();
        return {};
    }
    T value{};
    Expect e = decode(*it, value);
    if (e.what) {
        e.where = "." + std::string(key) + e.where;
        return e;
    }
    out = std::move(value);
    return {};
}

Expect decode(const json& j, SearchResultRecord& out) {
    if (!j.is_object()) return {"not an object", ""};
    return decodeMember(j, "id", out.id);
}

Expect decode(const json& j, EvidenceRecord& out) {
    if (!j.is_object()) return {"not an object", ""};
    // The braces run all six decoders, in this order, before the loop looks at any result. The
    // first misfit in the list is the one reported, and out may by then be partly filled, so
    // callers decode into a temporary.
    for (Expect e : {decodeMember(j, "spriteName", out.spriteName), decodeMember(j, "unlock", out.unlock),
                     decodeOptionalMember(j, "code", out.code), decodeMember(j, "notConfirmed", out.notConfirmed),
                     decodeMember(j, "text", out.text),
                     decodeOptionalMember(j, "conversationName", out.conversationName)}) {
        if (e.what) return e;
    }
    return {};
}

template <class T>
Expect decode(const json& j, std::vector<T>& out) {
    if (!j.is_array()) return {"not a list", ""};
    // Built aside and moved out only when every item fitted, so one bad item refuses the whole
    // list and leaves out untouched.
    std::vector<T> list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        T item{};
        Expect e = decode(j[i], item);
        if (e.what) {
            e.where = "[" + std::to_string(i) + "]" + e.where;
            return e;
        }
        list.push_back(std::move(item));
    }
    out = std::move(list);
    return {};
}

} // namespace

json PassedData::toJson() const {
    // The unknown members go in first, so that known fields written afterwards win over any entry
    // of the same name.
    json o = unknownMembers.is_object() ? unknownMembers : json::object();
    visitFields(*this, [&](const char* name, const auto& field) {
        // This tests presence, not the value: a field holding false, 0 or "" is still written.
        if (field) o[name] = encode(*field);
        else o.erase(name); // a known field never comes back from the unknown members
    });
    return o;
}

void PassedData::assignFrom(const json& object, engine::Console* console) {
    if (!object.is_object()) return;
    // Later lines index unknownMembers by name, which nlohmann::json refuses with an exception on
    // an array or a number.
    if (!unknownMembers.is_object()) unknownMembers = json::object();
    json rest = object;
    visitFields(*this, [&](const char* name, auto& field) {
        auto it = object.find(name);
        if (it == object.end()) return;
        // Erased before decoding, so a known member of the wrong type is dropped with its console
        // line and does not slip into unknownMembers. The iterator points into object, not rest,
        // and stays valid.
        rest.erase(name);
        typename std::decay_t<decltype(field)>::value_type value{};
        // A null is refused here like any other wrong type, whereas setField takes it as a request
        // to clear the field.
        Expect e = decode(*it, value);
        if (e.what) {
            if (console) {
                console->print("passedDataSave: member \"" + std::string(name) + "\"" + e.where + " is " + e.what +
                               "; kept the value held");
            }
            return;
        }
        field = std::move(value);
    });
    // Merged one by one, so unknown members from an earlier call stay unless this object has the
    // same name.
    for (auto& [key, value] : rest.items()) unknownMembers[key] = value;
}

std::string PassedData::setField(const std::string& name, const json& value) {
    bool known = false;
    std::string wrong;
    visitFields(*this, [&](const char* field, auto& member) {
        // The return ends only this visit; the walk goes on through the remaining fields, and
        // known tells afterwards whether one matched.
        if (name != field) return;
        known = true;
        if (value.is_null()) { // null makes the field absent
            member.reset();
            return;
        }
        typename std::decay_t<decltype(member)>::value_type decoded{};
        Expect e = decode(value, decoded);
        if (e.what) wrong = "\"" + name + "\"" + e.where + " is " + e.what;
        else member = std::move(decoded);
    });
    if (!known) return "the passed data has no field \"" + name + "\"";
    return wrong;
}

} // namespace tamsel
