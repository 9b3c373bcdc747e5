#include "monetize/monetize_components.h"

#include "engine/scene/templates.h"
#include "monetize/offerwall/tapjoy_manager.h"

namespace wf {

void RegisterMonetizeComponents() {
    Templates::Register<UI_TapjoyIcon>();
}

} // namespace wf
