/*
 * Answers the game's achievement calls locally. init, login and loadLocalPlayer note the call and
 * reply through a zero-delay timer. unlockAchievement adds the request to what the documents file
 * already holds, queues the whole list for writing and, for a completed request that wants one,
 * queues a banner. Banners form a chain: the timer that removes one shows the next, and bannerUp_
 * tells whether the chain is running.
 */
#include "engine/backend/common/GameServiceStandIn.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/io/Json.h"

namespace engine {

namespace {
std::string percentText(double p) {
    // %g drops needless zeros: 100 gives "100" and 33.5 gives "33.5".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", p);
    return buf;
}
} // namespace

void GameServiceStandIn::init(const std::string& serviceName, std::function<void(bool)> done) {
    calls_.push_back("init " + serviceName);
    // Even with no delay the answer comes from the timers, so the caller's own code has finished
    // before done runs.
    if (done) engine_.timers().performWithDelay(0, [fn = std::move(done)]() { fn(true); });
}

void GameServiceStandIn::login(std::function<void(bool)> done) {
    calls_.push_back("login");
    if (done) engine_.timers().performWithDelay(0, [fn = std::move(done)]() { fn(true); });
}

void GameServiceStandIn::loadLocalPlayer(std::function<void(const std::string&)> done) {
    calls_.push_back("loadLocalPlayer");
    if (done) engine_.timers().performWithDelay(0, [fn = std::move(done)]() { fn("Local Player"); });
}

void GameServiceStandIn::loadFile() {
    if (loaded_) return;
    // Set before reading, so the file is tried once a run even when it is absent or unusable.
    loaded_ = true;
    auto text = engine_.documents().readText(kFile);
    if (!text) return;
    const JsonRead read = readJson(*text);
    const nlohmann::json& j = read.value;
    if (!read.ok() || !j.is_array()) {
        // Kept aside rather than overwritten, so nothing recorded is lost.
        engine_.console().print(std::string(kFile) + ": not a list of requests; kept as " + kFile + ".bad");
        engine_.documents().commit({{std::string(kFile) + ".bad", *text}});
        return;
    }
    for (const auto& e : j) {
        // A missing identifier reads as null, which is not a string, so the entry is passed over.
        if (!e.is_object() || !e.value("identifier", nlohmann::json()).is_string()) continue;
        AchievementRequest r;
        r.identifier = e["identifier"].get<std::string>();
        // Without a number here the request keeps its default percentage.
        if (e.contains("percentComplete") && e["percentComplete"].is_number())
            r.percentComplete = e["percentComplete"].get<double>();
        stored_.push_back(r);
    }
}

void GameServiceStandIn::unlockAchievement(const AchievementRequest& request) {
    calls_.push_back("unlock " + request.identifier + " " + percentText(request.percentComplete));
    requests_.push_back(request);
    // Must come before the push and the commit: the file is written whole, so older requests not
    // yet loaded would be lost.
    loadFile();
    stored_.push_back(request);
    nlohmann::json list = nlohmann::json::array();
    // Requests are not merged by identifier; asking twice leaves two entries, in the order asked.
    for (const auto& r : stored_) list.push_back({{"identifier", r.identifier}, {"percentComplete", r.percentComplete}});
    // Queued for the documents' writer thread, as the saves are: an unlock inside a story step costs no fsync.
    engine_.documents().commit({{kFile, writeJson(list, 2) + "\n"}});
    if (request.showsCompletionBanner && request.percentComplete >= 100)
        queueBanner(request.title.empty() ? request.identifier : request.title);
}

void GameServiceStandIn::queueBanner(const std::string& title) {
    banners_.push_back(title);
    // With a banner up, the title just waits; that banner's timer will fetch it.
    if (!bannerUp_) showNextBanner();
}

void GameServiceStandIn::showNextBanner() {
    // An empty queue ends the chain and lets the next queueBanner() start it again.
    bannerUp_ = !banners_.empty();
    if (!bannerUp_) return;
    const std::string title = std::move(banners_.front());
    banners_.pop_front();
    constexpr double kPadX = 20, kPadY = 8;
    Group& layer = engine_.stage().overlay("banner");
    auto group = std::make_shared<Group>();
    group->name = "achievementBanner";
    TextOptions o;
    o.text = "Achievement unlocked: " + title;
    o.fontSize = 22;
    o.bold = true;
    auto text = engine_.graphics().newText(o);
    // The padding counts on both sides: a band 400 wide leaves 360 for the text.
    if (text->width > place_.width - 2 * kPadX) {
        // Too long for one line of the band: wrapped, rather than running into what lies beside it.
        o.wrapWidth = place_.width - 2 * kPadX;
        text = engine_.graphics().newText(o);
    }
    // Measured after any wrapping, so the box grows in height with the lines.
    const double w = text->width + 2 * kPadX, h = text->height + 2 * kPadY;
    auto box = engine_.graphics().newRoundedRect(0, 0, w, h, 10);
    box->fill = Color{20, 20, 20, 220};
    box->stroke = Color{255, 255, 255, 255};
    box->strokeWidth = 2;
    text->x = kPadX;
    text->y = kPadY;
    group->insert(box);
    group->insert(text);
    // Centred in the band: left 100, width 400 and a box of 300 give x = 150.
    group->x = place_.left + (place_.width - w) / 2;
    group->y = place_.top;
    layer.insert(group);
    // The lambda's copy of the group keeps it alive until it is taken down.
    engine_.timers().performWithDelay(kBannerMs, [this, group]() {
        group->removeSelf();
        showNextBanner();
    });
}

} // namespace engine
