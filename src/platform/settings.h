// The settings store: small values by key (the sound switches, one-time flags), kept as "settings.json" in the data
// folder. It is read on first use. Changes stay in memory until `Save`, which the game also calls when it loses focus.
// A key that is missing, or holds another kind of value, reads as the fallback. Main thread only.
#pragma once

#include "engine/base/json_fwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace wf::Settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
// True, or any number but 0.
bool GetBool(std::string_view key, bool fallback = false);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// For tools: the value whatever its kind; null when the key is missing. Storing null deletes the key.
Json GetJson(std::string_view key);
void SetJson(std::string_view key, const Json& value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the file if anything has changed: at once, or on the thread given to `WriteOn`. A failure is logged, and the
// next call tries again.
void Save();
// Saves, and waits until the file is written. True when all is on the disk.
bool SaveAndWait();

// From here on the file is written by `post`, which runs a job after those that it was given before, on a thread of its
// own; `wait` waits for all of them. The game gives it the thread that writes its records, so that no frame waits for
// the disk and every file is written in the order that it was asked for.
void WriteOn(std::function<void(std::function<void()>)> post, std::function<void()> wait);

} // namespace wf::Settings
