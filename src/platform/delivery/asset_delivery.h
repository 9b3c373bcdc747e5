// Assets that the game fetches by key, as from a download service, and holds until it lets them go: a load hands back
// a handle, which says when the load is over, whether it succeeded, and what it brought. Every handle that was given
// must be released, loaded or not.
//
//     AssetHandle theme = Services::Get<AssetDelivery>().LoadAssetAsync("MaplePass");
//     co_await Until([&] { return theme.IsDone(); });
//     if (theme.Status() == LoadStatus::Succeeded) Use(theme.Text());
//     theme.Release();
//
// The stand-in's assets are the files "config/Delivered/<key>.json", and its sprites those that the game has baked.
// It answers in a later frame, through the main-thread queue, as the driver's `service assets` tells it to.
#pragma once

#include "platform/services/stand_in.h"

#include <memory>
#include <string>

namespace wf {

struct Sprite;

enum class LoadStatus { None, Succeeded, Failed };
WF_ENUM_NAMES(LoadStatus, None, Succeeded, Failed);

class AssetHandle {
public:
    AssetHandle() = default;

    /// A load was started and is not yet released.
    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return !IsValid() || _state->status != LoadStatus::None; }
    LoadStatus Status() const { return _state ? _state->status : LoadStatus::None; }
    /// Why it failed; empty otherwise.
    const std::string& Error() const;
    /// What a data asset holds.
    const std::string& Text() const;
    /// What a sprite load found.
    const wf::Sprite* Sprite() const { return IsValid() ? _state->sprite : nullptr; }
    /// Lets the asset go. Copies of a handle share it, so one release is enough for all.
    void Release() const;

private:
    friend class AssetDeliveryStandIn;
    struct State {
        LoadStatus status = LoadStatus::None;
        bool released = false;
        std::string error;
        std::string text;
        const wf::Sprite* sprite = nullptr;
    };
    explicit AssetHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class AssetDelivery {
public:
    virtual ~AssetDelivery() = default;
    virtual AssetHandle LoadAssetAsync(std::string_view key) = 0;
    virtual AssetHandle LoadSpriteAsync(std::string_view key) = 0;
    /// How many handles are held and not released.
    virtual int HeldCount() const = 0;
};

class AssetDeliveryStandIn : public AssetDelivery, StandIn {
public:
    AssetDeliveryStandIn() : StandIn("assets") {}
    AssetHandle LoadAssetAsync(std::string_view key) override;
    AssetHandle LoadSpriteAsync(std::string_view key) override;
    int HeldCount() const override;

private:
    AssetHandle Start(std::function<void(AssetHandle::State&)> load);

    std::vector<std::weak_ptr<AssetHandle::State>> _handles;
};

} // namespace wf
