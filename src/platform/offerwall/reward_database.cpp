/*
 * Answers equality queries on reward records. In the mode Ask it searches a local JSON file, in
 * the mode Ok it makes up one matching entry, and on failure it replies with an error. A missing
 * or malformed file gives an empty list, not an error.
 */
#include "platform/offerwall/reward_database.h"

#include "engine/base/json.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace wf {
namespace {

// A string is taken as it is, since dump would put quotes round it; other values become their JSON
// text. So true and "true" both compare as true.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The entries of the file's node whose child holds the value. The file is the player's to edit, so nothing in it is
/// trusted.
std::vector<std::map<std::string, std::string>> Lookup(const std::string& node, const std::string& child,
                                                       const std::string& value) {
    std::vector<std::map<std::string, std::string>> entries;
    const std::string path = Files::DataPath(RewardDatabaseStandIn::kFileName);
    if (!Files::Exists(path))
        return entries;
    Json file;
    try {
        file = ParseUntrustedJson(Files::Read(path));
    } catch (const std::exception&) {
        return entries;
    }
    // The shape is checked first, because indexing a Json that is not an object would throw.
    if (!file.is_object() || !file.contains(node) || !file[node].is_array())
        return entries;
    for (const Json& entry : file[node]) {
        if (!entry.is_object() || !entry.contains(child) || TextOf(entry[child]) != value)
            continue;
        std::map<std::string, std::string>& texts = entries.emplace_back();
        for (const auto& [key, member] : entry.items())
            texts[key] = TextOf(member);
    }
    return entries;
}

} // namespace

void RewardDatabaseStandIn::QueryEqualTo(const std::string& endpoint, const std::string& node, const std::string& child,
                                         const std::string& value, std::function<void(Reply)> onAnswer) {
    Record("QueryEqualTo", {{"endpoint", endpoint}, {"node", node}, {"child", child}, {"value", value}});
    const bool findsEverything = Mode() == ServiceMode::Ok;
    // The texts are captured by value, as the answer comes in a later frame when the caller's
    // strings may be gone. The file is read only then, so it is searched as it stands at the time
    // of the answer.
    Answer([onAnswer, node, child, value, findsEverything](bool ok) {
        if (!ok)
            return onAnswer({"The database cannot be reached", {}});
        if (findsEverything)
            return onAnswer({"", {{{child, value}, {"rewarded", "true"}}}});
        onAnswer({"", Lookup(node, child, value)});
    });
}

} // namespace wf
