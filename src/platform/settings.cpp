/*
 * Holds one JSON object in memory and mirrors it to a file in the data folder. The typed getters
 * and setters go through GetJson and SetJson, which reach the store by way of Current, where the
 * file is read. SetJson and DeleteAll mark the store dirty; Save turns a dirty store into text and
 * hands the job to the writer set by WriteOn, or runs it on the spot. The job reports back through
 * the shared failure flag alone.
 */
#include "platform/settings.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

#include <atomic>
#include <limits>
#include <memory>

namespace wf::Settings {
namespace {

constexpr std::string_view kFileName = "settings.json";

struct Store {
    std::string path;
    Json values = Json::object();
    bool isDirty = false;
    /// Whether the latest write failed. Set by the writer, which may be on another thread.
    std::shared_ptr<std::atomic<bool>> hasFailed = std::make_shared<std::atomic<bool>>(false);
};

struct Writer {
    std::function<void(std::function<void()>)> post;
    std::function<void()> wait;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

Json ReadValues(const std::string& path) {
    if (!Files::Exists(path))
        return Json::object();
    try {
        Json values = ParseUntrustedJson(Files::Read(path));
        if (!values.is_object())
            throw FileError("It holds no JSON object.");
        return values;
    } catch (const std::exception& error) {
        Log::Error("[Settings] Cannot read {}: {}", path, error.what());
        Files::SetAside(path);
        return Json::object();
    }
}

// The store of the present data folder.
Store& Current() {
    static Store store;
    // The path is compared on every call, so a change of data folder loads that folder's values.
    // The new Store brings a failure flag of its own: a job still writing for the former folder
    // keeps reporting to the old flag.
    if (std::string path = Files::DataPath(kFileName); path != store.path)
        store = {path, ReadValues(path)};
    return store;
}

} // namespace

Json GetJson(std::string_view key) {
    return Current().values.value(std::string(key), Json());
}

void SetJson(std::string_view key, const Json& value) {
    // Storing an equal value leaves the store clean, so Save has nothing to write. Deleting a
    // missing key ends here too, as null equals null.
    if (GetJson(key) == value)
        return;
    Store& store = Current();
    if (value.is_null())
        store.values.erase(std::string(key));
    else
        store.values[std::string(key)] = value;
    store.isDirty = true;
}

int GetInt(std::string_view key, int fallback) {
    const Json value = GetJson(key);
    if (value.is_boolean())
        return value.get<bool>();
    // Checked as a double first, since a number beyond int would not survive the conversion. 1.9
    // becomes 1, while 3000000000 gives the fallback.
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = GetJson(key);
    return value.is_number() ? value.get<float>() : fallback;
}

bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback) != 0;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = GetJson(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    SetJson(key, value);
}

void SetFloat(std::string_view key, float value) {
    SetJson(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    SetJson(key, value);
}

bool HasKey(std::string_view key) {
    return !GetJson(key).is_null();
}

void DeleteKey(std::string_view key) {
    SetJson(key, nullptr);
}

void DeleteAll() {
    Store& store = Current();
    store.isDirty |= !store.values.empty();
    store.values.clear();
}

void Save() {
    Store& store = Current();
    // After a failed write the store is no longer dirty, so the flag alone makes this call try
    // again.
    if (!store.isDirty && !*store.hasFailed)
        return;
    store.isDirty = false;
    // The job owns copies of the path and the text, so the store may change while another thread
    // writes. The replace handler substitutes invalid UTF-8, on which dump would otherwise throw.
    auto write = [path = store.path, hasFailed = store.hasFailed,
                  content = store.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"] {
        try {
            Files::WriteAtomic(path, content);
            *hasFailed = false;
        } catch (const FileError& error) {
            Log::Error("[Settings] {}", error.what());
            *hasFailed = true;
        }
    };
    if (const Writer& writer = TheWriter(); writer.post)
        writer.post(std::move(write));
    else
        write();
}

bool SaveAndWait() {
    Save();
    if (const Writer& writer = TheWriter(); writer.wait)
        writer.wait();
    return !*Current().hasFailed;
}

void WriteOn(std::function<void(std::function<void()>)> post, std::function<void()> wait) {
    TheWriter() = {std::move(post), std::move(wait)};
}

} // namespace wf::Settings
