/*
 * Parses what ReadAssetFile returns and catches the parser's exception, so callers need only test
 * the result. LineAt turns the exception's byte position into a line number.
 */
#include "engine/base/json.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"

namespace wf {

std::optional<Json> LoadJsonFile(const std::string& path) {
    const std::optional<std::string> text = ReadAssetFile(path);
    if (!text) {
        Log::Error("[Assets] Cannot read {}", path);
        return std::nullopt;
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        Log::Error("[Assets] {}:{}: {}", path, LineAt(*text, error.byte), error.what());
        return std::nullopt;
    }
}

} // namespace wf
