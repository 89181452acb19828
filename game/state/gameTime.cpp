#include "game/state/gameTime.h"

#include <array>
#include <cstdio>

#include "game/state/passedData.h"

namespace tamsel {

namespace {

constexpr std::array<const char*, 7> kDayNames = {"Monday", "Tuesday", "Weds.", "Thurs.", "Friday", "Sat.", "Sunday"};

} // namespace

std::string dayName(int day) { return day >= 1 && day <= 7 ? kDayNames[day - 1] : ""; }

std::string formatClock(int day, int hour, int minutes) {
    char time[32];
    if (hour == 12) std::snprintf(time, sizeof time, "%02d:%02d PM", hour, minutes);
    else if (hour > 12) std::snprintf(time, sizeof time, "%02d:%02d PM", hour - 12, minutes);
    else std::snprintf(time, sizeof time, "%02d:%02d AM", hour, minutes);
    return dayName(day) + " " + time;
}

int advanceClock(PassedData& d, int m) {
    int total = m + d.minutes.value_or(0);
    int hour = d.time24Hour.value_or(8);
    int day = d.day.value_or(1);
    while (total >= 60) {
        ++hour;
        total -= 60;
    }
    // Hour 24 still belongs to the day; only an hour above it rolls over, once per advance.
    if (hour > 24) {
        hour -= 24;
        ++day;
    }
    if (day > 7) day = 1;
    d.time24Hour = hour;
    d.day = day;
    d.minutes = total;
    return total;
}

} // namespace tamsel
