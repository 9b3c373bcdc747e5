// What follows a loss. The player can buy more time, with coins or with an offer from the store, or give up: the first
// tap on the close button asks whether they are sure, and the second leads to a retry or to the lobby.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

class UI_StageFailed_MainContent;
class UI_StageFailed_RetryContent;
class UI_StageFailed_SmeltFestivalContent;
class UI_Text;

class UI_Panel_StageFailed final : public UI_Panel {
public:
    enum class FailedContent { Main, Retry, SmeltFestival };

    void Set();
    void ShowContent(FailedContent content);
    void Close() override;

private:
    void Initialize() override;
    void OnOpenComplete() override;

    /// Out of sight it still catches the pointer, so the board can be looked at but not played.
    void FadeTo(float opacity);
    void OnButtonContinue();
    void OpenStore();
    void OnButtonFreeCash();
    void OnPurchaseCompleted(std::string_view skuId);
    void ContinueStage(float seconds);

    // Giving up, step by step. The panel steps aside meanwhile, and comes back if the player thinks better of it.
    void OnButtonClose();
    void StartQuitPipeline();
    void CheckHardStage();
    void FinishFailure();
    void ComeBack();
    /// One of those steps, for a callback that may outlive the panel.
    Action WhileOpen(void (UI_Panel_StageFailed::*step)());

    UI_Text* _txtTitle = nullptr;
    UI_StageFailed_MainContent* _mainContent = nullptr;
    UI_StageFailed_RetryContent* _retryContent = nullptr;
    UI_StageFailed_SmeltFestivalContent* _smeltFestivalContent = nullptr;
    Tween _fade;
    bool _hasAskedIfSure = false;
};

} // namespace wf
