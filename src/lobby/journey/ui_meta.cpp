/*
 * Draws one country and keeps its cat at the size that its eaten fish have earned. UI_Meta::Set
 * decides how much to rebuild: a new country drops the old scenery, while a change of lock only
 * repaints. Redraw builds the scenery if there is none, finds the cat and the balloon inside it,
 * and applies the lock to both and to the tint. The cat reads its progress from MetaPrefs in
 * Refresh, so progress has to be added there first.
 */
#include "lobby/journey/ui_meta.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "lobby/journey/meta_config.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "ui/base/ui_image.h"

namespace wf {
namespace {

/// The cat's drawing has its origin in its middle, with its feet this far below.
constexpr float kFeetBelowOrigin = 54;

} // namespace

// ---- UI_Meta_Cat

void UI_Meta_Cat::Initialize() {
    _kumorin = Need("Kumorin");
    // Taken once from the template's own place and scale, before Refresh changes either. With the
    // origin at y 100 and a scale of 2, the feet stand at 100 - 54 * 2 = -8.
    _feet = GetNode().AnchoredPosition() - Vec2(0, kFeetBelowOrigin * GetNode().Scale().y);
}

void UI_Meta_Cat::Set(const MetaInfo& info) {
    // Only the address is kept, so the country must outlive its use here.
    _info = &info;
    const std::string_view skin = NameOf(info.CatColor);
    if (GetSkeleton().HasSkin(skin))
        SetSkin(skin);
    else
        Log::Warning("[UI_Meta_Cat] Skin not found: '{}' (MetaIndex={})", skin, info.Index);
    Refresh();
}

void UI_Meta_Cat::Refresh() {
    const float progress = _info ? static_cast<float>(Prefs::Get<MetaPrefs>().GetProgress(_info->Index)) : 0;
    const float scale = GetScale(progress);
    GetNode().SetScale(scale);
    // It grows up from the ground it stands on.
    GetNode().SetAnchoredPosition(_feet + Vec2(0, kFeetBelowOrigin * scale));
}

float UI_Meta_Cat::GetScale(float progress) const {
    const int max = _info ? _info->GetMax() : 0;
    // Halfway through its fish the cat is at 1.8 + 7.2 * 0.5 = 5.4. With no country, or one that
    // asks for no fish, it is full grown, which also avoids a division by zero.
    const float t = _info && max > 0 ? std::clamp(progress / static_cast<float>(max), 0.0f, 1.0f) : 1.0f;
    return MinScale + (MaxScale - MinScale) * t;
}

void UI_Meta_Cat::SetEatAnimation() {
    PlayAnimation(AnimKeys[1], false);
    AddAnimation(AnimKeys[2], true);
}

void UI_Meta_Cat::SetIdleAnimation() {
    const std::string_view current = GetSkeleton().CurrentClip();
    if (current.empty())
        return;
    // Only a cat caught in the eating loop plays the end of its meal first; from any other clip it
    // goes straight to the idle loop.
    if (current == AnimKeys[2]) {
        PlayAnimation(AnimKeys[3], false);
        AddAnimation(AnimKeys[0], false);
    } else {
        PlayAnimation(AnimKeys[0], true);
    }
}

// ---- UI_Meta

void UI_Meta::Set(const MetaInfo* info, bool isUnlock) {
    if (!info)
        return;
    if (info == _info) {
        if (isUnlock == _isUnlock)
            return;
        _isUnlock = isUnlock;
        return Redraw();
    }
    _info = info;
    _isUnlock = isUnlock;
    _balloonSequence.Kill();
    if (_scenery)
        std::exchange(_scenery, nullptr)->Destroy();
    Redraw();
}

void UI_Meta::OnRelease() {
    _info = nullptr;
    if (_scenery)
        std::exchange(_scenery, nullptr)->Destroy();
}

void UI_Meta::Redraw() {
    if (!_scenery) {
        _scenery = Templates::Instantiate(_info->Prefab, &GetNode());
        if (!_scenery)
            return;
        _scenery->SetAsFirstSibling();
        _cat = GetNode().Find<UI_Meta_Cat>();
        _images.clear();
        GetNode().ForEach([this](Node& node) {
            // Images hidden at this moment are not collected, so a later change of lock does not
            // tint them.
            if (UI_Image* image = node.Get<UI_Image>(); image && node.IsActiveInHierarchy())
                _images.push_back(image);
        });
        _balloon = Find("MetaBalloon");
        if (_balloon)
            _balloonHome = _balloon->AnchoredPosition();
    }
    if (!_cat)
        return;
    _cat->SetShown(_isUnlock);
    if (_isUnlock)
        _cat->Set(*_info);
    for (UI_Image* image : _images)
        image->SetColor(_isUnlock ? ActivatedColor : DeactivatedColor);
    if (_balloon) {
        _balloon->SetActive(_isUnlock);
        if (_isUnlock)
            StartBalloon();
    }
}

void UI_Meta::StartBalloon() {
    _balloonSequence.Kill();
    const float x = _balloonHome.x;
    const float y = _balloonHome.y;
    _balloon->SetAnchoredPosition(_balloonHome);
    // The path crosses to the mirrored side and the yoyo brings it back: from x 200 it passes 100,
    // 0 and -100 to reach -200.
    _balloonSequence =
        _balloon
            ->TweenPath(std::vector<Vec2>{{x, y}, {0.5f * x, y + 30}, {0, y - 30}, {-0.5f * x, y + 30}, {-x, y}}, 5,
                        PathType::CatmullRom)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
}

} // namespace wf
