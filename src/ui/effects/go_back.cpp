/*
 * Saves the position, rotation and scale of up to five named nodes once, at creation, and writes
 * them back on request. A part whose node was not found keeps a null pointer and is skipped from
 * then on.
 */
#include "ui/effects/go_back.h"

#include "engine/base/log.h"
#include "engine/scene/attributes.h"

namespace wf {

void GoBack::Configure(const Attributes& attributes) {
    for (Part& part : _parts)
        attributes.Read(part.role, part.name);
}

void GoBack::OnCreate() {
    for (Part& part : _parts) {
        // Only scaleObj may be missing without an error in the log.
        if (Node* node = GetNode().Find(part.name))
            part = {part.role, part.name, node, node->AnchoredPosition(), node->Rotation(), node->Scale()};
        else if (&part != &_parts[kScaleObj])
            Log::Error("[GoBack] {} is not assigned.", part.role);
    }
}

void GoBack::GoBackToCached() const {
    for (const Part& part : _parts) {
        if (!part.node)
            continue;
        part.node->SetAnchoredPosition(part.position);
        part.node->SetRotation(part.rotation);
        part.node->SetScale(part.scale);
    }
}

void GoBack::GoBackActive() const {
    GoBackToCached();
    if (Node* endPoint = _parts[kEndPoint].node)
        endPoint->SetActive(false);
}

} // namespace wf
