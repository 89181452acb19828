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

int weekdayOf(long long day) { return static_cast<int>(((day - 1) % 7 + 7) % 7 + 1); }

int advanceClock(PassedData& d, int m) {
    // In 64 bits and without a loop: a saved record may hold any int in each field.
    long long total = static_cast<long long>(m) + d.minutes.value_or(0);
    long long hour = d.time24Hour.value_or(8);
    long long day = d.day.value_or(1);
    if (total >= 60) {
        hour += total / 60;
        total %= 60;
    }
    // Hour 24 still belongs to the day; an hour above it rolls over into the next (once for an ordinary
    // advance; a saved hour far outside the day rolls as many days as it spans).
    if (hour > 24) {
        const long long days = (hour - 1) / 24;
        hour -= days * 24;
        day += days;
    }
    if (day > 7) day = 1;
    d.time24Hour = static_cast<int>(hour);
    d.day = static_cast<int>(day);
    d.minutes = static_cast<int>(total);
    return static_cast<int>(total);
}

} // namespace tamsel
