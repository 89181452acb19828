// The results of a successful search run, one page a result: header, findings, bonus line, arrows, and Exit
// (once the last page has been shown), which grants the bonuses and resumes the case through the router.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/core/SceneManager.h"
#include "game/screen/Screen.h"
#include "game/screen/ScreenKeys.h"
#include "game/search/iSearchData.h"

namespace tamsel {

struct GameContext;

// Where the page's texts stand; storylint lays the bodies out with the same numbers.
struct ResultsPageLayout {
    static constexpr double kLeft = 348, kWrap = 600, kHeaderTop = 180, kBodyTop = 220, kBonusTop = 380;
    static constexpr double kPanelBottom = 450;
    static constexpr int kFontSize = 24;
    static constexpr double kGap = 4; // below a header that wraps to a second line
    // The body starts below the header, however many lines the header takes.
    static double bodyTop(double headerHeight) { return std::max(kBodyTop, kHeaderTop + headerHeight + kGap); }
};

class searchScanResults : public engine::Scene {
public:
    explicit searchScanResults(GameContext& context);
    ~searchScanResults() override;
    void create() override;
    void exit() override;

    // For tests and the driver.
    int page() const { return page_; }
    int pageCount() const { return static_cast<int>(results_.size()); }
    bool busy() const { return busy_; }
    const engine::TextPtr& bodyText() const { return body_; }
    ScreenKeys* keys() { return keys_.get(); }

private:
    void build();
    void show(const SearchResultEntry& entry);
    void setNavigation();
    void turnPage(int by);
    void grantAndLeave();
    engine::TextPtr makeText(const std::string& s, double x, double y, bool bold, engine::Color color,
                             double wrap = ResultsPageLayout::kWrap);
    void onFirstContact(const engine::DisplayObjectPtr& object, std::function<void()> fn);

    GameContext& ctx_;
    Screen screen_;
    std::vector<SearchResultEntry> results_;
    int page_ = 1;
    bool busy_ = false, leaving_ = false, lastSeen_ = false;
    engine::ImageSheetPtr sheet_;
    engine::ImagePtr right_, left_, exit_;
    engine::TextPtr header_, body_, bonus_, next_, previous_;
    std::unique_ptr<ScreenKeys> keys_; // the arrows and Exit (their labels do what the arrows do); Back is Exit
};

} // namespace tamsel
