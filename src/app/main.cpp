// The game on the desktop: the command line, the window and the sound device around the App.
#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/window/window.h"
#include "platform/clock.h"
#include "platform/device/link_opener.h"
#include "platform/device/system_info.h"
#include "platform/services/call_log.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace wf;

// The process ends with 2 for a command line that cannot be parsed, 1 for other exceptions and 0
// after a normal run.
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

// Runs as an option callback during parsing. ValidationError is a kind of ParseError, so "--now
// noon" ends in main's usage branch with status 2.
void SetClock(const std::string& time) {
    const std::optional<int64_t> seconds = WallClock::ParseIso8601(time);
    if (!seconds)
        throw CLI::ValidationError("--now", time + " is not a time like 2026-03-02T09:00:00Z");
    WallClock::RunFrom(*seconds);
}

void DeclareOptions(CLI::App& commandLine, AppOptions& options) {
    commandLine.set_version_flag("--version", fmt::format("Whiskfall {}", SystemInfo::AppVersion()));
    commandLine
        .add_option("--data-dir", options.dataDir, "Keep saves and settings here, not in $XDG_DATA_HOME/whiskfall")
        ->type_name("DIR");
    commandLine.add_option("--lang", options.language, "Play in this language, not the system's")
        ->check(CLI::IsMember({"en", "ko", "ja"}));
    commandLine
        .add_option_function<std::string>("--now", SetClock, "Start the clock at a time like 2026-03-02T09:00:00Z")
        ->type_name("TIME");
    commandLine.add_flag("--editor", options.editor, "Open the level editor");
    commandLine.add_flag_callback(
        "--verbose", [] { Log::SetThreshold(Log::Level::Info); }, "Log everything, not just what goes wrong");
}

void Play(const AppOptions& options) {
    // Checked before the window opens, so a missing folder gives a message on the terminal and no
    // window.
    if (AssetFolder().empty())
        throw std::runtime_error("the assets folder is missing; build the game with ./run build");
    CallLog::Disable();
    Services::Provide<LinkOpener>(std::make_unique<DesktopLinkOpener>());

    Window window({.title = "Whiskfall", .icon = "Window_Icon", .landscape = options.editor});
    window.ShowFirstPicture();
    AudioDevice::Open();
    {
        // The inner block makes the App go first: its destructor saves and shuts the world down
        // while the window and the sound device still exist.
        const App app(options);
        window.Run();
    }
    AudioDevice::Close();
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "whiskfall: {}\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Set before parsing, because the --verbose callback runs inside parse and must have the last
    // word.
    Log::SetThreshold(Log::Level::Warning);
    // AppOptions alone would seed with 0, the same in each run; here a run draws its own seed.
    AppOptions options{.seed = std::random_device()()};
    CLI::App commandLine("Drag each box to the cats of its colour.", "whiskfall");
    try {
        DeclareOptions(commandLine, options);
        commandLine.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::Success& request) {
        // This branch has to stand before ParseError, its base class. Requests such as --help and
        // --version arrive as Success, and exit prints their text and returns 0.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(error, kBadUsage);
    } catch (const std::exception& error) {
        return Fail(error, kFailure);
    }
}
