// The benchmark's parts run each in a process of its own, so that each starts from nothing and has its own peak of
// memory. A child reports on its standard output (see measures.h); its log goes to the parent's standard error.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wf::bench {

struct Report {
    std::map<std::string, double, std::less<>> figures;
    std::map<std::string, std::string, std::less<>> notes;

    /// Throws when the child did not report it.
    double Figure(std::string_view name) const;
    std::string Note(std::string_view name) const;
};

/// Runs this program again with these arguments and `--spawned` the time of its starting. Throws when it fails.
Report RunChild(std::vector<std::string> arguments);

} // namespace wf::bench
