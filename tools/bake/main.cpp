// whiskfall-bake turns the sources under assets/ into what the game loads. The build runs it.
#include "bake/art/art_commands.h"
#include "bake/sound/sound_command.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    CLI::App app("Bakes Whiskfall's assets.");
    app.require_subcommand(1);
    wf::bake::AddArtCommands(app);
    wf::bake::AddSoundCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
