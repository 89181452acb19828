// The places behind the investigation views: each view file of a search (the burned warehouse, the mock
// apartment, the hotel, Holly's house at night, the pier) drawn as the vector place it shows, with the
// people and props its voice lines mention.
#pragma once

#include <optional>
#include <string>

#include "tools/assetgen/art/pictures/PictureDef.h"

namespace assetgen {

// Nothing for a file the table does not know (it keeps the older painted setting).
std::optional<PictureDef> viewScene(const std::string& file);

} // namespace assetgen
