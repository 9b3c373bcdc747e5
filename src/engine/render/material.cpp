/*
 * Reads every .glsl file under the materials folder into one list of shaders, and makes materials
 * that point into that list. The list is built on the first lookup by name or listing of names,
 * and stays the same from then on. A shader's float names and defaults share their indices, and a
 * material starts with a copy of the defaults, so one index found by name serves for reading and
 * writing its values.
 */
#include "engine/render/material.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"

#include <filesystem>
#include <sstream>

namespace wf {
namespace {

/// A shader is named by its path below the folder, without the extension: "Pattern", "ConceptMaterials/Moon/Sky".
Shader LoadShader(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // A file that can't be read still gives a shader, with an empty source and no floats, so it is
    // found by name.
    Shader shader{path.lexically_relative(folder).replace_extension().generic_string(),
                  ReadAssetFile(path).value_or("")};
    std::istringstream lines(shader.source);
    for (std::string line; std::getline(lines, line);) {
        // uniform float <name>; // = <default>
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.size() < 3 || words[0] != "uniform" || words[1] != "float")
            continue;
        shader.floatNames.emplace_back(words[2].substr(0, words[2].find(';')));
        // Added for each name, even without a default, to keep the two lists in step; it then
        // stays 0. In "uniform float _Fade; // = 1" the sign is word 4 and the value word 5.
        float& value = shader.defaults.emplace_back();
        if (words.size() > 5 && words[4] == "=" && !ParseValue(words[5], value))
            Log::Error("[Render] {}: malformed default in: {}", path.string(), line);
    }
    return shader;
}

const std::vector<Shader>& Shaders() {
    // Materials keep pointers to these elements, so the vector must not change once built.
    static const std::vector<Shader> shaders = [] {
        std::vector<Shader> loaded;
        const std::filesystem::path folder = AssetPath("materials");
        for (const std::string& path : ListAssetFiles("materials", ".glsl"))
            loaded.push_back(LoadShader(path, folder));
        return loaded;
    }();
    return shaders;
}

} // namespace

std::optional<Material> Material::Find(std::string_view name) {
    const auto found = std::ranges::find(Shaders(), name, &Shader::name);
    return found != Shaders().end() ? std::optional(Material(*found)) : std::nullopt;
}

std::optional<Material> Material::Get(std::string_view name) {
    std::optional<Material> material = Find(name);
    if (!material)
        Log::Missing("material", name);
    return material;
}

std::vector<std::string> Material::Names() {
    std::vector<std::string> names;
    for (const Shader& shader : Shaders())
        names.push_back(shader.name);
    return names;
}

bool Material::HasFloat(std::string_view name) const {
    return std::ranges::count(_shader->floatNames, name) > 0;
}

float Material::GetFloat(std::string_view name) const {
    const std::optional<size_t> index = IndexOf(name);
    return index ? _floats[*index] : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const std::optional<size_t> index = IndexOf(name))
        _floats[*index] = value;
}

std::optional<size_t> Material::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_shader->floatNames, name);
    if (found != _shader->floatNames.end())
        return found - _shader->floatNames.begin();
    Log::Missing("material float", fmt::format("{}.{}", Name(), name));
    return std::nullopt;
}

// An unknown name leaves none and fails. A bad setting fails too, but the material stays, with the
// settings before it applied.
bool ParseValue(std::string_view text, std::optional<Material>& material) {
    const std::vector<std::string_view> words = SplitWords(text);
    material = words.empty() ? std::nullopt : Material::Find(words.front());
    if (!material)
        return words.empty();
    for (const std::string_view setting : std::span(words).subspan(1)) {
        const size_t equals = setting.find('=');
        const std::string_view name = setting.substr(0, equals);
        float value = 0;
        // The missing sign is tested first, since npos + 1 would wrap to 0. Asking HasFloat before
        // SetFloat keeps an unknown name from being logged here.
        if (equals == setting.npos || !material->HasFloat(name) || !ParseValue(setting.substr(equals + 1), value))
            return false;
        material->SetFloat(name, value);
    }
    return true;
}

} // namespace wf
