// Makes the shop's screens and widgets, and the purchase-conditioned items, known to the templates.
#pragma once

namespace wf {

void RegisterShopComponents();

} // namespace wf
