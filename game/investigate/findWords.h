// The written words of an investigation's finds and traps: what a find is called once it is made (a muted
// player hears nothing of the voice that describes it), and what a sprung trap did, told when the
// investigation starts again.
#pragma once

#include <string>

namespace tamsel {

// "Found: sunglasses", "Taken: keycard"; "" for a flag that names no find.
std::string foundText(const std::string& saveId);
// A find the agent takes away ("Taken: ..."), not one only looked at: its view is shown without it after.
bool takenAway(const std::string& saveId);
// The picture of a view's place without a taken find, beside the view: "Hotel/HotelLobby.jpg" and
// "HotelKeycard" give "Hotel/HotelLobby_HotelKeycard_taken.png".
std::string takenPatchFile(const std::string& viewFile, const std::string& saveId);
// What the trap of `video` did; a plain sentence for a trap without words of its own.
std::string trapText(const std::string& video);

} // namespace tamsel
