// Reading the JSON files under assets/config. For source files only: it brings in the whole JSON library.
//
//     void from_json(const Json& json, Prices& prices) { Config::Read(json, "Refill", prices.Refill); }
//     std::optional<Prices> prices = Config::Load<Prices>("Prices");
#pragma once

#include "core/resources/resource_paths.h"
#include "engine/base/asset_files.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

#include <stdexcept>

namespace wf::Config {

/// Config files spell enumerations by name. Throws for an unknown one.
template <NamedEnum E>
E ToEnum(const Json& name) {
    if (const std::optional<E> value = ParseEnum<E>(name.get<std::string>()))
        return *value;
    throw std::invalid_argument("Unknown name " + name.dump());
}

/// Leaves `value` as it is when the member is absent, and throws when it is malformed.
template <class T>
void Read(const Json& object, const char* member, T& value) {
    if (!object.contains(member))
        return;
    if constexpr (NamedEnum<T>)
        value = ToEnum<T>(object[member]);
    else
        object[member].get_to(value);
}

/// Reads assets/config/<name>.json through T's from_json. A missing or malformed file is logged and gives nothing.
template <class T>
std::optional<T> Load(std::string_view name) {
    const std::string path = AssetPath(fmt::format("{}/{}.json", VormellPath::RESOURCES_SO, name));
    try {
        if (const std::optional<Json> json = LoadJsonFile(path))
            return json->get<T>();
    } catch (const std::exception& error) {
        Log::Error("[Config] {}: {}", path, error.what());
    }
    return std::nullopt;
}

} // namespace wf::Config
