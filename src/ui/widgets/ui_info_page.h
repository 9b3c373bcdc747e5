// A how-to page. The children of its "ObjectsToAnimate" appear one after another; a tap hurries the present one, and
// once all are there, closes the page.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class UI_InfoPage : public UI {
public:
    static constexpr float Duration = 0.2f;

    Event<> OnClose;

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    void PlayNext();
    void OnClick();

    std::vector<Node*> _parts;
    size_t _index = 0;
    Tween _sequence;
};

} // namespace wf
