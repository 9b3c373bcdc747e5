// All of the OpenGL ES 2 in the game: textures, programs, and the drawing of a DrawList. Needs a current context.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/draw_list.h"

#include <unordered_map>

namespace wf {

class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    int MaxTextureSize() const;
    TextureId CreateTexture(Vec2i size);
    void Upload(TextureId texture, Vec2i corner, const Bitmap& pixels);
    void DeleteTexture(TextureId texture);

    /// Fills the window: the bars, the background between them, then the list.
    void Draw(const DrawList& list, Color background);
    /// Returns once all of it is drawn.
    void Finish();
    /// What the window holds now.
    Bitmap ReadPixels() const;

private:
    struct Program {
        unsigned id = 0;
        int toClip = -1, spriteUv = -1, pixelsUv = -1, time = -1, aspect = -1;
        int mask = -1, maskSpriteUv = -1, maskPixelsUv = -1;
        std::vector<int> floats;
    };

    static Program Link(std::string_view name, const std::string& fragmentSource);
    const Program& ProgramFor(const DrawState& state);
    void UseProgram(const DrawState& state);
    void UseStencil(const DrawState& state);

    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    Program _plain;
    Program _mask;
    std::unordered_map<const Shader*, Program> _materials;
    /// The last value written this frame.
    std::optional<uint8_t> _stencilValue;
};

} // namespace wf
