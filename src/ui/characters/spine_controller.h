// The screens' way to an animated character (a "spine"): forgiving about skins and clips that a character lacks.
#pragma once

#include "engine/animation/rig.h"
#include "ui/base/ui.h"

#include <span>

namespace wf {

/// What to show, as configs name it. Whatever is empty stays as it is.
struct SpineSelection {
    std::string skeletonDataAsset;
    std::string skinName;
    std::string animationName;
    bool loop = false;
};

/// Attributes: those of Rig.
class SpineController : public UI {
public:
    Rig& GetSkeleton() const { return *_rig; }

    /// False when the character has no such clip. In a loop, `onComplete` is called after every pass.
    bool PlayAnimation(std::string_view name, bool loop, float timeScale = 1, Action onComplete = nullptr);
    bool PlayRandom(std::span<const std::string_view> names, bool loop, float timeScale = 1,
                    Action onComplete = nullptr);
    bool AddAnimation(std::string_view name, bool loop, float delay = 0);
    void ClearAnimation() { _rig->ClearClips(); }
    void SetSkin(std::string_view skinName);

    /// Another character, in its default skin and clip.
    void ChangeSkeletonData(const RigData* data);
    void Apply(const SpineSelection& selection);
    /// Back to the character of its template.
    void RestoreOriginal();

    void OnRelease() override { ClearAnimation(); }

protected:
    void Configure(const Attributes&) override { GetNode().GetOrAdd<Rig>(); }
    void Bind() override;

private:
    Rig* _rig = nullptr;
    const RigData* _originDataAsset = nullptr;
};

/// A widget with a character somewhere below it.
class UI_SpineController : public UI {
public:
    SpineController& Controller() const { return *Need<SpineController>(); }
    void Apply(const SpineSelection& selection) { Controller().Apply(selection); }
    void OnRelease() override { Controller().ClearAnimation(); }
};

} // namespace wf
