/*
 * Turns the XML of a rig into a RigData and keeps the outcome by name. Get looks in its map and,
 * at the first request, has Load read the file and RigReader walk it. Bones, slots and used clips
 * become indices or copies as they are read, so an element must stand below whatever it names; the
 * root's default skin and clip are looked up last instead. A fault in an element is logged and
 * reading goes on, so that one run reports several, but a rig with any fault is dropped whole.
 */
#include "engine/animation/rig_data.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/base/string_map.h"
#include "engine/scene/attributes.h"

#include <pugixml.hpp>

#include <sstream>

namespace wf {
namespace {

// The first match wins, so a later entry of the same name cannot be reached by name.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? RigData::kNone : static_cast<int>(found - list.begin());
}

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    const int index = IndexOf(list, name);
    return index == RigData::kNone ? nullptr : &list[index];
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Good for one Read, which moves the rig out. Once a fault has cleared _isSound nothing sets it
// again, so values read after a fault need not make sense, only be harmless to go on with.
class RigReader {
public:
    RigReader(std::string_view xml, std::string_view name) : _xml(xml) { _rig.name = name; }

    std::optional<RigData> Read() {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size()); !result)
            Complain(result.offset, "malformed XML", result.description());
        else
            ReadRig(document.document_element());
        return _isSound ? std::optional(std::move(_rig)) : std::nullopt;
    }

private:
    void Complain(ptrdiff_t offset, std::string_view what, std::string_view text) {
        Log::Error("[Rig] {}.xml:{}: {} \"{}\"", _rig.name, LineAt(_xml, offset), what, text);
        _isSound = false;
    }
    // The offset counts from the start of the parsed buffer, so _xml must be the very text that
    // was loaded for LineAt to find the line.
    void Complain(pugi::xml_node element, std::string_view what, std::string_view text) {
        Complain(element.offset_debug(), what, text);
    }

    // An absent attribute quietly gives the default that was passed in; one that is present but
    // does not parse is a fault.
    template <class T>
    T Value(pugi::xml_node element, const char* attribute, T value) {
        const pugi::xml_attribute text = element.attribute(attribute);
        if (text && !ParseValue(text.value(), value))
            Complain(element, "bad value", text.value());
        return value;
    }
    static std::string Text(pugi::xml_node element, const char* attribute) {
        return element.attribute(attribute).value();
    }
    /// The entry of a list that an attribute names.
    template <class T>
    int Target(pugi::xml_node element, const char* attribute, const std::vector<T>& list) {
        // An absent attribute reads as an empty name and is looked up like any other. After a
        // complaint the caller still gets kNone and must test for it before using it as an index.
        const int index = IndexOf(list, Text(element, attribute));
        if (index == RigData::kNone)
            Complain(element, fmt::format("unknown {}", attribute), Text(element, attribute));
        return index;
    }

    void ReadRig(pugi::xml_node root) {
        _rig.defaultSkin = Text(root, "skin");
        _rig.defaultClip = Text(root, "clip");
        _rig.mix = Value(root, "mix", _rig.mix);
        _rig.closeUp = Text(root, "closeUp");
        _rig.closeUpScale = Value(root, "closeUpScale", _rig.closeUpScale);
        for (const pugi::xml_node element : root.children()) {
            const std::string_view tag = element.name();
            if (tag == "Bone")
                ReadBone(element, RigData::kNone);
            else if (tag == "Slot")
                ReadSlot(element);
            else if (tag == "Skin")
                ReadSkin(element);
            else if (tag == "Clip")
                ReadClip(element);
            else
                Complain(element, "unknown element", tag);
        }
        // Skins and clips are complete only now. Target is called just for its complaint, and its
        // index is dropped.
        if (!_rig.defaultSkin.empty())
            Target(root, "skin", _rig.skins);
        if (!_rig.defaultClip.empty())
            Target(root, "clip", _rig.clips);
    }

    void ReadBone(pugi::xml_node element, int parent) {
        // The bone is added before its children, which is what puts parents first: "body" gets 0,
        // then "head" inside it gets 1 with parent 0. An index is passed down because a reference
        // would dangle once the list grows.
        const int index = static_cast<int>(_rig.bones.size());
        _rig.bones.push_back({Text(element, "name"), parent, Value(element, "pivot", Vec2(0))});
        for (const pugi::xml_node child : element.children("Bone"))
            ReadBone(child, index);
    }

    void ReadSlot(pugi::xml_node element) {
        RigData::Slot slot{Text(element, "name"), Target(element, "bone", _rig.bones), {}};
        // "rest" must stay at 0 and "none" follows at 1 with no sprite, so the slot's own
        // attachments count from 2. Show keys store these positions.
        slot.attachments = {{"rest", Text(element, "sprite")}, {"none", ""}};
        for (const pugi::xml_node child : element.children("Attachment"))
            slot.attachments.push_back({Text(child, "name"), Text(child, "sprite")});
        _rig.slots.push_back(std::move(slot));
    }

    void ReadSkin(pugi::xml_node element) {
        RigData::Skin& skin = _rig.skins.emplace_back();
        skin.name = Text(element, "name");
        // The name attribute is not skipped, so it becomes a word too: the skin "Red" with
        // coat="Red" gets both name and coat.
        for (const pugi::xml_attribute word : element.attributes())
            skin.words.emplace_back(word.name(), word.value());
    }

    void ReadClip(pugi::xml_node element) {
        RigData::Clip clip;
        clip.name = Text(element, "name");
        clip.length = Value(element, "length", 0.0f);
        // Written as a negation so that NaN fails as well as zero, which is also what an absent
        // length gives.
        if (!(clip.length > 0))
            Complain(element, "no length for the clip", clip.name);
        // The clip joins the rig's list only after its entries are read. A Use that names its own
        // clip is therefore unknown, and the list cannot grow while ReadUse holds a reference into
        // it.
        for (const pugi::xml_node child : element.children())
            ReadClipEntry(child, clip);
        // Events written here and those brought in by Use arrive in any order: one at 1 followed
        // by a used one at 0.5 must change places. Those at the same time keep the order in which
        // they were added.
        std::ranges::stable_sort(clip.events, {}, &RigData::Cue::time);
        _rig.clips.push_back(std::move(clip));
    }

    void ReadClipEntry(pugi::xml_node element, RigData::Clip& clip) {
        const std::string_view tag = element.name();
        if (tag == "Move")
            clip.moves.push_back(ReadValues<Vec2>(element, Target(element, "bone", _rig.bones)));
        else if (tag == "Rotate")
            clip.rotations.push_back(ReadValues<float>(element, Target(element, "bone", _rig.bones)));
        else if (tag == "Scale")
            clip.scales.push_back(ReadValues<Vec2>(element, Target(element, "bone", _rig.bones)));
        else if (tag == "Tint")
            clip.tints.push_back(ReadValues<Color>(element, Target(element, "slot", _rig.slots)));
        else if (tag == "Show")
            ReadShow(element, clip);
        else if (tag == "Event")
            clip.events.push_back({Value(element, "time", 0.0f), Text(element, "name")});
        else if (tag == "Use")
            ReadUse(element, clip);
        else
            Complain(element, "unknown element", tag);
    }

    void ReadShow(pugi::xml_node element, RigData::Clip& clip) {
        const int slot = Target(element, "slot", _rig.slots);
        // The parser below indexes the slots with this number, and kNone would fall outside them.
        if (slot == RigData::kNone)
            return;
        clip.shows.push_back(ReadKeys<int>(element, slot, [&](std::string_view text, int& attachment) {
            // With the attachments "rest", "none" and "shut", the key "1.2 shut" is stored as time
            // 1.2 and value 2.
            attachment = IndexOf(_rig.slots[slot].attachments, text);
            return attachment != RigData::kNone;
        }));
    }

    void ReadUse(pugi::xml_node element, RigData::Clip& clip) {
        const int index = Target(element, "clip", _rig.clips);
        if (index == RigData::kNone)
            return;
        // The used clip has already taken in whatever it uses itself, so one level of copying is
        // enough. Times are copied as they stand, and its length is not taken over.
        const RigData::Clip& used = _rig.clips[index];
        Append(clip.moves, used.moves);
        Append(clip.rotations, used.rotations);
        Append(clip.scales, used.scales);
        Append(clip.tints, used.tints);
        Append(clip.shows, used.shows);
        Append(clip.events, used.events);
    }

    template <class T>
    RigData::Timeline<T> ReadValues(pugi::xml_node element, int target) {
        return ReadKeys<T>(element, target, [](std::string_view text, T& value) { return ParseValue(text, value); });
    }

    // Reads keys parted by commas. For "0 0, 1 8 OutBack" the second piece gives the words 1, 8
    // and OutBack: the ease is taken off the end, then 1 is the time and 8 the value.
    template <class T, class Parse>
    RigData::Timeline<T> ReadKeys(pugi::xml_node element, int target, Parse parse) {
        RigData::Timeline<T> timeline{target, {}};
        std::istringstream list(element.child_value());
        for (std::string text; std::getline(list, text, ',');) {
            typename RigData::Timeline<T>::Key key;
            std::vector<std::string_view> words = SplitWords(text);
            if (!words.empty() && ParseValue(words.back(), key.ease))
                words.pop_back();
            // The value is all the text from the second word to the last, so "1 0 -50" hands "0
            // -50" to the parser as one piece. The words are views into `text`, which makes this
            // range valid and ends their use with this turn of the loop.
            const bool isWellFormed = words.size() >= 2 && ParseValue(words[0], key.time) &&
                                      parse(std::string_view(words[1].begin(), words.back().end()), key.value);
            // Times may repeat but not go back.
            if (!isWellFormed || (!timeline.keys.empty() && key.time < timeline.keys.back().time))
                Complain(element, "bad key", text);
            timeline.keys.push_back(key);
        }
        if (timeline.keys.empty())
            Complain(element, "no keys in", element.name());
        return timeline;
    }

    std::string_view _xml;
    RigData _rig;
    bool _isSound = true;
};

// A missing file and a malformed one both end as an empty optional.
std::optional<RigData> Load(std::string_view name) {
    const std::optional<std::string> xml = ReadAssetFile(AssetPath(fmt::format("rigs/{}.xml", name)));
    if (!xml)
        Log::Missing("rig", name);
    return xml ? RigData::Parse(*xml, name) : std::nullopt;
}

} // namespace

const RigData* RigData::Get(std::string_view name) {
    static StringMap<std::optional<RigData>> rigs;
    auto found = rigs.find(name);
    // Load runs only when the name is new. Its failure is stored as well, so a bad rig is read and
    // logged once and later requests get null at once.
    if (found == rigs.end())
        found = rigs.emplace(name, Load(name)).first;
    return found->second ? &*found->second : nullptr;
}

// The rig copies its strings, so the text has to last only for this call.
std::optional<RigData> RigData::Parse(std::string_view xml, std::string_view name) {
    return RigReader(xml, name).Read();
}

const RigData::Skin* RigData::FindSkin(std::string_view skin) const {
    return FindNamed(skins, skin);
}

const RigData::Clip* RigData::FindClip(std::string_view clip) const {
    return FindNamed(clips, clip);
}

} // namespace wf
