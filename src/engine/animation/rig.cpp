/*
 * Plays a rig's clips and draws the result. OnUpdate moves two clocks: _time within the clip,
 * scaled by the playback, and _elapsed in plain frame time since the clip started, which drives
 * the mix and the queued delays. Clip changes pass through Start, which keeps the present pose to
 * mix from and counts up _changes; code that calls handlers compares that count afterwards and
 * stops if the clip was replaced. Skins are resolved to sprites in SetSkins, so that drawing only
 * looks them up.
 */
#include "engine/animation/rig.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"

#include <limits>

namespace wf {
namespace {

/// Window pixels to a design pixel beyond which ordinary sprites start to look soft.
constexpr float kCloseUpDensity = 2;

} // namespace

void Rig::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    // Data, skin and clip go in this order, as SetData resets the skin and the clips.
    if (attributes.Has("data"))
        SetData(RigData::Get(attributes.Text("data")));
    if (attributes.Has("skin")) {
        const std::vector<std::string_view> skins = SplitWords(attributes.Text("skin"));
        SetSkins(skins);
        if (_skins.size() != skins.size())
            attributes.Reject("skin");
    }
    if (attributes.Has("clip"))
        Play(attributes.Text("clip"), {.loop = attributes.Get("loop", true)});
}

void Rig::SetData(const RigData* data) {
    // Must come before _data changes: Start may still pose the old clip, which needs the old rig.
    ClearClips();
    _data = data;
    _isMirrored = false;
    SetSkin(data ? data->defaultSkin : "");
    if (data && !data->defaultClip.empty())
        Play(data->defaultClip, {.loop = true});
}

void Rig::SetSkins(const std::vector<std::string_view>& skins) {
    _skins.clear();
    _cutouts.clear();
    if (!_data)
        return;
    for (const std::string_view name : skins) {
        if (const RigData::Skin* skin = _data->FindSkin(name))
            _skins.push_back(skin);
    }
    // One flat list, slot by slot. With 2 attachments in the first slot and 3 in the second,
    // attachment 1 of the second slot is at 2 + 1 = 3. Paint and PoseBounds count the same way.
    for (const RigData::Slot& slot : _data->slots) {
        for (const RigData::Attachment& attachment : slot.attachments)
            _cutouts.push_back(Dress(attachment));
    }
}

std::vector<std::string_view> Rig::Skins() const {
    std::vector<std::string_view> names;
    for (const RigData::Skin* skin : _skins)
        names.push_back(skin->name);
    return names;
}

Rig::Cutout Rig::Dress(const RigData::Attachment& attachment) const {
    std::string name = attachment.sprite;
    // The last skin goes first and so wins a word that several define. Where body stands for red,
    // {body}_arm becomes red_arm.
    for (auto skin = _skins.rbegin(); skin != _skins.rend(); ++skin) {
        for (const auto& [word, value] : (*skin)->words) {
            if (const size_t at = name.find('{' + word + '}'); at != name.npos)
                name.replace(at, word.size() + 2, value);
        }
    }
    if (name.empty() || name.find('{') != name.npos)
        return {};
    return {Sprite::Get(name), _data->closeUp.empty() ? nullptr : Sprite::Get(name + _data->closeUp)};
}

const RigData::Clip* Rig::NeedClip(std::string_view clip) const {
    const RigData::Clip* found = _data ? _data->FindClip(clip) : nullptr;
    if (!found)
        Log::Missing("clip", clip);
    return found;
}

bool Rig::Play(std::string_view clip, Playback playback) {
    const RigData::Clip* found = NeedClip(clip);
    if (found) {
        _queue.clear();
        Start({found, std::move(playback)});
    }
    return found;
}

bool Rig::Queue(std::string_view clip, Playback playback) {
    // With no clip, or with the last one ended, nothing waiting and no delay asked for, there is
    // nothing to wait for.
    if (!_current.clip || (_hasEnded && _queue.empty() && playback.delay <= 0))
        return Play(clip, std::move(playback));
    const RigData::Clip* found = NeedClip(clip);
    if (found)
        _queue.push_back({found, std::move(playback)});
    return found;
}

bool Rig::ShowEnd(std::string_view clip) {
    if (!Play(clip))
        return false;
    // Goes straight to the last pose. No cue or onComplete is raised, as an ended clip no longer
    // advances.
    _time = _current.clip->length;
    _hasEnded = true;
    _mixFrom.reset();
    return true;
}

void Rig::ClearClips() {
    _queue.clear();
    Start({});
    _mixFrom.reset();
}

void Rig::SkipAhead(float seconds) {
    if (_current.clip && _current.playback.loop)
        _time = std::fmod(_time + seconds, _current.clip->length);
}

void Rig::Start(Entry entry) {
    // Taken before _current is replaced, and with a mix still under way included, so that a change
    // in mid-mix does not jump.
    if (_current.clip && _elapsed > 0) // a clip that was never seen is nothing to mix from
        _mixFrom = PresentPose();
    _current = std::move(entry);
    _time = _elapsed = 0;
    _hasEnded = false;
    ++_changes;
}

void Rig::StartQueued() {
    Entry next = std::move(_queue.front());
    _queue.pop_front();
    Start(std::move(next));
}

void Rig::OnUpdate() {
    if (!_current.clip)
        return;
    _elapsed += FrameClock::Delta();
    if (_elapsed >= _data->mix)
        _mixFrom.reset();
    if (!_hasEnded)
        Advance(FrameClock::Delta() * _current.playback.timeScale);
    if (!_queue.empty() && _queue.front().playback.delay > 0 && _elapsed >= _queue.front().playback.delay)
        StartQueued();
}

void Rig::Advance(float seconds) {
    const int changes = _changes;
    const float length = _current.clip->length;
    const float from = std::exchange(_time, std::min(_time + seconds, length));
    const bool completes = _time >= length;
    // A completed clip raises its cues up to the very end. Otherwise a cue exactly at _time waits
    // for the next update, which starts from there, so that it is raised once.
    RaiseEvents(from, completes ? std::numeric_limits<float>::max() : _time);
    if (!completes || changes != _changes)
        return;

    // Set before Complete, so that an onComplete that calls Queue can have its clip start at once.
    _hasEnded = !_current.playback.loop;
    Complete();
    if (changes == _changes && !_hasEnded) {
        _time = 0;
        // Carries the overshoot into the next round: from 1.9 by 0.3 in a clip of 2 leaves 0.2.
        // Whole rounds are cut off, so a long frame completes a loop once.
        Advance(std::fmod(std::max(from + seconds - length, 0.0f), length));
    }
}

/// From `from` up to, but not including, `to`.
void Rig::RaiseEvents(float from, float to) {
    const int changes = _changes;
    for (const RigData::Cue& cue : _current.clip->events) {
        if (cue.time >= from && cue.time < to && changes == _changes)
            OnEvent.Raise(cue.name);
    }
}

void Rig::Complete() {
    const int changes = _changes;
    if (const Action onComplete = _current.playback.onComplete) // a copy, as it may replace itself
        onComplete();
    // This ends a loop too: a clip queued without a delay takes over when the round is complete.
    if (changes == _changes && !_queue.empty() && _queue.front().playback.delay <= 0)
        StartQueued();
}

void Rig::PoseNow(Pose& pose) const {
    pose.Rest(*_data);
    if (_current.clip)
        pose.Apply(*_current.clip, _time);
    // The earlier pose fades out: with a mix of 0.2, its weight is 1 at the start and 0.25 after
    // 0.15.
    if (_mixFrom)
        pose.MixWith(*_mixFrom, 1 - InverseLerp(0, _data->mix, _elapsed));
}

Pose Rig::PresentPose() const {
    Pose pose;
    PoseNow(pose);
    return pose;
}

void Rig::Paint(Painter& painter) const {
    if (!_data)
        return;
    const float unit = painter.UnitsPerPixel();
    const bool isCloseUp = painter.WindowPixelsPerUnit() * unit > kCloseUpDensity;
    const Transform toNode = Transform::Of(Vec2(0), 0, {_isMirrored ? -unit : unit, unit});
    const Transform shrink = Transform::Of(Vec2(0), 0, Vec2(1 / _data->closeUpScale));
    PoseNow(_pose);
    _pose.Place(*_data, _bones);

    size_t slotCutouts = 0;
    for (size_t i = 0; i < _pose.slots.size(); ++i) {
        const RigData::Slot& slot = _data->slots[i];
        const Cutout& cutout = _cutouts[slotCutouts + _pose.slots[i].attachment];
        slotCutouts += slot.attachments.size();
        const Transform placement = toNode * _bones[slot.bone];
        if (isCloseUp && cutout.closeUp)
            painter.Draw(*cutout.closeUp, placement * shrink, _pose.slots[i].tint);
        else if (cutout.sprite)
            painter.Draw(*cutout.sprite, placement, _pose.slots[i].tint);
    }
}

Rect Rig::PoseBounds() const {
    if (!_data)
        return {};
    // Measured in the rig's own space, without the unit and the mirroring that Paint adds, and by
    // the ordinary sprites even at close range.
    PoseNow(_pose);
    _pose.Place(*_data, _bones);
    std::optional<Rect> bounds;
    size_t slotCutouts = 0;
    for (size_t i = 0; i < _pose.slots.size(); ++i) {
        const RigData::Slot& slot = _data->slots[i];
        const Cutout& cutout = _cutouts[slotCutouts + _pose.slots[i].attachment];
        slotCutouts += slot.attachments.size();
        if (!cutout.sprite)
            continue;
        const Rect placed = _bones[slot.bone].Bounds(cutout.sprite->Bounds());
        bounds = bounds ? Rect{glm::min(bounds->min, placed.min), glm::max(bounds->max, placed.max)} : placed;
    }
    return bounds.value_or(Rect{});
}

std::vector<std::pair<const Sprite*, float>> Rig::Wardrobe(float density) const {
    std::vector<std::pair<const Sprite*, float>> sprites;
    const bool isCloseUp = density > kCloseUpDensity;
    // Takes in the attachments of every slot, not just those that show. At density 3 with a
    // closeUpScale of 2, a close-up sprite is listed at 1.5.
    for (const Cutout& cutout : _cutouts) {
        if (isCloseUp && cutout.closeUp)
            sprites.emplace_back(cutout.closeUp, density / _data->closeUpScale);
        else if (cutout.sprite)
            sprites.emplace_back(cutout.sprite, density);
    }
    return sprites;
}

} // namespace wf
