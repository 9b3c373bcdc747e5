// The whole game, from its first manager to its last save. `whiskfall` runs it in a window and the driver under a
// script; either makes one App and then steps the Runtime. The game keeps static state: one App to a process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wf {

class ProjectModules;

struct AppOptions {
    /// Where saves and settings are kept; by default under $XDG_DATA_HOME.
    std::string dataDir{};
    /// "en", "ko" or "ja"; by default the system's.
    std::string language{};
    /// Stage files in this folder take the place of the game's own.
    std::string stagesDir{};
    uint64_t seed = 0;
    /// Starts in the level editor, which uses, and wipes, only the data folder's subfolder editor/.
    bool editor = false;
};

class App {
public:
    /// Loads the save and the boot scene. Start-up goes on in the frames that follow.
    explicit App(const AppOptions& options);
    /// Saves, as on going to the background, and waits until everything is on the disk.
    ~App();

private:
    std::unique_ptr<ProjectModules> _modules;
};

} // namespace wf
