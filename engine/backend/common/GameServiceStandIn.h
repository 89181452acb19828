// The local game service: every request succeeds on the next turn of the loop; each achievement request
// is kept in "gameService.json" of the documents folder; a completed one asking for it shows a banner with
// its title for two seconds. Banners come one at a time, in the order asked, in the band the game gave.
#pragma once

#include <deque>

#include "engine/device/Device.h"

namespace engine {

class Engine;

class GameServiceStandIn : public GameService {
public:
    static constexpr const char* kFile = "gameService.json";
    static constexpr int kBannerMs = 2000;
    explicit GameServiceStandIn(Engine& engine) : engine_(engine) {}
    void init(const std::string& serviceName, std::function<void(bool)> done) override;
    void login(std::function<void(bool)> done) override;
    void loadLocalPlayer(std::function<void(const std::string& alias)> done) override;
    void unlockAchievement(const AchievementRequest& request) override;
    const std::vector<AchievementRequest>& requests() const override { return requests_; }
    const std::vector<std::string>& calls() const override { return calls_; }
    void placeBanner(const BannerPlace& place) override { place_ = place; }

private:
    void loadFile();
    void queueBanner(const std::string& title);
    void showNextBanner();
    Engine& engine_;
    BannerPlace place_;
    std::deque<std::string> banners_; // titles waiting for the banner now shown
    bool bannerUp_ = false;
    bool loaded_ = false;
    std::vector<AchievementRequest> requests_; // this run's requests
    std::vector<AchievementRequest> stored_;   // everything in the file
    std::vector<std::string> calls_;
};

} // namespace engine
