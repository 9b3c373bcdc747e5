/*
 * Puts checks between callers and a Rig, so that asking to play a clip or set a skin that the
 * character lacks leaves the rig as it was. Bind fetches the rig and remembers its first data; it
 * must run before the other methods, which use that pointer untested.
 */
#include "ui/characters/spine_controller.h"

#include "engine/base/random.h"

namespace wf {

void SpineController::Bind() {
    UI::Bind();
    _rig = &GetNode().GetOrAdd<Rig>();
    _originDataAsset = _rig->Data();
}

bool SpineController::PlayAnimation(std::string_view name, bool loop, float timeScale, Action onComplete) {
    return _rig->HasClip(name) && _rig->Play(name, {.loop = loop, .timeScale = timeScale, .onComplete = onComplete});
}

bool SpineController::PlayRandom(std::span<const std::string_view> names, bool loop, float timeScale,
                                 Action onComplete) {
    return !names.empty() && PlayAnimation(Random::Effects().Pick(names), loop, timeScale, std::move(onComplete));
}

bool SpineController::AddAnimation(std::string_view name, bool loop, float delay) {
    return _rig->Queue(name, {.loop = loop, .delay = delay});
}

void SpineController::SetSkin(std::string_view skinName) {
    if (_rig->HasSkin(skinName))
        _rig->SetSkin(skinName);
}

void SpineController::ChangeSkeletonData(const RigData* data) {
    if (data && data != _rig->Data())
        _rig->SetData(data);
}

void SpineController::Apply(const SpineSelection& selection) {
    // The data goes first, because the skin and the clip are then looked up in the new character.
    if (!selection.skeletonDataAsset.empty())
        ChangeSkeletonData(RigData::Get(selection.skeletonDataAsset));
    SetSkin(selection.skinName);
    PlayAnimation(selection.animationName, selection.loop);
}

void SpineController::RestoreOriginal() {
    // With the original data still in place, even a running clip is left alone.
    if (!_originDataAsset || _originDataAsset == _rig->Data())
        return;
    _rig->SetData(_originDataAsset);
    ClearAnimation();
}

} // namespace wf
