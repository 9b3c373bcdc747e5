// Sprites, templates and sounds by kind and name:
//
//     const Sprite* icon = Main::Resource().Get<Sprite>("Icon_Clock");
//
// The engine indexes each kind at its first use and reads an asset's data only when it is needed. On top of that, a
// live event can lay its theme's assets over the base ones.
#pragma once

#include "core/manager.h"
#include "engine/assets/sprite.h"
#include "engine/base/string_map.h"
#include "engine/render/material.h"

#include <tuple>

namespace wf {

struct AudioClip;
struct Blueprint;

/// T is Sprite, Blueprint (a template) or AudioClip.
class ResourceManager : public CoreManager {
public:
    /// A missing asset is logged and gives null.
    template <class T>
    const T* Get(std::string_view key) const;
    /// The same in silence, for what may well be missing.
    template <class T>
    const T* TryGet(std::string_view key) const;
    template <class T>
    bool IsExist(std::string_view key) const {
        return TryGet<T>(key) != nullptr;
    }
    template <class T>
    std::vector<const T*> GetAll() const;

    /// From now on the assets named "<path>/<name>" are found as "<name>", in place of any that had that name.
    /// T may also be Material, whose files are the shaders of assets/materials, named by their path there.
    template <class T>
    void LoadMerge(std::string_view path);

    /// A material by name, with its shader's defaults: a theme's own once it has been merged. Nothing when there is
    /// none, which is no error: most pictures have no material of their own.
    std::optional<Material> TryGetMaterial(std::string_view key) const;

private:
    template <class T>
    using Merged = StringMap<const T*>;

    std::tuple<Merged<Sprite>, Merged<Blueprint>, Merged<AudioClip>> _merged;
    /// A material's name, and the name of the shader that stands in for it.
    StringMap<std::string> _mergedMaterials;
};

template <>
void ResourceManager::LoadMerge<Material>(std::string_view path);

} // namespace wf
