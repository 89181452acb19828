// Words shared by the pictures' data and the tools that check it against the chapters: how a person's
// name becomes the key the data uses, and which poses show someone down rather than up and about.
#pragma once

#include <cctype>
#include <string>

namespace assetgen {

// Lower case, spaces and punctuation dropped: "Eric Evans" -> "ericevans".
inline std::string personKey(const std::string& name) {
    std::string k;
    for (char ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch))) k += char(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}

// Poses in which a person is down (lying or slumped): the only ones allowed for the dead.
inline bool isDownPose(const std::string& pose) { return pose == "lying" || pose == "slumped"; }

} // namespace assetgen
