/*
 * Finds assets by name in two layers: first the merged names, then the engine's own catalogue.
 * LoadMerge fills the first layer with short names for the assets below a path, and every later
 * lookup, GetAll included, goes by it. Materials take the same route through a map of their own.
 */
#include "core/resources/resource_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/blueprint.h"

namespace wf {
namespace {

/// Where the engine keeps the assets of a kind.
template <class T>
struct Catalog {
    static const T* Find(std::string_view name) { return T::Find(name); }
    static std::vector<const T*> All() { return T::All(); }
};

// Blueprints are listed by name only, so each name is looked up to give the same interface as the
// other kinds.
template <>
struct Catalog<Blueprint> {
    static const Blueprint* Find(std::string_view name) { return Blueprints::Find(name); }
    static std::vector<const Blueprint*> All() {
        std::vector<const Blueprint*> all;
        for (const std::string& name : Blueprints::Names())
            all.push_back(Find(name));
        return all;
    }
};

} // namespace

template <class T>
const T* ResourceManager::Get(std::string_view key) const {
    const T* asset = TryGet<T>(key);
    if (!asset)
        Log::Error(
            "[ResourceManager] Get<{0}>({1}): Failed to get resource. The Resource with the key {1} does not exist.",
            TypeName<T>(), key);
    return asset;
}

template <class T>
const T* ResourceManager::TryGet(std::string_view key) const {
    const Merged<T>& merged = std::get<Merged<T>>(_merged);
    const auto found = merged.find(key);
    // After LoadMerge("Spring"), "Icon_Clock" gives the asset "Spring/Icon_Clock", which can still
    // be had by its full name through the catalogue.
    return found != merged.end() ? found->second : Catalog<T>::Find(key);
}

template <class T>
std::vector<const T*> ResourceManager::GetAll() const {
    std::vector<const T*> all = Catalog<T>::All();
    // Drops what a merge has covered: the base "Icon_Clock" goes, because its name now leads to
    // another asset, while "Spring/Icon_Clock" stays, because its own name still leads to itself.
    std::erase_if(all, [&](const T* asset) { return TryGet<T>(asset->name) != asset; });
    return all;
}

template <class T>
void ResourceManager::LoadMerge(std::string_view path) {
    // The slash keeps "Spring" from also matching "Spring2/Icon_Clock". When two merges offer the
    // same short name, the later one wins.
    const std::string prefix = fmt::format("{}/", path);
    for (const T* asset : Catalog<T>::All()) {
        if (asset->name.starts_with(prefix))
            std::get<Merged<T>>(_merged).insert_or_assign(std::string(asset->name.substr(prefix.size())), asset);
    }
}

// The templates are defined in this source file, so other files can link only against the kinds
// instantiated here. A new kind needs a line below and its own map in the _merged tuple.
#define WF_RESOURCE_KIND(T)                                                                                            \
    template const T* ResourceManager::Get<T>(std::string_view) const;                                                 \
    template const T* ResourceManager::TryGet<T>(std::string_view) const;                                              \
    template std::vector<const T*> ResourceManager::GetAll<T>() const;                                                 \
    template void ResourceManager::LoadMerge<T>(std::string_view)

WF_RESOURCE_KIND(Sprite);
WF_RESOURCE_KIND(Blueprint);
WF_RESOURCE_KIND(AudioClip);

// Materials are handed out by value, so there is no asset pointer to keep: the map leads from the
// short name to the full one, and TryGetMaterial looks that up afresh.
template <>
void ResourceManager::LoadMerge<Material>(std::string_view path) {
    const std::string prefix = fmt::format("{}/", path);
    for (const std::string& name : Material::Names()) {
        if (name.starts_with(prefix))
            _mergedMaterials.insert_or_assign(name.substr(prefix.size()), name);
    }
}

std::optional<Material> ResourceManager::TryGetMaterial(std::string_view key) const {
    const auto found = _mergedMaterials.find(key);
    return Material::Find(found != _mergedMaterials.end() ? std::string_view(found->second) : key);
}

} // namespace wf
