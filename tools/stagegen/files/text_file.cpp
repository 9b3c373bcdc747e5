/*
 * Reads and writes text files whole and cuts them into lines and words; ReadNumberedLines builds
 * on ReadLines, which builds on ReadText and Split.
 */
#include "stagegen/files/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wf::stagegen {

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::string& path, const std::string& text) {
    // Without the flush, a failed write might come to light only in the stream's destructor, which
    // reports nothing.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines = Split(ReadText(path), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("//"); });
    return lines;
}

std::map<int, std::string> ReadNumberedLines(const std::string& path) {
    std::map<int, std::string> lines;
    for (const std::string& line : ReadLines(path)) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos)
            throw std::runtime_error(path + ": expected \"number: text\" in \"" + line + '"');
        // stoi stops at the colon, so "12: drag" gives 12. Nothing after "12: " gives an empty
        // text, and of two lines with the same number the later one stays.
        lines[std::stoi(line)] = line.substr(colon + 2);
    }
    return lines;
}

} // namespace wf::stagegen
