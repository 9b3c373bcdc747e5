// The base of the widgets that a player operates.
#pragma once

#include "engine/widgets/pointer/pointer.h"

namespace wf {

class Control : public Component, public IPressHandler {
public:
    /// One that is not still catches the pointer, and does nothing. It is the node's flag (`interactable`).
    bool Interactable() const { return GetNode().Interactable(); }
    void SetInteractable(bool interactable) { GetNode().SetInteractable(interactable); }

protected:
    /// Gives the node an image, which reads the same attributes and is invisible without a `sprite` or a `color`.
    void Configure(const Attributes& attributes) override;
};

} // namespace wf
