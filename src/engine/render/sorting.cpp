/*
 * Turns layer names into indices that compare from back to front, and reads the sort keys of
 * components. The names are loaded once, on first use, so an index that a SortingLayer holds keeps
 * its meaning from then on. Sorted reports a changed key to its node.
 */
#include "engine/render/sorting.h"

#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

std::vector<std::string> LoadLayerNames() {
    const std::string path = AssetPath("config/SortingLayers.json");
    std::vector<std::string> names;
    for (const Json& name : LoadJsonFile(path).value_or(Json::array())) {
        if (name.is_string())
            names.push_back(name);
        else
            Log::Error("[Render] {}: a layer's name is a string, not {}", path, name.dump());
    }
    // A list without the default layer, or no readable file at all, still ends up with it, at the
    // front. DefaultIndex dereferences its lookup on the strength of this.
    if (std::ranges::count(names, kDefaultLayer) == 0)
        names.emplace_back(kDefaultLayer);
    return names;
}

const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> names = LoadLayerNames();
    return names;
}

std::optional<int> IndexOf(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    return found != LayerNames().end() ? std::optional<int>(found - LayerNames().begin()) : std::nullopt;
}

int DefaultIndex() {
    static const int index = *IndexOf(kDefaultLayer);
    return index;
}

} // namespace

SortingLayer::SortingLayer() : _index(DefaultIndex()) {}

SortingLayer::SortingLayer(std::string_view name) : SortingLayer() {
    if (const std::optional<int> index = IndexOf(name))
        _index = *index;
    else
        Log::Missing("sorting layer", name);
}

std::string_view SortingLayer::Name() const {
    return LayerNames()[_index];
}

bool ParseValue(std::string_view text, SortingLayer& layer) {
    // Looked up first, because the constructor would log an unknown name and settle for the
    // default layer; here the caller gets false and its layer stays as it was.
    if (!IndexOf(text))
        return false;
    layer = SortingLayer(text);
    return true;
}

void Sorted::SetSortKey(SortKey key) {
    if (std::exchange(_key, key) != key)
        GetNode().NoteRearranged();
}

void Sorted::Configure(const Attributes& attributes) {
    attributes.Read("layer", _key.layer);
    attributes.Read("order", _key.order);
}

} // namespace wf
