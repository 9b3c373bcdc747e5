// `whiskfall-bake sound`: makes a WAV file of every sound and tune in a file of assets/audio (see docs/sound.md).
// `whiskfall-bake listen`: measures what it made.
#pragma once

namespace CLI {
class App;
}

namespace wf::bake {

void AddSoundCommand(CLI::App& app);

} // namespace wf::bake
