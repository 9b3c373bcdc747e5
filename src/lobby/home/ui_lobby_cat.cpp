/*
 * Dresses the cat and its cushion and plays the cat's entrance through the hole.
 * EnterAfterGreetings hides the cat and waits for the greetings; their end sets a pending flag,
 * which starts the animation at once or when the tab is next enabled. The animation lends the
 * cat's node to the hole and SeatCat takes it back. If the tab is disabled midway,
 * ResetLobbyCatState jumps to the seated end.
 */
#include "lobby/home/ui_lobby_cat.h"

#include "core/resources/resource_util.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "ui/base/ui_image.h"
#include "ui/characters/lobby_cat.h"
#include "ui/screens/annoy_manager.h"

namespace wf {
namespace {

constexpr std::array LobbyColors{ColorType::White,  ColorType::Red,    ColorType::Yellow, ColorType::Blue,
                                 ColorType::Orange, ColorType::Purple, ColorType::Pink,   ColorType::Green,
                                 ColorType::Sky,    ColorType::Lime};
constexpr float kHoleSeconds = 0.3f;
constexpr float kDropSeconds = 0.4f;

} // namespace

void UI_LobbyCat::Initialize() {
    _spineCatController = Need<LobbyCatSpineController>("spineCat");
    _spineCatTouchHandler = Need<SpineCatTouchHandler>("spineCat");
    _spineField = Need("SpineField");
    _uiHole = Need("UI_Hole");
    _imgHole = Need<UI_Image>("imgHole");
    _imgHoleMask = Need<UI_Image>("imgHoleMask");
    _imgCushion = Need<UI_Image>("imgCushion");
    _spineCatTouchHandler->SetParticle(&_spineField->Need<Particles>());
}

void UI_LobbyCat::Set(Difficulty difficulty) {
    _currentDifficulty = difficulty;
    _spineCatController->SetSkin(NameOf(Random::Effects().Pick(LobbyColors)));
    _imgHole->SetSprite(ResourceUtil::GetHoleSpriteKeyFromStageDifficulty(difficulty, false));
    _imgHoleMask->SetSprite(ResourceUtil::GetHoleSpriteKeyFromStageDifficulty(difficulty, true));
    ShowCushion();
}

/// It is plump while it is empty.
void UI_LobbyCat::ShowCushion() {
    const bool isEmpty = !_spineCatController->IsShown();
    _imgCushion->SetSprite(ResourceUtil::GetCushionSpriteKeyFromStageDifficulty(_currentDifficulty, isEmpty));
}

void UI_LobbyCat::EnterAfterGreetings() {
    _spineCatTouchHandler->SetEnabled(false);
    _spineCatController->SetShown(false);
    // Reads whether the cat is shown, so it has to follow the hiding.
    ShowCushion();
    // With no greetings queued there is no completion to wait for, so the entrance goes ahead
    // directly.
    if (Main::Annoy().IsEmpty())
        OnGreetingsOver();
    else
        Main::Annoy().OnCompleted.Add(this, &UI_LobbyCat::OnGreetingsOver);
}

void UI_LobbyCat::OnGreetingsOver() {
    // One entrance for each request: a later round of greetings must not bring the cat in again.
    Main::Annoy().OnCompleted.Remove(this);
    _pendingCatAnimation = true;
    TryPlayPendingCatAnimation();
}

void UI_LobbyCat::TryPlayPendingCatAnimation() {
    // The order matters: the flag is used up only if the tab is running. Otherwise it stays set,
    // and OnEnable tries again.
    if (IsRunning() && std::exchange(_pendingCatAnimation, false))
        _lobbyCatCoroutine = LobbyCatAnimation();
}

Task<> UI_LobbyCat::LobbyCatAnimation() {
    co_await NextFrame();
    Node& cat = _spineCatController->GetNode();
    const Vec2 size = cat.Size();
    // Size and seat are noted before the cat changes parents, because the new anchors would alter
    // both. The seat is kept in world space so that it still holds inside the hole.
    const Vec2 seat = cat.WorldPosition();
    _uiHole->SetOpacity(0);
    _uiHole->SetActive(true);
    co_await _uiHole->TweenOpacity(1, kHoleSeconds);

    // Inside the hole it is drawn between the dark and the rim, and cut off above them.
    cat.SetParent(Need("HoleInside"));
    cat.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    cat.SetSize(size);
    cat.SetWorldPosition(_imgHole->GetNode().WorldPosition());
    cat.SetActive(true);
    ShowCushion();
    _spineCatController->PlayLandingAnimation();
    co_await cat.TweenMove(seat, kDropSeconds, Space::World);

    SeatCat();
    co_await _uiHole->TweenOpacity(0, kHoleSeconds).SetEase(Ease::InQuad);
    _uiHole->SetActive(false);
    _spineCatTouchHandler->SetEnabled(true);
}

// Anchors from 0 to 1 with no offsets stretch the cat over the whole field again, replacing the
// fixed size it had for the drop. As first sibling it is drawn behind the field's other children.
void UI_LobbyCat::SeatCat() {
    Node& cat = _spineCatController->GetNode();
    cat.SetParent(_spineField);
    cat.SetAsFirstSibling();
    cat.SetAnchors(Vec2(0), Vec2(1));
    cat.SetOffsets(Vec2(0), Vec2(0));
}

void UI_LobbyCat::OnDisable() {
    // Without a running entrance there is nothing to put right, and a node about to be destroyed
    // should not have its children moved about.
    if (!_lobbyCatCoroutine.IsRunning() || GetNode().IsDoomed())
        return;
    _lobbyCatCoroutine.Stop();
    ResetLobbyCatState();
}

void UI_LobbyCat::ResetLobbyCatState() {
    // Tweens still running would go on moving the cat and fading the hole after the reset.
    _spineCatController->GetNode().KillTweens();
    _uiHole->KillTweens();
    _uiHole->SetActive(false);
    SeatCat();
    _spineCatController->SetShown(true);
    // The landing may have been cut short, so the cat is put into its resting animation.
    _spineCatController->PlayIdleAnimation();
    _spineCatTouchHandler->SetEnabled(true);
    ShowCushion();
}

} // namespace wf
