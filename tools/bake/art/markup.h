// A plain XML tree whose every element remembers where it was written, so that errors can point there.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wf::bake {

struct Place {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    std::string ToString() const;
};

class ArtError : public std::runtime_error {
public:
    ArtError(const Place& place, std::string_view message);
};

struct Element {
    std::string Name; // empty for a run of text
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<Element> Children;
    Place Where;

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
};

// The top-level elements of `text`, which may be several.
std::vector<Element> ParseMarkup(std::string_view text, std::string fileName);
void AppendMarkup(std::string& out, const Element& element);
std::string EscapeMarkup(std::string_view text);
std::vector<std::string> SplitWords(const std::string& text);

} // namespace wf::bake
