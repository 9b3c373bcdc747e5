// A cut-out character as assets/rigs/<name>.xml describes it. Lengths are design pixels, y up.
//
//     <Rig skin="Red" clip="Idle" mix="0.1" closeUp="_Large" closeUpScale="8">
//       <Bone name="body" pivot="0 -50"> <Bone name="head" pivot="0 10"/> </Bone>
//       <Slot name="eyes" bone="head" sprite="Eyes_{coat}"> <Attachment name="shut" sprite="Lids_{coat}"/> </Slot>
//       <Skin name="Red" coat="Red"/>
//       <Clip name="Idle" length="2">
//         <Rotate bone="head">0 0, 1 8 OutBack, 2 0</Rotate>
//         <Show slot="eyes">1.2 shut, 1.3 rest</Show>
//         <Event time="1" name="Purr"/>
//         <Use clip="Breathe"/>
//       </Clip>
//     </Rig>
//
// At rest every sprite has its pivot on the rig's origin; a bone turns and scales its slots about its own pivot. Slots
// are drawn in the order written. A skin gives values to the {words} in sprite names, and a sprite with a word that no
// skin gives is left out. A key is a time, a value and the ease that leads to it (InOutSine unless it says).
// The timelines are Move (x y), Rotate (degrees), Scale (x y), Tint (a colour) and Show (an attachment, "rest" or
// "none"). A rig that is shown enlarged takes its sprites with the ending `closeUp`, which are `closeUpScale` times as
// large.
#pragma once

#include "engine/base/math.h"
#include "engine/tween/ease.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct RigData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone; ///< Parents come before their children.
        Vec2 pivot{0};
    };
    struct Attachment {
        std::string name;
        std::string sprite;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<Attachment> attachments; ///< The first is the one at rest.
    };
    struct Skin {
        std::string name;
        std::vector<std::pair<std::string, std::string>> words;
    };

    template <class T>
    struct Timeline {
        struct Key {
            float time = 0;
            T value{};
            Ease ease = Ease::InOutSine;
        };
        int target = 0; ///< A bone or a slot.
        std::vector<Key> keys;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };
    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Timeline<Vec2>> moves;
        std::vector<Timeline<float>> rotations;
        std::vector<Timeline<Vec2>> scales;
        std::vector<Timeline<Color>> tints;
        std::vector<Timeline<int>> shows;
        std::vector<Cue> events; ///< In order of time.
    };

    std::string name;
    std::string defaultSkin;
    std::string defaultClip;
    /// The seconds over which one clip gives way to the next.
    float mix = 0;
    std::string closeUp;
    float closeUpScale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    /// Read at the first need and kept for good. Null, and logged, when it is missing or malformed.
    static const RigData* Get(std::string_view name);
    /// Logs each fault with its file and line.
    static std::optional<RigData> Parse(std::string_view xml, std::string_view name);

    const Skin* FindSkin(std::string_view skin) const;
    const Clip* FindClip(std::string_view clip) const;
};

} // namespace wf
