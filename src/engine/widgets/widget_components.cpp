/*
 * Makes the widget types known to templates and connects layout and the pointer to the events that
 * drive them.
 */
#include "engine/widgets/widget_components.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/templates.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/page_view.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/narrow_place.h"
#include "engine/widgets/pointer/pointer_trigger.h"

namespace wf {

void RegisterWidgetComponents() {
    Templates::Register<Image, Label, PointerTrigger>();
    Templates::Register<AspectFitter, GridLayout, HorizontalLayout, LayoutElement, NarrowPlace, VerticalLayout>();
    Templates::Register<Button, Dropdown, InputField, PageView, ScrollView, Slider, Toggle>();

    // Static, so that the address given to OnLayout stays valid after this function returns.
    static Scope layout;
    Runtime::OnLayout.Add(&layout, &Layout::Update);
    // The router subscribes to Input by itself, so it needs no scope here.
    Pointer::Install();
}

} // namespace wf
