// Draws the world and the canvases into the current GL surface. Drawing changes nothing in the game.
#pragma once

#include "engine/render/bitmap.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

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
    /// Puts pictures that were unpacked meanwhile on the graphics card, in time that the loop would sleep through.
    void UseIdleTime(std::chrono::steady_clock::time_point until);
    /// Waits until every picture that was asked for is unpacked, and puts them on the graphics card, so that the next
    /// frame is drawn as it will be when they are all there. False when none was.
    bool Settle();
    /// Has the next frame ask for what the scene can show, and for the particles of these effects, so that none of it
    /// is loaded in the middle of play: for a scene that has just been built.
    static void LookAhead(std::vector<std::string> effects = {});
    /// Draws the frame, with every picture as it will be once the pictures that stand in have been replaced, and reads
    /// it back.
    Bitmap Capture();

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> _pipeline;
};

} // namespace wf
