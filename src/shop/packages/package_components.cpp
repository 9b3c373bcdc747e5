#include "shop/packages/package_components.h"

#include "shop/packages/tiger_package.h"
#include "ui/screens/screens.h"

namespace wf {

void RegisterPackageComponents() {
    Templates::Register<UI_TigerPackageInfo, UI_TigerPackageItem>();

    Screens::Register<UI_Popup_TigerPackage>([](auto& popup) { popup.Set(); });
    Screens::Register<UI_Popup_TigerPackageReveal>([](auto& popup) {
        popup.Set({{{CollectorItemType::Currency, 1000}, 1, 5}, {{CollectorItemType::Clock, 2}, 2, 5}});
    });
}

} // namespace wf
