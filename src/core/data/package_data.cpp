/*
 * Turns the JSON of a shop pack into its structs. The two public functions read member by member
 * through Config::Read, which reaches the static ones for dates, rows and products. PackageType
 * and SkuId must be present, or reading throws; the other members read here keep the struct's
 * default when absent.
 */
#include "core/data/package_data.h"

#include "core/data/config.h"

namespace wf {

static void from_json(const Json& json, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed)
        throw std::invalid_argument("Not a date: " + json.dump());
    time = *parsed;
}

static void from_json(const Json& json, PackageRewardData& row) {
    // The inherited part is read from the same object as Level and RequiredValue, so a row is flat
    // in the JSON.
    json.get_to<CollectorItem>(row);
    Config::Read(json, "Level", row.Level);
    Config::Read(json, "RequiredValue", row.RequiredValue);
}

static void from_json(const Json& json, ExclusivePackProduct& product) {
    product.SkuId = json.at("SkuId");
    Config::Read(json, "Rewards", product.Rewards);
}

void from_json(const Json& json, PackageDataTableSO& table) {
    table.PackageType = Config::ToEnum<PackageType>(json.at("PackageType"));
    Config::Read(json, "DisplayType", table.DisplayType);
    Config::Read(json, "Rewards", table.Rewards);
    // A file that names neither member gets 3 days of exposure and 1 of rest.
    Config::Read(json, "ExposureDays", table.ExposureDays);
    Config::Read(json, "RestDays", table.RestDays);
    Config::Read(json, "UseAutoAnnoy", table.UseAutoAnnoy);
    Config::Read(json, "RevealLevel", table.RevealLevel);
    Config::Read(json, "GuideName", table.GuideName);
    Config::Read(json, "IapSkuId", table.IapSkuId);
    Config::Read(json, "PopupTypeName", table.PopupTypeName);
    Config::Read(json, "StartDate", table.StartDate);
    Config::Read(json, "EndDate", table.EndDate);
}

void from_json(const Json& json, ExclusivePackDataSO& pack) {
    pack.PackageType = Config::ToEnum<PackageType>(json.at("PackageType"));
    Config::Read(json, "Products", pack.Products);
}

} // namespace wf
