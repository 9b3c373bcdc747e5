// Whole-file reading and writing for the bakers. Failures are thrown.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wf::bake {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a running game or another bake never sees half of it. A file that already
// holds these bytes is left alone.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace wf::bake
