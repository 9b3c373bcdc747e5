// Raises events for the presses that reach its node, which needs a graphic on it or below it:
//
//     node.GetOrAdd<PointerTrigger>().OnDown.Add(this, &Hint::Show);
#pragma once

#include "engine/widgets/pointer/pointer.h"

namespace wf {

class PointerTrigger final : public Component, public IPressHandler, public IHoverHandler {
public:
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { OnEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit(event); }
};

} // namespace wf
