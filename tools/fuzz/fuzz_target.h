// What every fuzz target has: libFuzzer's two entry points, which replay.cpp calls where libFuzzer is not built, and
// the few things that the targets share. See docs/fuzzing.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
/// Always gives 0. A finding is a crash, a sanitizer's report, or a broken promise through `fuzz::Require`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace wf::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A new, empty folder that goes when the program exits: in memory where the system offers that, since every input
/// is written to it.
std::string TemporaryFolder();

/// Ends the program, which libFuzzer reports as a finding, when something promised does not hold.
void Require(bool isSo, std::string_view promise);

/// Keeps the log quiet and forgets its lines, which every input would otherwise add to.
void ForgetLog();

} // namespace wf::fuzz
