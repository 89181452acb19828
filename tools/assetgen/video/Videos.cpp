/*
 * Lists the films by resource path and turns each entry into a job that builds the film and
 * encodes it with writeVideo. Films are made when a job runs, not when the list is built.
 */
#include "tools/assetgen/video/Videos.h"

#include "tools/assetgen/video/VideoFile.h"

namespace assetgen {

const std::vector<VideoRecipe>& videoRecipes() {
    static const std::vector<VideoRecipe> recipes = {
        {"Ending/CreditsEnd.mp4", creditsFilm},
        {"Hotel/WallySprinklers.mp4", sprinklersFilm},
        {"Hotel/WallyBarrelExplodes.mp4", barrelFilm},
        {"Warehouse/HollyShot.mp4", hollyShotFilm},
        {"Ending/TamselShotAt.mp4", shotAtFilm},
        {"Hotel/TrapElevatorShaft.mp4", elevatorTrapFilm},
        {"InvestigateMooreWarehouse/TrapBeamFalls.mp4", beamTrapFilm},
        {"InvestigateHollyHouse/TrapShotThroughDoor.mp4", showerTrapFilm},
        {"WallyWarehouse/TrapTripwire.mp4", tripwireTrapFilm},
    };
    return recipes;
}

// Kept by hand beside the recipes: each name must match a path there exactly, or no job writes
// that file.
const std::vector<std::string>& trapVideoNames() {
    static const std::vector<std::string> names = {
        "Hotel/TrapElevatorShaft.mp4", "InvestigateMooreWarehouse/TrapBeamFalls.mp4",
        "InvestigateHollyHouse/TrapShotThroughDoor.mp4", "WallyWarehouse/TrapTripwire.mp4"};
    return names;
}

std::vector<VideoJob> videoJobs(const std::filesystem::path& outRoot) {
    std::vector<VideoJob> jobs;
    for (const auto& r : videoRecipes()) {
        std::filesystem::path out = outRoot / r.path;
        auto make = r.make;
        // Captures copies, because the job runs after this loop's variables are gone.
        jobs.push_back({out, [out, make](std::string& err) {
                            Film film = make();
                            // Size, frame rate and quality stay at VideoDef's defaults; only the
                            // length comes from the film.
                            VideoDef def;
                            def.frames = film.frames;
                            return writeVideo(out, def, film.draw, film.sound, err);
                        }});
    }
    return jobs;
}

} // namespace assetgen
