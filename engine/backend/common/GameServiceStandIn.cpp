#include "engine/backend/common/GameServiceStandIn.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/io/Json.h"

namespace engine {

namespace {
std::string percentText(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", p);
    return buf;
}
} // namespace

void GameServiceStandIn::init(const std::string& serviceName, std::function<void(bool)> done) {
    calls_.push_back("init " + serviceName);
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
        if (!e.is_object() || !e.value("identifier", nlohmann::json()).is_string()) continue;
        AchievementRequest r;
        r.identifier = e["identifier"].get<std::string>();
        if (e.contains("percentComplete") && e["percentComplete"].is_number())
            r.percentComplete = e["percentComplete"].get<double>();
        stored_.push_back(r);
    }
}

void GameServiceStandIn::unlockAchievement(const AchievementRequest& request) {
    calls_.push_back("unlock " + request.identifier + " " + percentText(request.percentComplete));
    requests_.push_back(request);
    loadFile();
    stored_.push_back(request);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : stored_) list.push_back({{"identifier", r.identifier}, {"percentComplete", r.percentComplete}});
    // Queued for the documents' writer thread, as the saves are: an unlock inside a story step costs no fsync.
    engine_.documents().commit({{kFile, writeJson(list, 2) + "\n"}});
    if (request.showsCompletionBanner && request.percentComplete >= 100) showBanner(request.identifier);
}

void GameServiceStandIn::showBanner(const std::string& identifier) {
    Group& layer = engine_.stage().overlay("banner");
    auto group = std::make_shared<Group>();
    group->name = "achievementBanner";
    TextOptions o;
    o.text = "Achievement unlocked: " + identifier;
    o.fontSize = 22;
    o.bold = true;
    auto text = engine_.graphics().newText(o);
    const double w = text->width + 40, h = text->height + 20;
    auto box = engine_.graphics().newRoundedRect(0, 0, w, h, 10);
    box->fill = Color{20, 20, 20, 220};
    box->stroke = Color{255, 255, 255, 255};
    box->strokeWidth = 2;
    text->x = 20;
    text->y = 10;
    group->insert(box);
    group->insert(text);
    group->x = (kStageWidth - w) / 2;
    group->y = 20;
    layer.insert(group);
    engine_.timers().performWithDelay(kBannerMs, [group]() { group->removeSelf(); });
}

} // namespace engine
