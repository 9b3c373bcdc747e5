// An animated cut-out character, in the world or on a canvas. Its origin is its node's pivot.
//
//     rig.SetSkins({"Red", "A02_Angry"});
//     rig.Play("G_Land_01", {.onComplete = [&] { Purr(); }});
//     rig.Queue("A_stand_idle1", {.loop = true});
//
// It plays one clip at a time, on scaled time and only while it is active.
#pragma once

#include "engine/animation/pose.h"
#include "engine/base/event.h"
#include "engine/render/visual.h"

#include <deque>

namespace wf {

struct Playback {
    bool loop = false;
    float timeScale = 1;
    /// For a queued clip: the seconds for which the clip before it runs. At 0, until it completes a pass.
    float delay = 0;
    /// Called at the end of every pass, unless another clip has taken over by then.
    Action onComplete = nullptr;
};

/// Attributes: data (a file of assets/rigs), skin (one or more), clip, loop (true unless it says).
class Rig : public Visual {
public:
    /// Raised with the name of each event of a clip as its time comes.
    Event<std::string_view> OnEvent;

    const RigData* Data() const { return _data; }
    /// Starts afresh: the data's default skin, and its default clip in a loop.
    void SetData(const RigData* data);

    bool HasSkin(std::string_view skin) const { return _data && _data->FindSkin(skin); }
    void SetSkin(std::string_view skin) { SetSkins({skin}); }
    /// Later skins win over earlier ones. A missing one adds nothing.
    void SetSkins(const std::vector<std::string_view>& skins);
    std::vector<std::string_view> Skins() const;

    bool IsMirrored() const { return _isMirrored; }
    void SetMirrored(bool isMirrored) { _isMirrored = isMirrored; }

    bool HasClip(std::string_view clip) const { return _data && _data->FindClip(clip); }
    /// Takes over from whatever is playing or queued. A missing clip is logged, changes nothing and gives false.
    bool Play(std::string_view clip, Playback playback = {});
    bool Queue(std::string_view clip, Playback playback = {});
    /// Stands at once as a clip that does not loop ends, as if it had played: nothing is raised, nothing is mixed.
    bool ShowEnd(std::string_view clip);
    /// Drops every clip and stands at rest.
    void ClearClips();
    /// A clip that has ended holds its last pose and stays the current one. Empty when there is none.
    std::string_view CurrentClip() const { return _current.clip ? _current.clip->name : std::string_view(); }
    /// Moves the present loop on without raising anything, so that a crowd does not breathe in step.
    void SkipAhead(float seconds);

    void Paint(Painter& painter) const override;
    /// Round what the present pose shows, in design pixels about the rig's origin; empty when it shows nothing.
    Rect PoseBounds() const;
    /// Every sprite that its skins can show, as Paint picks them when the rig is shown at this many window pixels to a
    /// design pixel, each with the density at which it is then drawn.
    std::vector<std::pair<const Sprite*, float>> Wardrobe(float density) const;

protected:
    void Configure(const Attributes& attributes) override;
    void OnUpdate() override;

private:
    struct Entry {
        const RigData::Clip* clip = nullptr;
        Playback playback;
    };
    struct Cutout {
        const Sprite* sprite = nullptr;
        const Sprite* closeUp = nullptr;
    };

    const RigData::Clip* NeedClip(std::string_view clip) const;
    Cutout Dress(const RigData::Attachment& attachment) const;
    void Start(Entry entry);
    void StartQueued();
    void Advance(float seconds);
    void RaiseEvents(float from, float to);
    void Complete();
    /// Into `pose`, whose lists keep their room from one call to the next.
    void PoseNow(Pose& pose) const;
    Pose PresentPose() const;

    const RigData* _data = nullptr;
    std::vector<const RigData::Skin*> _skins;
    /// By slot and, within a slot, by attachment, in one list: painting reads them in that order.
    std::vector<Cutout> _cutouts;
    bool _isMirrored = false;

    Entry _current;
    std::deque<Entry> _queue;
    /// Within the present pass, at the clip's own pace.
    float _time = 0;
    /// Since the clip started.
    float _elapsed = 0;
    bool _hasEnded = false;
    /// Counts changes of clip: a listener may make one in the middle of an update.
    int _changes = 0;
    std::optional<Pose> _mixFrom;
    /// What painting works in, kept so that it allocates nothing.
    mutable Pose _pose;
    mutable std::vector<Transform> _bones;
};

} // namespace wf
