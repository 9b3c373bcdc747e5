/*
 * Deals a grid of reward tiles and carries each tap from the tile to the panel, on to the quest
 * manager, and back into the flip animation and the lamps. The panel must be given its layout and
 * saved counts through Set before it is played. The tiles share the panel's input lock through the
 * check that they are handed: it shuts on a tap and opens again once the flip has ended without a
 * win. A win leaves it shut and opens the reward page, whose claim leads either to closing or to
 * the quest popup.
 */
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"

#include "core/main.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/kitty_fish_quest/ui_popup_kitty_fish_quest.h"
#include "save/prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/effects/layout_widgets.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wf {
namespace {

KittyFishQuestManager& Quest() {
    return Main::KittyFishQuest();
}

/// Half a turn about the vertical axis, seen edge-on at its end: the width goes to nothing.
Tween HalfTurn(Node& node, float from, float to, float seconds, Ease ease) {
    node.SetScale({from, node.Scale().y});
    return node.TweenScaleX(to, seconds).SetEase(ease);
}

/// A whole turn about the vertical axis, drawn as the width that it shows: edge-on, from behind, edge-on, face on.
Tween FullTurn(Node& node, float seconds, Ease ease) {
    // The width is the cosine of the angle: 1 at 0 degrees, 0 at 90, -1 at 180, where the drawing
    // is mirrored, 0 at 270 and 1 again at 360. The height is read afresh at each step, so the
    // turn leaves it as it is.
    return Tween::Value(&node, 0.0f, 360.0f, seconds,
                        [&node](float degrees) {
                            node.SetScale({std::cos(degrees * std::numbers::pi_v<float> / 180), node.Scale().y});
                        })
        .SetEase(ease);
}

} // namespace

// ---- UI_KittyFishQuest_Tile

void UI_KittyFishQuest_Tile::Initialize() {
    _btnTile = Need<UI_Button>("btnTile");
    _shine = Find("Shine");
    _btnTile->SetEvent(this, &UI_KittyFishQuest_Tile::OnTap);
}

// Puts the tile back to its untouched state. A flip still running is killed first, because its
// later steps would put a front sprite on a tile that has just been laid face down.
void UI_KittyFishQuest_Tile::Set(int tileIndex, Action onFlipCallback, std::function<bool()> canFlipCheck) {
    _flipSequence.Kill();
    _btnTile->GetNode().SetScale(Vec2(1));
    _tileIndex = tileIndex;
    _onFlip = std::move(onFlipCallback);
    _canFlip = std::move(canFlipCheck);
    _isFlipped = false;
    _btnTile->SetSprite(SPRITE_BACK);
    _btnTile->SetActive(true, false);
    if (_shine)
        _shine->SetActive(false);
}

// An empty check lets the tap through. The tile is marked as flipped before the callback runs, so
// a second tap is refused while the first is still being played. The tier is not known here: the
// panel's callback learns it and then calls Flip.
void UI_KittyFishQuest_Tile::OnTap() {
    if (_isFlipped || (_canFlip && !_canFlip()))
        return;
    _isFlipped = true;
    _btnTile->SetActive(false, false);
    if (_onFlip)
        _onFlip();
}

// A value other than Fish or Bag is drawn as a coin, the same fallback that CountTier uses, so
// picture and count agree.
std::string_view UI_KittyFishQuest_Tile::FrontSprite(MiniGameRewardTier tier) {
    switch (tier) {
    case MiniGameRewardTier::Fish:
        return SPRITE_FRONT_FISH;
    case MiniGameRewardTier::Bag:
        return SPRITE_FRONT_BAG;
    default:
        return SPRITE_FRONT_COIN;
    }
}

// Does not call the flip callback, so a restored turn is neither reported to the manager nor
// counted a second time. The panel counts restored tiles itself, from the record.
void UI_KittyFishQuest_Tile::FlipInstant(MiniGameRewardTier tier) {
    _isFlipped = true;
    _btnTile->SetActive(false, false);
    _btnTile->SetSprite(FrontSprite(tier));
    _btnTile->GetNode().SetScale(Vec2(1));
}

void UI_KittyFishQuest_Tile::Flip(MiniGameRewardTier tier, Action onComplete) {
    if (_shine) {
        // The shine holds through the first spin of 0.15 s and then fades over 0.3 s. It is gone
        // at 0.45 s, a little after the tile has come to rest at 0.3 s.
        _shine->SetActive(true);
        _shine->SetOpacity(1);
        _shine->TweenOpacity(0, 2 * FLIP_HALF_DURATION).SetDelay(FLIP_HALF_DURATION);
    }
    _flipSequence.Kill();
    Node& button = _btnTile->GetNode();
    // The back spins round once, the front comes up, and spins round once more.
    _flipSequence = Tween::Sequence(this)
                        .Append(FullTurn(button, FLIP_HALF_DURATION, Ease::InQuad))
                        .AppendCallback([this, tier] {
                            // The drawing changes between the two spins, when the tile stands at
                            // full width; the scale is set to exactly 1 so that the second spin
                            // starts from a clean width.
                            _btnTile->SetSprite(FrontSprite(tier));
                            _btnTile->GetNode().SetScale(Vec2(1));
                        })
                        .Append(FullTurn(button, FLIP_HALF_DURATION, Ease::OutQuad))
                        .OnComplete([this, onComplete = std::move(onComplete)] {
                            _btnTile->GetNode().SetScale(Vec2(1));
                            if (onComplete)
                                onComplete();
                        });
}

void UI_KittyFishQuest_Tile::OnRelease() {
    // The sequence's callbacks hold this tile, so it is stopped before the base class releases the
    // tile.
    _flipSequence.Kill();
    UI::OnRelease();
}

// ---- UI_KittyFishQuest_RewardIcon

void UI_KittyFishQuest_RewardIcon::Initialize() {
    // Emptied first, so that a repeated Initialize does not list the same lamps twice. The order
    // in which ForEach meets them is the order in which they light.
    _indicators.clear();
    GetNode().ForEach([this](Node& node) {
        if (auto* image = node.Get<UI_Image>(); image && node.Name() == "imgRewardIcon")
            _indicators.push_back(image);
    });
    _txtValue = Need<UI_Text>("txtValue");
}

// The pattern is picked at run time, which is why it goes through fmt::runtime. A lit lamp of the
// bag tier gives number 2 and so "FishQuest_Mini_UI02_reward_on".
std::string UI_KittyFishQuest_RewardIcon::SpriteName(bool isOn) const {
    // The fish's lamps are the first drawing, the coin's the third.
    const int number = _tier == MiniGameRewardTier::Fish ? 1 : _tier == MiniGameRewardTier::Bag ? 2 : 3;
    return fmt::format(fmt::runtime(isOn ? SPRITE_ON_FMT : SPRITE_OFF_FMT), number);
}

// The tier is stored before the loop because SpriteName reads it. With an initial count of 2,
// lamps 0 and 1 are lit and the rest are dark, with no animation.
void UI_KittyFishQuest_RewardIcon::Set(MiniGameRewardTier tier, int initialCount) {
    _tier = tier;
    _count = initialCount;
    for (size_t i = 0; i < _indicators.size(); ++i) {
        _indicators[i]->SetSprite(SpriteName(static_cast<int>(i) < initialCount));
        _indicators[i]->GetNode().SetScale(Vec2(1));
    }
    _txtValue->SetText(fmt::format("{}", Quest().Config().GetReward(Quest().GetCurrentStage(), tier)));
}

// Turns only the lamps between the old count and the new one: going from 1 to 2 turns lamp 1
// alone. An unchanged count turns none, so the panel can call this on every counter after each
// tile.
void UI_KittyFishQuest_RewardIcon::UpdateCount(int count) {
    for (int i = _count; i < count && i < static_cast<int>(_indicators.size()); ++i) {
        UI_Image* indicator = _indicators[i];
        Node& node = indicator->GetNode();
        Tween::Sequence(indicator)
            .Append(HalfTurn(node, 1, 0, FLIP_HALF_DURATION, Ease::InQuad))
            .AppendCallback([this, indicator] { indicator->SetSprite(SpriteName(true)); })
            .Append(HalfTurn(node, 0, 1, FLIP_HALF_DURATION, Ease::OutQuad));
    }
    _count = std::max(_count, count);
}

// ---- UI_Panel_KittyFishQuestMiniGame

void UI_Panel_KittyFishQuestMiniGame::Initialize() {
    UI_Panel::Initialize();
    const std::vector<UI_KittyFishQuest_RewardIcon*> counters = GetNode().FindAll<UI_KittyFishQuest_RewardIcon>();
    // Counters are matched by the order in which they are found: the first shows fish, the second
    // bags, the third coins. Places left over stay null and are skipped by UpdateCounters.
    for (size_t i = 0; i < _counters.size() && i < counters.size(); ++i)
        _counters[i] = counters[i];
    _buttonLayout = Find("ButtonLayout");
    _gridSize = _buttonLayout ? _buttonLayout->Get<AutoGridSize>() : nullptr;
}

// The order matters: the layout must be there before BuildTiles, which reads it to show the saved
// tiles face up, and the saved tiers must be counted before the counters are set.
void UI_Panel_KittyFishQuestMiniGame::Set() {
    _isInputLocked = false;
    _layout = Quest().GenerateTileLayout();
    _coinCount = _bagCount = _fishCount = 0;
    for (const int tier : Prefs::Get<KittyFishQuestPrefs>().FlippedTiles())
        CountTier(static_cast<MiniGameRewardTier>(tier));
    BuildTiles();
    UpdateCounters(true);
    // A game cut short again and again may come back with every tile face up: nothing is left to turn, so it is over.
    MiniGameRewardTier won{};
    int amount = 0;
    // The test for an empty list is needed because all_of holds for an empty range, which would
    // otherwise count as a game with every tile turned.
    if (!_tiles.empty() && std::ranges::all_of(_tiles, &UI_KittyFishQuest_Tile::IsFlipped) &&
        Quest().CheckMiniGameComplete(won, amount)) {
        _isInputLocked = true;
        FinishGame(amount);
    }
}

void UI_Panel_KittyFishQuestMiniGame::BuildTiles() {
    if (!_buttonLayout)
        return;
    for (UI_KittyFishQuest_Tile* tile : _tiles)
        Main::UI().Destroy(tile);
    _tiles.clear();
    for (int i = 0; i < Quest().Config().MiniGameTileCount; ++i) {
        UI_KittyFishQuest_Tile* tile = Main::UI().CreateComponent<UI_KittyFishQuest_Tile>(_buttonLayout);
        if (!tile)
            continue;
        tile->Set(
            i, [this, i] { OnTileFlipped(i); }, [this] { return !_isInputLocked; });
        _tiles.push_back(tile);
    }
    // Saved indexes are checked against both the tiles and the layout, so an index that fits
    // neither is passed over instead of reading outside them.
    for (const int index : Prefs::Get<KittyFishQuestPrefs>().FlippedTileIndexes())
        if (index >= 0 && index < static_cast<int>(_tiles.size()) && index < static_cast<int>(_layout.size()))
            _tiles[index]->FlipInstant(_layout[index]);
    if (_gridSize)
        _gridSize->Set();
}

void UI_Panel_KittyFishQuestMiniGame::CountTier(MiniGameRewardTier tier) {
    switch (tier) {
    case MiniGameRewardTier::Fish:
        ++_fishCount;
        break;
    case MiniGameRewardTier::Bag:
        ++_bagCount;
        break;
    default:
        ++_coinCount;
        break;
    }
}

void UI_Panel_KittyFishQuestMiniGame::UpdateCounters(bool isInstant) {
    // The order here must match that of _counters, since the two are paired by position.
    const std::array<std::pair<MiniGameRewardTier, int>, 3> counts{{{MiniGameRewardTier::Fish, _fishCount},
                                                                    {MiniGameRewardTier::Bag, _bagCount},
                                                                    {MiniGameRewardTier::Coin, _coinCount}}};
    for (size_t i = 0; i < _counters.size(); ++i) {
        if (!_counters[i])
            continue;
        if (isInstant)
            _counters[i]->Set(counts[i].first, counts[i].second);
        else
            _counters[i]->UpdateCount(counts[i].second);
    }
}

// Input is locked until this flip ends, so turns cannot overlap. The manager records the turn and
// names its tier first; the lamps then turn along with the tile. Whether the game is won is asked
// only when the animation is over, so the reward page does not cover a tile still turning.
void UI_Panel_KittyFishQuestMiniGame::OnTileFlipped(int tileIndex) {
    _isInputLocked = true;
    const MiniGameRewardTier tier = Quest().FlipTile(tileIndex);
    CountTier(tier);
    UpdateCounters(false);
    _tiles[tileIndex]->Flip(tier, [this] {
        MiniGameRewardTier won{};
        int amount = 0;
        if (Quest().CheckMiniGameComplete(won, amount))
            FinishGame(amount);
        else
            _isInputLocked = false;
    });
}

void UI_Panel_KittyFishQuestMiniGame::FinishGame(int amount) {
    Main::UI().OpenPanel<UI_Panel_RewardPage>()->Set([this] { OnRewardClaimed(); },
                                                     {{CollectorItemType::Currency, amount, ProfileGroup::None}});
}

// The manager is told of the claim before IsCompleted is asked, so that the answer takes the claim
// into account. If quest stages remain, the popup is opened before this panel closes and is passed
// on to it.
void UI_Panel_KittyFishQuestMiniGame::OnRewardClaimed() {
    Quest().OnRewardClaimed();
    if (Quest().IsCompleted()) {
        Close();
        return;
    }
    UI_Popup_KittyFishQuest* popup = Main::UI().OpenPopup<UI_Popup_KittyFishQuest>();
    popup->Set();
    CloseSilently(popup);
}

} // namespace wf
