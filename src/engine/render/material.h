// A material: one of the small shaders in assets/materials, with values for its floats.
//
// A material is a plain value and each visual holds its own, so changing one never changes another. Its file,
// <name>.glsl, declares the floats with their defaults and says what colour each point of the sprite has:
//
//     uniform float _Fade; // = 1
//     vec4 Shade(vec2 uv) { return Pixel(uv) * _Fade; }
//
// `uv` is in fractions of the sprite from its lower left, and colours are premultiplied. A shader may also use `Time`
// in seconds and `Aspect`, the width of the node's rectangle over its height. Each such visual costs a draw call.
// A second sprite may lie under the first, to shape it: the shader reads it, at the same `uv`, as `MaskPixel(uv)`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct Sprite;

struct Shader {
    std::string name;
    std::string source;
    std::vector<std::string> floatNames;
    std::vector<float> defaults;
};

class Material {
public:
    /// A shader that repeats its sprite says by this float how often, from bottom to top: it is then loaded that small.
    static constexpr std::string_view kTiling = "_Tiling";
    /// The name by which a shader knows its second sprite.
    static constexpr std::string_view kMaskTexture = "_MaskTex";

    static std::optional<Material> Find(std::string_view name);
    /// The same, but a missing one is logged.
    static std::optional<Material> Get(std::string_view name);
    static std::vector<std::string> Names();

    const std::string& Name() const { return _shader->name; }
    bool HasFloat(std::string_view name) const;
    /// A float that the shader does not declare is logged.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// The second sprite, or null.
    const Sprite* GetMaskTexture() const { return _maskTexture; }
    void SetMaskTexture(const Sprite* sprite) { _maskTexture = sprite; }

    const Shader& GetShader() const { return *_shader; }
    /// In the order of the shader's names.
    const std::vector<float>& Floats() const { return _floats; }

private:
    explicit Material(const Shader& shader) : _shader(&shader), _floats(shader.defaults) {}
    std::optional<size_t> IndexOf(std::string_view name) const;

    const Shader* _shader;
    std::vector<float> _floats;
    const Sprite* _maskTexture = nullptr;
};

/// In templates: material="Pattern _Speed=0.1". An empty one is none.
bool ParseValue(std::string_view text, std::optional<Material>& material);

} // namespace wf
