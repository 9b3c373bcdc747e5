#include "app/wiring.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/input/input_controller.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/boot/version_update_checker.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "core/scenes/screen_manager.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

std::optional<BoardExtent> ExtentOfBoard() {
    const Board* board = Main::Board().Current();
    return board ? std::optional(BoardExtent{board->Size(), board->Center()}) : std::nullopt;
}

void PayUpdateBonus(int coins) {
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    currency.AddCurrency(coins);
    currency.Currency.DisplayValueSync();
}

void ConnectCore() {
    Runtime::OnFocusChanged.Add([](bool hasFocus) { AudioDevice::SetPaused(!hasFocus); });
    Main::Screen().CurrentBoard = ExtentOfBoard;
    ResourceUtil::CurrentPassType = [] { return Main::Lucky().LuckyPassType(); };
    VersionUpdateChecker::OnBonus.Add(PayUpdateBonus);
    // PENDING(lobby): VersionUpdateChecker::OnAlert opens UI_Panel_UpdateAlert with Set(type == UpdateType::Force).
}

void ConnectInterface() {
    Main::UI().OnOpening.Add(InputController::ResetCurrentBox);
}

} // namespace

void ConnectFloors() {
    ConnectCore();
    ConnectInterface();
}

} // namespace wf
