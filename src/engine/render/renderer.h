// Draws the world and the canvases into the current GL surface. Drawing changes nothing in the game.
#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace wf {

struct FrameStats {
    size_t drawCalls = 0;
    size_t vertices = 0;
    /// Pictures that were shown for the first time, read from their files and put on the graphics card.
    size_t picturesLoaded = 0;
    double loadingSeconds = 0;
};

/// Must not outlive the GlSurface for which it was made.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The processor's half of a frame: sorts, loads the pictures that are new, and batches.
    FrameStats Prepare();
    /// The graphics card's half. The scene must be as it was for Prepare.
    void Submit();
    void Draw();
    /// Waits until the graphics card has drawn everything that was submitted: for measuring a frame whole.
    void Finish();
    /// Draws the frame and reads it back.
    Bitmap Capture();

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> _pipeline;
};

} // namespace wf
