// Hold to feed: fish fly from the can to the cat, one at a time at first and ever faster, ten at a time after two
// seconds. A fish is paid for as it is thrown and counts for its country as it arrives.
#pragma once

#include "engine/routine/task.h"
#include "engine/widgets/pointer/pointer.h"
#include "ui/base/ui_image.h"

namespace wf {

class MetaPrefs;
class UI_LobbyPanel_Journey;
class UI_Text;
struct MetaInfo;

class UI_Meta_Fish final : public UI_Image {
public:
    /// Seconds from the can to the cat.
    float Duration = 0.5f;

    void Set(UI_LobbyPanel_Journey& panel, Vec2 startPosition, Action onArrived);
    /// Counts it for its country at once, without telling anyone.
    void CompleteImmediately();
    const MetaInfo* Country() const { return _info; }

private:
    void OnUpdate() override;
    /// One that goes before it arrives gives its fish back.
    void OnDisable() override;
    void Arrive();

    const MetaInfo* _info = nullptr;
    Handle<Node> _target;
    Action _onArrived;
    float _speed = 0;
    float _time = 0;
    bool _isCompleted = true;
};

class UI_MetaFeedButton final : public UI_Image, public IPressHandler {
public:
    static constexpr float INCREASE_DELAY = 2.0f;
    static constexpr int INCREASE_AMOUNT = 10;

    void Set(UI_LobbyPanel_Journey& panel);
    /// Lands every fish in the air at once.
    void ClearAllFish();
    /// Whether the cat still wants more than is in the air.
    bool CanFeed() const { return GetAvailableFeedCount() > 0; }
    int GetAvailableFeedCount() const;

private:
    void Initialize() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void ShowFishCount(int count);
    void EndGuideWhenOutOfFish();
    Task<> Feed();
    void Throw(int count);

    Handle<UI_LobbyPanel_Journey> _panel;
    Node* _imgCan = nullptr;
    UI_Text* _txtFishCount = nullptr;
    std::vector<Handle<UI_Meta_Fish>> _fishes;
    Task<> _feeding;
};

} // namespace wf
