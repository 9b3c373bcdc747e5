#include "engine/widgets/controls/control.h"

#include "engine/widgets/image.h"

namespace wf {

void Control::Configure(const Attributes& attributes) {
    AddBackdrop(GetNode(), attributes);
}

} // namespace wf
