// The products that the store is asked for: assets/config/IAPSetting.json.
#pragma once

#include "engine/base/json_fwd.h"
#include "monetize/iap/product_ids.h"
#include "platform/store/store.h"

#include <vector>

namespace wf {

/// One product that the game sells.
struct IAPCatalog {
    StoreId androidID;
    /// Not read on this platform.
    StoreId iosID;
    Sku productSku;
    ProductKind productType = ProductKind::Consumable;
    /// What the store stand-in shows and charges; a real store knows these itself.
    std::string title;
    std::string price;
    std::string currency = "USD";

    IAPCatalog() = default;
    IAPCatalog(const StoreId& id, Sku sku, ProductKind kind) : IAPCatalog(id, id, std::move(sku), kind) {}
    IAPCatalog(StoreId android, StoreId ios, Sku sku, ProductKind kind)
        : androidID(std::move(android)), iosID(std::move(ios)), productSku(std::move(sku)), productType(kind) {}

    const StoreId& ID() const { return androidID; }
    const Sku& GetSku() const { return productSku; }
};

struct IAPSettingSO {
    /// Whether the store starts as the modules are configured, rather than from the start-up workflow.
    bool AutoInitialize = true;
    std::vector<wf::IAPCatalog> IAPCatalog;
};

void from_json(const Json& json, IAPSettingSO& setting);

} // namespace wf
