// The city map's rules as tables: the places of the general map and where they are drawn, when each is
// open, the interview hours, the travel minutes between places and what choosing a place leads to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace tamsel {

class FileSave;

namespace mapRules {

inline constexpr const char* kHome = "TamselHome";
inline constexpr const char* kOffice = "FBIOffice";

// A place of map 3: its name in the location flag, the flag that shows it (none: always), the top-left
// corners of its marker and its label, and the label's frame.
struct Place {
    const char* name;
    const char* shownBy;
    engine::Point marker;
    engine::Point label;
    const char* labelFrame;
};
const std::vector<Place>& generalMapPlaces(); // slots 1..7 in order
const Place* findPlace(const std::string& name);

// Interview places may be visited from 08:00 to 19:59.
bool isInterviewHour(int hour);
// Whether a shown place of map 3 is open, given the flags and the interview places with open questions.
bool isOpen(const std::string& place, const FileSave& save, const std::vector<std::string>& interviewPlaces);
// Home and the office may be visited at any hour.
bool isAlwaysReachable(const std::string& place);

// The closed range of travel minutes between two places (either direction); 7 to 7 for any other pair.
struct MinuteRange {
    int low, high;
};
MinuteRange travelRange(const std::string& from, const std::string& to);

// What choosing a place of map 3 leads to.
struct Destination {
    std::string nextSceneType; // "Conversation" or "Investigate"
    std::string chapter;       // the chapter of a conversation ("" for the warehouse)
    std::string caption;       // `travelTimeText`
    std::string music;
};
std::optional<Destination> destinationFor(const std::string& place, bool hollyActive);

} // namespace mapRules
} // namespace tamsel
