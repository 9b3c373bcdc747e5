/*
 * Loads text assets and sprites by key and reports the outcome through a state shared by the
 * handle, the queued answer and, weakly, the list of handles. Start makes that state, queues the
 * load and returns the handle. The load later fills in a result or an error, and whether the error
 * is empty decides the final status.
 */
#include "platform/delivery/asset_delivery.h"

#include "engine/assets/sprite.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace wf {
namespace {

// Error and Text return references, so their empty case needs a string that outlives the call.
const std::string kNothing;

/// A key names an asset; it is never a path.
bool IsPlainKey(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

} // namespace

const std::string& AssetHandle::Error() const {
    return _state ? _state->error : kNothing;
}

const std::string& AssetHandle::Text() const {
    return IsValid() ? _state->text : kNothing;
}

void AssetHandle::Release() const {
    if (_state)
        _state->released = true;
}

AssetHandle AssetDeliveryStandIn::Start(std::function<void(AssetHandle::State&)> load) {
    auto state = std::make_shared<AssetHandle::State>();
    // Handles that are released or no longer held are dropped at each start, so the list does not
    // grow without end.
    std::erase_if(_handles, [](const auto& handle) {
        const auto held = handle.lock();
        return !held || held->released;
    });
    _handles.push_back(state);
    Answer([state, load = std::move(load)](bool ok) {
        // A load released before its answer does no work; its status stays None, yet IsDone is
        // already true.
        if (state->released)
            return;
        if (!ok) {
            state->error = "The delivery service did not answer.";
            state->status = LoadStatus::Failed;
            return;
        }
        load(*state);
        state->status = state->error.empty() ? LoadStatus::Succeeded : LoadStatus::Failed;
    });
    return AssetHandle(std::move(state));
}

AssetHandle AssetDeliveryStandIn::LoadAssetAsync(std::string_view key) {
    Record("LoadAssetAsync", Json(std::string(key)));
    return Start([path = AssetPath(fmt::format("config/Delivered/{}.json", key)), key = std::string(key)](auto& state) {
        // The key is checked before the file is read, so "../x" fails with the same error as a
        // missing asset.
        if (std::optional<std::string> text = IsPlainKey(key) ? ReadAssetFile(path) : std::nullopt)
            state.text = std::move(*text);
        else
            state.error = fmt::format("No asset has the key '{}'.", key);
    });
}

AssetHandle AssetDeliveryStandIn::LoadSpriteAsync(std::string_view key) {
    return Start([key = std::string(key)](auto& state) {
        state.sprite = Sprite::Find(key);
        if (!state.sprite)
            state.error = fmt::format("No sprite has the key '{}'.", key);
    });
}

int AssetDeliveryStandIn::HeldCount() const {
    int held = 0;
    for (const auto& handle : _handles) {
        const auto state = handle.lock();
        held += state && !state->released ? 1 : 0;
    }
    return held;
}

} // namespace wf
