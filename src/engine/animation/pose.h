// How a rig stands at one moment: each bone's departure from rest, and what each slot shows.
#pragma once

#include "engine/animation/rig_data.h"

namespace wf {

struct Pose {
    struct Bone {
        Vec2 move{0};
        float rotation = 0;
        Vec2 scale{1};
    };
    struct Slot {
        int attachment = 0;
        Color tint;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    void Rest(const RigData& rig);
    /// Timelines of one bone add up, so that a clip can build on those that it uses.
    void Apply(const RigData::Clip& clip, float time);
    /// Goes back towards an earlier pose: all the way at weight 1.
    void MixWith(const Pose& earlier, float weight);
    /// Where each bone takes the sprites that hang on it, into `placed`.
    void Place(const RigData& rig, std::vector<Transform>& placed) const;
};

} // namespace wf
