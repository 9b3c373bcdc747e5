// The little show that introduces a gimmick: a few cells, boxes and cats from the board's own pictures, acting out
// the gimmick's rule again and again. Each part that acts carries a script, as in
//
//     <Image sprite="Block_Red_N2" add="UI_DemoStep" steps="0.4 move 240 0 0.8; 1.6 count 1; 2.4 fade 0 0.3"/>
//
// in which every step is a time from the start of the show, a verb and its arguments:
//
//     move X Y S     glides to that anchored position in S seconds     show, hide     appears, disappears
//     jump X Y S     hops there, as a cat into its box                  text T         writes T on its label
//     scale K S      grows or shrinks to K                              sprite NAME    shows another picture
//     fade A S       to the opacity A                                   clip NAME      plays the character's clip
//     punch K S      gives a pulse of K                                 spin D S       turns by D degrees
//
// At the start of every round each part is put back as the template has it.
#pragma once

#include "engine/tween/tween.h"
#include "ui/base/ui.h"

namespace wf {

class UI_DemoStep final : public Component {
public:
    struct Step {
        float at = 0;
        std::string verb;
        std::vector<std::string> args;
    };

    /// The script, in the order written. A step that cannot be read is logged and left out.
    static std::vector<Step> Parse(std::string_view script);

    /// Takes note of how the part stands, to come back to it.
    void Remember();
    void Restore() const;
    void AddTo(const Tween& show) const;

private:
    void Configure(const Attributes& attributes) override;
    Tween Act(const Step& step) const;
    std::function<void()> Instant(const Step& step) const;

    std::vector<Step> _steps;
    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _opacity = 1;
    bool _isActive = true;
    std::string _text;
    std::string _sprite;
};

/// Attributes: loop, the length of one round in seconds.
class UI_GimmickDemo final : public UI {
private:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

    float _loop = 3;
    std::vector<UI_DemoStep*> _parts;
    Tween _show;
};

} // namespace wf
