/*
 * Places the cat by turning levels into heights between two floors' stands, then tweens it to its
 * new height. Set must have dressed the cat and balloon first, since a move plays its clips on
 * whatever rig is in place. The title widget below is separate and just rewrites its time text on
 * each update.
 */
#include "events/progression/sky_catsle/tower/ui_floating_cat.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "events/progression/sky_catsle/tower/ui_sky_catsle_floor.h"
#include "ui/base/ui_text.h"
#include "ui/characters/spine_controller.h"
#include "ui/concept/concept_widgets.h"

namespace wf {
namespace {

constexpr std::string_view kIdle = "Sky_idle";
constexpr std::string_view kSuccess = "Sky_success";
constexpr std::string_view kFailed = "Sky_failed";
constexpr std::string_view kFailing = "Sky_failing";
constexpr std::string_view kPop = "Anim_BC_Pop";
constexpr std::string_view kBalloonIdle = "Anim_BC_Idle";

} // namespace

void UI_FloatingCat::Initialize() {
    _cat = Need<SpineController>("Cat");
    _animator = Find<SpineController>("Balloon");
}

// When the concept's rig data is not found, the cat keeps the skeleton it has.
void UI_FloatingCat::Set() {
    if (const RigData* data = RigData::Get(SkyCatsleSprite::GetFloatingCatSpineDataPath()))
        _cat->ChangeSkeletonData(data);
    _cat->PlayAnimation(kIdle, true);
    const std::string conceptKey = Main::SkyCatsle().CurrentConcept();
    if (_animator) {
        // Each concept's balloon is a skin of the one rig; a popped one floats again.
        _animator->SetSkin(conceptKey);
        _animator->PlayAnimation(kBalloonIdle, true);
    }
    UI_ConceptVisibility::ApplyAll(GetNode(), conceptKey);
}

// Half the cat's posed height, brought into the parent's scale, plus the gap. A pose 300 high at
// half the parent's scale gives 300 * 0.5 * 0.5 + 100 = 175; an empty pose gives the gap alone.
float UI_FloatingCat::HeightOffset() const {
    const Rect bounds = _cat->GetSkeleton().PoseBounds();
    if (bounds.IsEmpty())
        return YOffset;
    const Node* parent = GetNode().Parent();
    const float scale = parent ? _cat->GetNode().WorldScale().y / parent->WorldScale().y : 1;
    return bounds.Height() * 0.5f * scale + YOffset;
}

float UI_FloatingCat::StandY(const UI_SkyCatsleFloor& floor) const {
    const Node& stand = floor.StandTransform();
    const Node* parent = GetNode().Parent();
    const Vec2 world = stand.WorldPosition();
    return parent ? parent->WorldToLocal(world).y : world.y;
}

Task<> UI_FloatingCat::MoveToFloor(UI_SkyCatsleFloor* currentFloor, UI_SkyCatsleFloor* nextFloor, int change,
                                   int maxValue, Action onComplete) {
    if (!currentFloor || !nextFloor)
        co_return;
    // The floors may be destroyed during the waits below, so they are held by handles and tested
    // again before the landing.
    const Handle<UI_SkyCatsleFloor> current = currentFloor;
    const Handle<UI_SkyCatsleFloor> next = nextFloor;
    Node& node = GetNode();
    node.SetAsLastSibling();
    node.KillTweens();

    const wf::SkyCatslePrefs& prefs = Main::SkyCatsle().SkyCatslePrefs();
    const float offset = HeightOffset();
    const float from = StandY(*current);
    // Height per level. On a climb with stands at 1000 and 1500 and a maxValue of 5 it is 100:
    // from a floor of level 10, a shown 11 and a stored 13 move the cat from 1100 to 1300, plus
    // the offset. A maxValue of zero leaves the cat at the stand.
    const float step = maxValue > 0 ? (StandY(*next) - from) / static_cast<float>(maxValue) : 0;
    // A climb that has passed the next floor since the last look goes no further than that floor, as its gauge does:
    // the cat stays beside the tower's own marker.
    const int climbed = std::min(prefs.Level.Value() - current->Level(), std::max(maxValue, 0));
    const float target = change >= 0 ? from + step * static_cast<float>(climbed) : StandY(*next);
    node.SetAnchoredPosition(
        {node.AnchoredPosition().x,
         from + step * static_cast<float>(prefs.Level.DisplayValue() - current->Level()) + offset});
    co_await Seconds(1);

    const bool isFalling = change < 0;
    if (isFalling) {
        if (_animator) {
            // Shared with the callback, which may outlive this routine's frame. If the clip does
            // not start, the wait below ends at once.
            const auto hasPopped = std::make_shared<bool>(false);
            const bool isPopping = _animator->PlayAnimation(kPop, false, 1, [hasPopped] { *hasPopped = true; });
            Main::Audio().PlaySFX(SFX::BalloonBoom);
            co_await NextFrame();
            co_await Until([&] { return !isPopping || *hasPopped; });
        }
        _cat->PlayAnimation(kFailing, false);
    }
    co_await node.TweenAnchoredY(target + offset, 0.8f).SetEase(Ease::OutCubic);
    if (!current || !next)
        co_return;
    _cat->PlayAnimation(isFalling ? kFailed : kSuccess, false);
    _cat->AddAnimation(kIdle, true);
    // Runs only after a finished move; the early returns above skip it.
    if (onComplete)
        onComplete();
}

void UI_SkyCatsle_Title::Initialize() {
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
}

void UI_SkyCatsle_Title::OnUpdate() {
    if (_txtRemainTime)
        _txtRemainTime->SetText(Main::SkyCatsle().GetRemainBiWeeklyCooldownMinutes());
}

} // namespace wf
