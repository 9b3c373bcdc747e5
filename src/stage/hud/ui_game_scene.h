// The root of what is shown over the board during play: the top bar, the coins, the boosters and the guide.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/base/ui_canvas.h"

namespace wf {

class GameScene;
class UI_CurrencyInfo;
class UI_Guide;
class UI_ItemDescription;
class UI_Items;
class UI_StageHUD;

class UI_GameScene final : public UI_Scene {
public:
    /// Null in any other scene.
    static UI_GameScene* Current();

    /// Once for each stage, when its board has been built.
    void Set(GameScene& scene);
    /// The card of an armed booster takes the top bar's place. With None the bar comes back.
    void ShowItemDescription(ItemType type);
    /// How to use a booster or, with None, how to drag a box.
    void ShowGuide(ItemType type);

    Handle<GameScene> Scene;
    UI_StageHUD* StageHUD = nullptr;
    UI_CurrencyInfo* CurrencyInfo = nullptr;
    UI_Guide* Guide = nullptr;
    UI_Items* Items = nullptr;
    UI_ItemDescription* ItemDescription = nullptr;

private:
    void Initialize() override;

    void ShowTopBar(bool isShown);
    void ShowSwipeGuide();
};

} // namespace wf
