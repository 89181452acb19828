// The image of a named sheet frame: a frame the sheet has is its picture under the frame's name; a frame it
// lacks, or a sheet that did not load, is a missing image at the place and exactly one console line naming it.
#include "game/toolkit/sheetFrame.h"

#include <gtest/gtest.h>

#include "game/state/GameContext.h"
#include "game/toolkit/SheetDescriptor.h"
#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

struct SheetFrame : ::testing::Test {
    testing::TestGame game{[] { testing::TestGameOptions o; o.startUp = false; return o; }()};
    const toolkit::SheetDescriptor& ui = game.ctx().sheets->get("UI.startMenu");
    engine::ImageSheetPtr sheet = game.engine().graphics().newImageSheet(ui.imageFile(), ui.getSheet());

    size_t linesNaming(const std::string& frame) {
        size_t n = 0;
        for (const auto& line : game.engine().console().lines())
            if (line.find(frame) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(SheetFrame, AFrameTheSheetHasIsItsPictureUnderItsName) {
    auto image = toolkit::frameImage(game.engine(), sheet, ui, "Resume", 100, 200);
    EXPECT_FALSE(image->missing);
    EXPECT_EQ(image->name, "Resume");
    EXPECT_EQ(image->sheetFrame, *ui.getFrameIndex("Resume"));
    EXPECT_EQ(image->x, 100);
    EXPECT_EQ(image->y, 200);
    EXPECT_EQ(linesNaming("Resume"), 0u);
}

struct Missing {
    const char* why;
    const char* frame;
    bool loaded;
};

class SheetFrameMissing : public SheetFrame, public ::testing::WithParamInterface<Missing> {};

TEST_P(SheetFrameMissing, IsAMissingImageAtItsPlaceAndOneLineNamingIt) {
    const Missing m = GetParam();
    game.engine().console().clear();
    auto image = toolkit::frameImage(game.engine(), m.loaded ? sheet : nullptr, ui, m.frame, 100, 200);
    EXPECT_TRUE(image->missing);
    EXPECT_EQ(image->name, m.frame);
    EXPECT_EQ(image->x, 100);
    EXPECT_EQ(image->y, 200);
    EXPECT_EQ(image->texture, nullptr) << "a missing frame draws nothing, never another frame";
    EXPECT_EQ(game.engine().console().lines().size(), 1u);
    EXPECT_EQ(linesNaming(m.frame), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetFrameMissing,
                         ::testing::Values(Missing{"FrameTheSheetLacks", "NoSuchFrame", true},
                                           Missing{"SheetNotLoaded", "Resume", false}),
                         [](const auto& info) { return std::string(info.param.why); });

} // namespace
} // namespace tamsel
