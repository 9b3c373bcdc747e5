#include "engine/render/pipeline/gl_device.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"

#include <GLES2/gl2.h>

namespace wf {
namespace {

constexpr Color kBarColor = Color::Hex(0x1E1418);
/// A shader's time starts over before a float grows too coarse for smooth motion.
constexpr double kShaderTimePeriod = 3600;

enum Attribute : GLuint { kPosition, kUv, kColor };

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
}
)";

// Medium precision cannot tell the texels of a large page apart.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
)";

constexpr const char* kPlainBody = "void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; }";

constexpr const char* kMaskBody = R"(
void main() {
    if (texture2D(uTexture, vUv).a < 0.5)
        discard;
    gl_FragColor = vec4(0.0);
})";

constexpr const char* kMaterialBody = R"(
uniform vec4 uSpriteUv;
uniform vec4 uPixelsUv;
uniform float Time;
uniform float Aspect;
uniform sampler2D _MaskTex;
uniform vec4 uMaskSpriteUv;
uniform vec4 uMaskPixelsUv;
vec4 Sample(sampler2D texture, vec4 spriteUv, vec4 pixelsUv, vec2 uv) {
    vec2 at = mix(spriteUv.xy, spriteUv.zw, uv);
    vec2 within = (at - pixelsUv.xy) / (pixelsUv.zw - pixelsUv.xy);
    vec2 inside = step(abs(within - 0.5), vec2(0.5001));
    return texture2D(texture, at) * (inside.x * inside.y);
}
vec4 Pixel(vec2 uv) { return Sample(uTexture, uSpriteUv, uPixelsUv, uv); }
vec4 MaskPixel(vec2 uv) { return Sample(_MaskTex, uMaskSpriteUv, uMaskPixelsUv, uv); }
vec4 Shade(vec2 uv);
void main() { gl_FragColor = Shade((vUv - uSpriteUv.xy) / (uSpriteUv.zw - uSpriteUv.xy)) * vColor; }
#line 1
)";

/// The shader is deleted once the program no longer holds it.
GLuint Attach(GLuint program, GLenum kind, std::string_view name, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("[Render] Shader {} does not compile: {}", name, message.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetScissor(const Rect& rect) {
    const Vec2i corner = rect.min;
    const Vec2i size = rect.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Fill(const Rect& rect, Color color) {
    SetScissor(rect);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetUniform(GLint location, const Rect& rect) {
    glUniform4f(location, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void PointAtVertex(size_t first) {
    constexpr GLsizei kStride = sizeof(DrawVertex);
    const size_t base = first * kStride;
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, false, kStride, BufferOffset(base + offsetof(DrawVertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, false, kStride, BufferOffset(base + offsetof(DrawVertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, true, kStride, BufferOffset(base + offsetof(DrawVertex, color)));
}

template <class T>
void Stream(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

} // namespace

GlDevice::GlDevice() : _plain(Link("plain", kPlainBody)) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (const Attribute attribute : {kPosition, kUv, kColor})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
}

GlDevice::~GlDevice() {
    for (const auto& [shader, program] : _materials)
        glDeleteProgram(program.id);
    glDeleteProgram(_mask.id);
    glDeleteProgram(_plain.id);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
}

int GlDevice::MaxTextureSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

TextureId GlDevice::CreateTexture(Vec2i size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

void GlDevice::Upload(TextureId texture, Vec2i corner, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
}

void GlDevice::DeleteTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(const DrawList& list, Color background) {
    const Rect window{Vec2(0), Screen::WindowSize()};
    glViewport(0, 0, Screen::WindowSize().x, Screen::WindowSize().y);
    glColorMask(true, true, true, true);
    if (Screen::Viewport() != window)
        Fill(window, kBarColor);
    Fill(Screen::Viewport(), background);
    _stencilValue.reset();

    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const DrawBatch& batch : list.Batches()) {
        UseProgram(batch.state);
        UseStencil(batch.state);
        SetScissor(batch.state.scissor);
        SetEnabled(GL_BLEND, batch.state.blend);
        glBindTexture(GL_TEXTURE_2D, batch.state.texture);
        PointAtVertex(batch.firstVertex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       BufferOffset(batch.firstIndex * sizeof(uint16_t)));
    }
}

void GlDevice::Finish() {
    glFinish();
}

Bitmap GlDevice::ReadPixels() const {
    const Vec2i size = Screen::WindowSize();
    const size_t rowBytes = size.x * Bitmap::kChannels;
    Bitmap picture{size.x, size.y, std::vector<uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // GL's first row is the bottom one.
    const auto row = [&](int y) { return picture.rgba.data() + y * rowBytes; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

GlDevice::Program GlDevice::Link(std::string_view name, const std::string& fragmentSource) {
    const GLuint id = glCreateProgram();
    const GLuint vertex = Attach(id, GL_VERTEX_SHADER, name, kVertexShader);
    const GLuint fragment = Attach(id, GL_FRAGMENT_SHADER, name, (kFragmentHead + fragmentSource).c_str());
    glBindAttribLocation(id, kPosition, "aPosition");
    glBindAttribLocation(id, kUv, "aUv");
    glBindAttribLocation(id, kColor, "aColor");
    glLinkProgram(id);
    // A linked program needs its shaders no more, and they hold their compiled code until they go.
    glDetachShader(id, vertex);
    glDetachShader(id, fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("[Render] Shader {} does not link", name);
        glDeleteProgram(id);
        return {};
    }
    return {.id = id,
            .toClip = glGetUniformLocation(id, "uToClip"),
            .spriteUv = glGetUniformLocation(id, "uSpriteUv"),
            .pixelsUv = glGetUniformLocation(id, "uPixelsUv"),
            .time = glGetUniformLocation(id, "Time"),
            .aspect = glGetUniformLocation(id, "Aspect"),
            .mask = glGetUniformLocation(id, "_MaskTex"),
            .maskSpriteUv = glGetUniformLocation(id, "uMaskSpriteUv"),
            .maskPixelsUv = glGetUniformLocation(id, "uMaskPixelsUv")};
}

const GlDevice::Program& GlDevice::ProgramFor(const DrawState& state) {
    if (state.stencil == StencilUse::Write) {
        if (!_mask.id)
            _mask = Link("mask", kMaskBody);
        return _mask;
    }
    if (!state.shading.material)
        return _plain;
    const Shader& shader = state.shading.material->GetShader();
    const auto [entry, isNew] = _materials.try_emplace(&shader);
    Program& program = entry->second;
    if (isNew) {
        program = Link(shader.name, kMaterialBody + shader.source);
        for (const std::string& name : shader.floatNames)
            program.floats.push_back(glGetUniformLocation(program.id, name.c_str()));
    }
    return program.id ? program : _plain;
}

void GlDevice::UseProgram(const DrawState& state) {
    const Program& program = ProgramFor(state);
    const Vec2 toClip = 2.0f / Vec2(Screen::WindowSize());
    glUseProgram(program.id);
    glUniform2f(program.toClip, toClip.x, toClip.y);
    if (!state.shading.material)
        return;
    SetUniform(program.spriteUv, state.shading.spriteUv);
    SetUniform(program.pixelsUv, state.shading.pixelsUv);
    glUniform1f(program.time, static_cast<float>(std::fmod(FrameClock::RealNow(), kShaderTimePeriod)));
    glUniform1f(program.aspect, state.shading.aspect);
    for (size_t i = 0; i < program.floats.size(); ++i)
        glUniform1f(program.floats[i], state.shading.material->Floats()[i]);
    if (program.mask < 0)
        return;
    // The second sprite goes on the second unit.
    glUniform1i(program.mask, 1);
    SetUniform(program.maskSpriteUv, state.shading.maskSpriteUv);
    SetUniform(program.maskPixelsUv, state.shading.maskPixelsUv);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.shading.maskTexture);
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::UseStencil(const DrawState& state) {
    const bool writes = state.stencil == StencilUse::Write;
    SetEnabled(GL_STENCIL_TEST, state.stencil != StencilUse::None);
    glColorMask(!writes, !writes, !writes, !writes);
    if (state.stencil == StencilUse::None)
        return;
    if (!_stencilValue || state.stencilValue < *_stencilValue) { // the frame's first, or the values have wrapped round
        SetScissor(Screen::Viewport());
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    _stencilValue = state.stencilValue;
    const GLenum test = state.stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(writes ? GL_ALWAYS : test, state.stencilValue, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

} // namespace wf
