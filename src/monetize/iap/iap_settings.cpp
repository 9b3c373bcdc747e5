/*
 * Fills the store settings and their product entries from JSON, one member at a time.
 */
#include "monetize/iap/iap_settings.h"

#include "core/data/config.h"

namespace wf {
namespace {

// Reads through a plain string, because the key is built from one. Whatever the string holds after
// the read replaces the key, so a value that it had before is not kept.
template <class Tag>
void ReadKey(const Json& json, const char* member, ProductKey<Tag>& key) {
    std::string value;
    Config::Read(json, member, value);
    key = ProductKey<Tag>(std::move(value));
}

} // namespace

void from_json(const Json& json, IAPCatalog& catalog) {
    ReadKey(json, "androidID", catalog.androidID);
    ReadKey(json, "iosID", catalog.iosID);
    ReadKey(json, "productSku", catalog.productSku);
    Config::Read(json, "productType", catalog.productType);
    Config::Read(json, "title", catalog.title);
    Config::Read(json, "price", catalog.price);
    Config::Read(json, "currency", catalog.currency);
}

void from_json(const Json& json, IAPSettingSO& setting) {
    Config::Read(json, "AutoInitialize", setting.AutoInitialize);
    Config::Read(json, "IAPCatalog", setting.IAPCatalog);
}

} // namespace wf
