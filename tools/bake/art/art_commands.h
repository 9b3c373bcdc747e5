// The art baker's command line: `art` bakes every sheet, `preview` draws some for looking at.
#pragma once

namespace CLI {
class App;
}

namespace wf::bake {

void AddArtCommands(CLI::App& app);

} // namespace wf::bake
