#include "platform/untrusted_json.h"

#include "engine/base/json.h"

#include <stdexcept>

namespace wf {
namespace {

constexpr int kMaxDepth = 32;      // values are copied and printed recursively
constexpr int kMaxValues = 16'000; // an object that keeps its order takes quadratic time to build

void CheckExtent(std::string_view text) {
    int depth = 0;
    int values = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            i += c == '\\';
        else if ((c == '[' || c == '{') && ++depth > kMaxDepth)
            throw std::runtime_error("The JSON is nested too deeply.");
        else if (c == ']' || c == '}')
            --depth;
        else if (c == ',' && ++values > kMaxValues)
            throw std::runtime_error("The JSON holds too many values.");
    }
}

} // namespace

Json ParseUntrustedJson(std::string_view text) {
    CheckExtent(text);
    return Json::parse(text);
}

} // namespace wf
