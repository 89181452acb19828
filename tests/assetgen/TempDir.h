// The generator tests' folder of their own: a TempFolder, seen through a `path` member.
#pragma once

#include <filesystem>

#include "tests/support/TempFolder.h"

struct TempDir {
    tamsel::testing::TempFolder folder{"assetgen"};
    const std::filesystem::path& path = folder.path();
};
