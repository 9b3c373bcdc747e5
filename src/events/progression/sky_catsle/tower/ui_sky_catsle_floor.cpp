/*
 * Shows one floor of the tower and pays its box. Set copies the floor's row, takes its rewards
 * once, and decides whether the box is already open, opens now or stays shut. PlayBoxOpenAnimation
 * is the one place that pays, and the saved mark for the floor's key keeps it from paying twice.
 * What counts as reached while setting up is the shown level, so that floors gained since the last
 * look wait for the panel's replay. OnDisable undoes the changed looks, so the widget can be Set
 * again.
 */
#include "events/progression/sky_catsle/tower/ui_sky_catsle_floor.h"

#include "core/audio/audio_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/particles/particles.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "save/prefs.h"
#include "ui/base/ui_image.h"
#include "ui/characters/spine_controller.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_button_message.h"
#include "ui/rewards/ui_message_box.h"

namespace wf {
namespace {

constexpr std::string_view kOpen = "OPEN";
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kPaidText = "SkyCatsleDesc04";

} // namespace

void UI_SkyCatsleFloor::Initialize() {
    _boxBack = Need<SpineController>("BoxBack");
    _boxFront = Need<SpineController>("BoxFront");
    _boxOpen = Need<Particles>("BoxOpen");
    _rewardMessage = Need<UI_Button_Message>();
    _tower = Need<UI_Image>("Tower");
    _stand = Need<UI_Image>("Stand");
    _imgUnderFlag = Need<UI_Image>("imgUnderFlag");
    _imgOverFlag = Need<UI_Image>("imgOverFlag");
}

Node& UI_SkyCatsleFloor::StandTransform() const {
    return _stand->GetNode();
}

float UI_SkyCatsleFloor::TowerHeight() const {
    return _tower->GetNode().Size().y;
}

// Reads the stand's size once, before the first widening, with zero meaning not read yet. Taken
// from the live size each time, the widening would multiply on itself.
Vec2 UI_SkyCatsleFloor::DefaultStandSize() {
    if (_defaultStandSize == Vec2(0))
        _defaultStandSize = _stand->GetNode().SizeDelta();
    return _defaultStandSize;
}

void UI_SkyCatsleFloor::Set(uint8_t key, uint8_t index) {
    SkyCatsleManager& castle = Main::SkyCatsle();
    _key = key;
    const SkyCatsleDataTableSO* table = castle.SkyCatsleDataTable();
    const SkyCatsleData* floor = table ? table->Find(key) : nullptr;
    _level = floor ? floor->Level : 0;
    _isCheckPoint = floor && floor->IsCheckPoint;
    const bool isPaid = castle.GetRewardsInfo(key);
    // The message and the payment use this one list, so the player gets what was shown. It stays
    // empty for a paid floor or a missing row.
    _collectorItems = isPaid || !floor ? std::nullopt : std::optional(floor->RewardContainer.GetFinalRewards());

    const std::string box = SkyCatsleSprite::GetBoxSpriteKey(index);
    for (SpineController* graphic : {_boxBack, _boxFront}) {
        graphic->SetSkin(box);
        graphic->GetSkeleton().ClearClips();
    }
    _boxFront->PlayAnimation(kIdle, true);
    _boxBack->SetShown(false);
    // Comes after the box is set up, because the first floor hides it.
    ApplyType(TypeOf());

    if (isPaid) {
        _rewardMessage->Set(Main::Locale().Get("General", kPaidText), MessageBoxDirection::Top);
        PlayBoxOpenAnimation(false, true);
    } else {
        _rewardMessage->Set(_collectorItems.value_or(std::vector<CollectorItem>{}), MessageBoxDirection::Top);
        // A floor of level 10 with a shown 8 and a stored 11 stays shut here; the panel opens it
        // when the gauge below has filled. Key 0 is never opened by this branch.
        if (castle.SkyCatslePrefs().Level.DisplayValue() >= _level && key != 0)
            PlayBoxOpenAnimation(true, false);
    }
}

SkyCastleFloorType UI_SkyCatsleFloor::TypeOf() const {
    const SkyCatsleDataTableSO* table = Main::SkyCatsle().SkyCatsleDataTable();
    if (!table || table->Table.empty())
        return SkyCastleFloorType::Normal;
    // The ends win over the checkpoint mark: a top floor that is a checkpoint comes out as Last
    // and gets no flags, and a table of one row gives First.
    if (_key == table->Table.begin()->first)
        return SkyCastleFloorType::First;
    if (_key == table->Table.rbegin()->first)
        return SkyCastleFloorType::Last;
    return _isCheckPoint ? SkyCastleFloorType::CheckPoint : SkyCastleFloorType::Normal;
}

void UI_SkyCatsleFloor::ApplyType(SkyCastleFloorType type) {
    _tower->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetFloorSpriteKey(type)));
    // Must follow the new sprite. TowerHeight reads this size, and the panel stacks the floors by
    // it.
    _tower->GetImage().SetNativeSize();
    _stand->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetStandSpriteKey()));
    _imgUnderFlag->SetShown(false);
    _imgOverFlag->SetShown(false);
    if (type == SkyCastleFloorType::CheckPoint) {
        _imgUnderFlag->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetCheckPointSpriteKey(false)));
        _imgOverFlag->SetSprite(SkyCatsleSprite::Get(SkyCatsleSprite::GetCheckPointSpriteKey(true)));
        const bool isReached = Main::SkyCatsle().SkyCatslePrefs().Level.DisplayValue() >= _level;
        _imgUnderFlag->SetShown(!isReached);
        _imgOverFlag->SetShown(isReached);
        if (isReached) {
            const Vec2 size = DefaultStandSize();
            StandTransform().SetSizeDelta({size.x * kReachedStandWidth, size.y});
        }
    } else if (type == SkyCastleFloorType::First) {
        // Only the image goes; the node stays, as the cat takes its height from the stand on the
        // ground floor too.
        _stand->GetImage().SetEnabled(false);
        _boxBack->SetShown(false);
        _boxFront->SetShown(false);
        _boxOpen->GetNode().SetActive(false);
    }
}

void UI_SkyCatsleFloor::LevelUp(bool update) {
    // Plays just when the climb stands exactly on this checkpoint: level 10 at a climb of 10, but
    // not at 11. A checkpoint already passed gets its wide stand and flag from ApplyType at the
    // next Set.
    if (!update || !_isCheckPoint || _level != Main::SkyCatsle().GetLevel())
        return;
    const Vec2 size = DefaultStandSize();
    _standTween.Kill();
    _standTween = StandTransform().TweenSizeDelta({size.x * kReachedStandWidth, size.y}, 0.5f).SetEase(Ease::OutBack);
    _imgUnderFlag->SetShown(false);
    _imgOverFlag->SetShown(true);
}

void UI_SkyCatsleFloor::PlayBoxOpenAnimation(bool effect, bool isImmediate) {
    // The flag stays up after the clip ends, so further calls do nothing until OnDisable lowers
    // it.
    if (std::exchange(_isAnimating, true))
        return;
    _boxBack->SetShown(true);
    for (SpineController* graphic : {_boxBack, _boxFront}) {
        if (isImmediate)
            graphic->GetSkeleton().ShowEnd(kOpen);
        else
            graphic->PlayAnimation(kOpen, false);
    }
    if (!isImmediate && effect) {
        _boxOpen->Stop();
        _boxOpen->Clear();
        _boxOpen->Play();
    }
    SkyCatsleManager& castle = Main::SkyCatsle();
    // A paid floor gets the animation alone. An unpaid one is paid as the clip starts, so closing
    // the panel halfway loses nothing.
    if (castle.GetRewardsInfo(_key))
        return;
    for (const CollectorItem& item : _collectorItems.value_or(std::vector<CollectorItem>{}))
        ItemUtil::SaveWithItemsData(item, _boxFront->GetNode().WorldPosition());
    // The goods and the mark that the floor is paid reach the disk in one save, which a kill cannot split.
    castle.SetRewardsInfo(_key, true);
    Prefs::SaveAll();
    Main::Audio().PlaySFX(SFX::RewardBox);
    _collectorItems.reset();
}

void UI_SkyCatsleFloor::OnDisable() {
    _isAnimating = false;
    // Killed before the size is put back, or the tween would go on widening the stand. A zero
    // default means that it was never widened.
    _standTween.Kill();
    if (_defaultStandSize != Vec2(0))
        StandTransform().SetSizeDelta(_defaultStandSize);
    _boxFront->GetSkeleton().ClearClips();
    _boxFront->PlayAnimation(kIdle, true);
    _boxBack->SetShown(false);
    // The box, its particles and the stand come back on because a first floor switched them off,
    // and the next Set may be for another floor.
    _boxFront->SetShown(true);
    _boxOpen->GetNode().SetActive(true);
    _imgUnderFlag->SetShown(false);
    _imgOverFlag->SetShown(false);
    _stand->GetImage().SetEnabled(true);
}

} // namespace wf
