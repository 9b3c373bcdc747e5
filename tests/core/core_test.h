// A fixture for tests that want a few managers and not the whole game: add them to Main, then Main::Initialize().
#pragma once

#include "core/main.h"
#include "core/tolvi_dispatcher.h"
#include "engine/world_test.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <filesystem>

namespace wf {

class CoreTest : public WorldTest {
protected:
    CoreTest() {
        mkdtemp(_folder.data());
        Files::SetDataDir(_folder);
        TolviDispatcher::Initialize();
    }
    ~CoreTest() override {
        Main::Shutdown();
        std::filesystem::remove_all(_folder);
    }

    static void SetClock(std::string_view time) { WallClock::StopAt(WallClock::ParseIso8601(time).value()); }
    /// How many lines of the log, since it was last looked at, hold this text.
    static int TimesLogged(std::string_view text) {
        return std::ranges::count_if(Log::TakeLines(),
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    std::string _folder = std::filesystem::temp_directory_path() / "whiskfall-XXXXXX";
};

} // namespace wf
