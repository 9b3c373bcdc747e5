// The main of a fuzz target where libFuzzer is not built: runs the target once over each file that it is given, and
// over every file below each folder, in the order of their names. Options, which are libFuzzer's, are passed over, so
// that one command line serves both builds.
#include "fuzz/fuzz_target.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> ListInputs(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (path.string().starts_with('-'))
            continue;
        if (!std::filesystem::is_directory(path)) {
            inputs.push_back(path);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::filesystem::path> inputs = ListInputs(argc, argv);
        LLVMFuzzerInitialize(&argc, &argv);
        const auto start = std::chrono::steady_clock::now();
        for (const std::filesystem::path& input : inputs) {
            const std::string bytes = ReadFile(input);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::cout << "Ran " << inputs.size() << " inputs in " << seconds.count() << " s\n";
        return inputs.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
