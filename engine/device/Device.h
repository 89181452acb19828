// Device services: gyroscope, system information and the game service (achievements).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Gyroscope {
public:
    using Listener = std::function<void(double xRotation, double yRotation)>; // radians per second
    bool isAvailable() const { return available_; }
    void setAvailable(bool a) { available_ = a; }
    int addListener(Listener fn);
    void removeListener(int id);
    void feed(double xRotation, double yRotation); // from the backend or the driver

private:
    bool available_ = false;
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

class SystemInfo {
public:
    std::string platformName = "Linux"; // "Android" on that platform
    std::string environment = "device"; // "device" or "simulator"
};

struct AchievementRequest {
    std::string identifier;
    double percentComplete = 100;
    bool showsCompletionBanner = true; // ask the service to show its banner when the achievement completes
    std::string title;                 // the name a player reads; a service with titles of its own ignores it
};

// Where on the stage a service may draw its banner: a band the game keeps free of its own overlays.
struct BannerPlace {
    double left = 0, top = 20, width = 1280; // the banner is centred in the band, at most this wide
};

// A local stand-in for the platform's game service: answers every request at once and records each
// achievement request in "gameService.json" of the documents folder.
class GameService {
public:
    virtual ~GameService() = default;
    virtual void init(const std::string& serviceName, std::function<void(bool)> done) = 0;
    virtual void login(std::function<void(bool)> done) = 0;
    virtual void loadLocalPlayer(std::function<void(const std::string& alias)> done) = 0;
    virtual void unlockAchievement(const AchievementRequest& request) = 0;
    virtual const std::vector<AchievementRequest>& requests() const = 0;
    // Services that draw their banner on the stage draw it in this band; the others ignore it.
    virtual void placeBanner(const BannerPlace& place) = 0;
    // Every call in order ("init gamecenter", "login", "loadLocalPlayer", "unlock ID 100"), for tests.
    virtual const std::vector<std::string>& calls() const = 0;
};

} // namespace engine
