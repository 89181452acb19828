// Game time arithmetic on the passed-data record: day 1..7, hour up to 24, minutes. The clock overlay
// (travel/displayClock) shows it; everything that advances time without the overlay uses this.
#pragma once

#include <string>

namespace tamsel {

struct PassedData;

// Day names, 1 = "Monday" ... 7 = "Sunday"; "" outside 1..7.
std::string dayName(int day);
// The weekday 1..7 any day number falls on (8 is Monday again, 0 Sunday), without overflow.
int weekdayOf(long long day);
// "Monday 09:05 AM": hour 12 and above are PM, 24 reads 12 PM.
std::string formatClock(int day, int hour, int minutes);
// Advances the record's clock by m minutes (m >= 0) and returns the new minutes. Safe for any value a
// saved record holds: a day above the week becomes Monday, an hour above 24 rolls into the next days.
int advanceClock(PassedData& data, int minutes);

} // namespace tamsel
