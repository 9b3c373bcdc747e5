// Whole text files, and the words in them. Whatever goes wrong throws.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wf::stagegen {

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
/// Without the pieces that are empty.
std::vector<std::string> Split(const std::string& text, char separator);
/// The lines that are neither blank nor "//" comments.
std::vector<std::string> ReadLines(const std::string& path);
/// A file of lines that read "12: something", by their numbers.
std::map<int, std::string> ReadNumberedLines(const std::string& path);

} // namespace wf::stagegen
