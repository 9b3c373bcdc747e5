/*
 * Builds a rig's pose in layers: Rest sizes it for the rig, Apply lays a clip's timelines over it,
 * MixWith blends in an earlier pose, and Place turns the bones into transforms. Rest has to come
 * first, as the others index its vectors by bone and slot.
 */
#include "engine/animation/pose.h"

namespace wf {
namespace {

template <class T>
auto FirstKeyAfter(const RigData::Timeline<T>& timeline, float time) {
    // Needs the keys in order of time. A key exactly at the given time counts as passed.
    return std::ranges::upper_bound(timeline.keys, time, {}, &RigData::Timeline<T>::Key::time);
}

/// Before the first key and after the last, that key's value holds.
template <class T>
T Sample(const RigData::Timeline<T>& timeline, float time) {
    const auto next = FirstKeyAfter(timeline, time);
    if (next == timeline.keys.begin())
        return next->value;
    const auto last = std::prev(next);
    if (next == timeline.keys.end())
        return last->value;
    // The later key's ease shapes the way to it. With a linear one, 10 at 1 s and 30 at 3 s give
    // 15 at 1.5 s.
    return Lerp(last->value, next->value, Evaluate(next->ease, InverseLerp(last->time, next->time, time)));
}

} // namespace

void Pose::Rest(const RigData& rig) {
    bones.assign(rig.bones.size(), {});
    slots.assign(rig.slots.size(), {});
}

void Pose::Apply(const RigData::Clip& clip, float time) {
    for (const auto& timeline : clip.moves)
        bones[timeline.target].move += Sample(timeline, time);
    for (const auto& timeline : clip.rotations)
        bones[timeline.target].rotation += Sample(timeline, time);
    for (const auto& timeline : clip.scales)
        bones[timeline.target].scale *= Sample(timeline, time);
    for (const auto& timeline : clip.tints)
        slots[timeline.target].tint = Sample(timeline, time);
    for (const auto& timeline : clip.shows) {
        if (const auto next = FirstKeyAfter(timeline, time); next != timeline.keys.begin())
            slots[timeline.target].attachment = std::prev(next)->value;
    }
}

void Pose::MixWith(const Pose& earlier, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& other = earlier.bones[i];
        Bone& bone = bones[i];
        bone.move = Lerp(bone.move, other.move, weight);
        // Takes the shorter way round: from 350 towards 10 is +20, so weight 0.5 gives 360.
        bone.rotation += std::remainder(other.rotation - bone.rotation, 360.0f) * weight; // never unwinds a somersault
        bone.scale = Lerp(bone.scale, other.scale, weight);
    }
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].tint = Lerp(slots[i].tint, earlier.slots[i].tint, weight);
}

void Pose::Place(const RigData& rig, std::vector<Transform>& placed) const {
    placed.resize(bones.size());
    // Parents have to stand before their children in the rig, as their finished transforms are
    // used here.
    for (size_t i = 0; i < bones.size(); ++i) {
        const RigData::Bone& rest = rig.bones[i];
        Transform local = Transform::Of(rest.pivot + bones[i].move, bones[i].rotation, bones[i].scale);
        // Makes the bone turn and scale about its pivot; a bone at rest gets the identity.
        local.origin -= local.Vector(rest.pivot);
        placed[i] = rest.parent == RigData::kNone ? local : placed[rest.parent] * local;
    }
}

} // namespace wf
