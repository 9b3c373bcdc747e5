/*
 * Opens a hidden window, draws a grid of swaying sprites for a number of frames, then idles,
 * reporting times, memory and processor use along the way. The shaders, texture, indices and
 * vertex layout are set up once, and only the vertices are built and uploaded anew for each frame.
 * Drawing leans on GL's bound state: the program, texture and both buffers stay bound from setup
 * to the end. Batch and QuadIndices must agree on four vertices per sprite and on the order of the
 * corners.
 */
#include "bench/floor.h"

#include "bench/measures.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace wf::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpritesPerSide = 30;
// 900 sprites make 3600 vertices, well within the 16-bit indices.
constexpr int kSprites = kSpritesPerSide * kSpritesPerSide;
/// A cell is 120 design pixels, and a 540 pixel window shows half of each.
constexpr float kCellPixels = 60;
constexpr int kTextureSide = 64;
/// Paced as the game's window is.
constexpr double kFrameSeconds = 1.0 / 60;
/// As long as the game's window waits at a time.
constexpr int kIdleWaitMilliseconds = 500;

// Positions come in window pixels from the bottom left. With uToClip at 2 / 540, an x of 270
// becomes 0, the middle of clip space.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uToClip;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uToClip - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

// Uploaded as it lies in memory. DescribeVertices tells GL where each field is, so a change here
// needs one there.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Link() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // Locations only take effect at linking, so they are bound before it. DescribeVertices counts
    // on these numbers.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    return program;
}

/// A soft disc with premultiplied alpha, like the game's sprites.
GLuint MakeTexture() {
    std::vector<uint8_t> pixels(kTextureSide * kTextureSide * 4);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kTextureSide - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kTextureSide - 0.5f;
            // Distances are in shares of the texture's side. The rim fades over 1/16 of it, 4
            // texels: at 0.45 from the middle, alpha is 0.05 * 16 = 0.8.
            const float alpha = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 16, 0.0f, 1.0f);
            const auto value = static_cast<uint8_t>(alpha * 255);
            // The same value in all four channels is white already multiplied by its alpha.
            std::fill_n(&pixels[(y * kTextureSide + x) * 4], 4, value);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // It stays bound on texture unit 0, where the sampler looks by default, so the drawing needs
    // no further use of its name.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

/// The sprites on a grid over the window, each a little off its place as the frames go by, so that every frame is
/// batched anew as a game's would be.
void Batch(int frame, std::vector<Vertex>& vertices) {
    // Keeps the memory, so that later frames need not allocate.
    vertices.clear();
    // The last column and row end at the window's edge, before the sway. Steps of about 16.6 by 31
    // pixels are smaller than a sprite, so neighbours overlap and much of the window is blended
    // several times over.
    const float spacingX = (kWidth - kCellPixels) / (kSpritesPerSide - 1);
    const float spacingY = (kHeight - kCellPixels) / (kSpritesPerSide - 1);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        // Up to 4 pixels either way, with each sprite a little ahead of the one before it.
        const float sway = 4 * std::sin(static_cast<float>(frame + sprite) * 0.1f);
        const float left = static_cast<float>(sprite % kSpritesPerSide) * spacingX + sway;
        const float bottom = static_cast<float>(sprite / kSpritesPerSide) * spacingY;
        const auto shade = static_cast<uint8_t>(128 + sprite % 128);
        // Corners go round from the bottom left, the order on which QuadIndices relies.
        for (const auto [u, v] : std::array<std::array<float, 2>, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}})
            vertices.push_back({left + u * kCellPixels, bottom + v * kCellPixels, u, v, shade, 200, 255, 255});
    }
}

std::vector<uint16_t> QuadIndices() {
    std::vector<uint16_t> indices;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const auto first = static_cast<uint16_t>(sprite * 4);
        // Two triangles that share the diagonal from corner 0 to corner 2: sprite 1 gives 4, 5, 6
        // and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<uint16_t>(first + corner));
    }
    return indices;
}

// The vertex buffer must be bound already, since each attribute remembers the buffer bound at the
// time of its call.
void DescribeVertices() {
    // With a buffer bound, GL takes the pointer as a byte offset into it.
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, u)));
    // Normalised, so that a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, r)));
}

} // namespace

int RunFloor(double spawned, int frames, double idleSeconds) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "floor: {}\n", SDL_GetError());
        return 1;
    }
    // SDL reads these when it makes the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fmt::print(stderr, "floor: {}\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    // Needs a current context, which creating one has just made it.
    ReportNote("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    const GLuint program = Link();
    glUseProgram(program);
    // A uniform goes to the program in use, hence after glUseProgram.
    glUniform2f(glGetUniformLocation(program, "uToClip"), 2.0f / kWidth, 2.0f / kHeight);
    MakeTexture();
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const std::vector<uint16_t> indices = QuadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    DescribeVertices();
    glEnable(GL_BLEND);
    // The colours are already multiplied by alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);

    std::vector<Vertex> vertices;
    std::vector<double> frameSeconds;
    for (int frame = 0; frame < frames; ++frame) {
        const double started = Now();
        // Events are taken off the queue and dropped, so that they do not pile up.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        Batch(frame, vertices);
        // Fresh storage each time, so that the driver need not wait for an earlier draw that still
        // reads the old vertices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(window);
        // Waits until the drawing is really done, or the time would leave out work still queued
        // for the graphics card.
        glFinish();
        const double finished = Now();
        // The first frame is counted from the start of the process, setup included, and kept out
        // of the frame times.
        if (frame == 0)
            ReportFigure("floor.first_picture", finished - spawned);
        else
            frameSeconds.push_back(finished - started);
        // Sleeps off the rest of the frame, outside the measured time: after 5 ms of work, about
        // 11.7 ms. A late frame does not sleep.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(started + kFrameSeconds - finished, 0.0)));
    }
    ReportFigure("floor.frame.median", Percentile(frameSeconds, 0.5));
    ReportFigure("floor.frame.p99", Percentile(frameSeconds, 0.99));
    ReportFigure("floor.peak_memory", PeakMemoryMegabytes());

    const double processor = ProcessorSeconds();
    const double idleFrom = Now();
    // An event ends a wait early, so the clock decides when to stop. The last wait may overrun:
    // 0.7 s asked for can take two full waits, 1 s.
    while (Now() < idleFrom + idleSeconds)
        SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
    // Divided by the time that really passed, not by idleSeconds, because of that overrun.
    ReportFigure("floor.idle_cpu", (ProcessorSeconds() - processor) / (Now() - idleFrom));

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace wf::bench
