/*
 * Turns markup into a tree of elements with pugixml, and such a tree back into markup. Each
 * element keeps its file and line, worked out from its offset in the text, and errors are reported
 * through that place. Runs of text are elements without a name.
 */
#include "bake/art/markup.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace wf::bake {
namespace {

class TreeReader {
public:
    TreeReader(std::string_view text, std::string fileName)
        : _file(std::make_shared<const std::string>(std::move(fileName))) {
        // The offsets come out in rising order, which the binary search in PlaceAt needs.
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    Place PlaceAt(ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    std::vector<Element> ReadChildren(pugi::xml_node parent) const {
        std::vector<Element> elements;
        for (pugi::xml_node node : parent) {
            // The reference holds until the next emplace_back; the recursion fills a vector of its
            // own and does not disturb it.
            Element& element = elements.emplace_back(
                Element{node.name(), node.value(), {}, ReadChildren(node), PlaceAt(node.offset_debug())});
            for (pugi::xml_attribute attribute : node.attributes())
                element.Attributes.emplace_back(attribute.name(), attribute.value());
        }
        return elements;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<ptrdiff_t> _lineEnds;
};

} // namespace

std::string Place::ToString() const {
    return fmt::format("{}:{}", *File, Line);
}

ArtError::ArtError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: error: {}", place.ToString(), message)) {}

// Points into the element, so it is good only while the attributes stay unchanged.
const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [name, value] : Attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

const std::string& Element::Require(std::string_view attribute) const {
    if (const std::string* value = Find(attribute))
        return *value;
    throw ArtError(Where, fmt::format("<{}> needs the attribute '{}'", Name, attribute));
}

std::vector<Element> ParseMarkup(std::string_view text, std::string fileName) {
    // Built before parsing, as a parse error needs its line too.
    const TreeReader reader(text, std::move(fileName));
    pugi::xml_document document;
    // As a fragment, the text may have several top-level elements or bare text. The default
    // options drop comments and text that is only white space.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result)
        throw ArtError(reader.PlaceAt(result.offset), result.description());
    return reader.ReadChildren(document);
}

void AppendMarkup(std::string& out, const Element& element) {
    if (element.Name.empty()) {
        out += EscapeMarkup(element.Text);
        return;
    }
    out += '<' + element.Name;
    for (const auto& [name, value] : element.Attributes)
        out += ' ' + name + "=\"" + EscapeMarkup(value) + '"';
    out += '>';
    for (const Element& child : element.Children)
        AppendMarkup(out, child);
    out += "</" + element.Name + '>';
}

// Writes numeric references, such as "&#60;" for "<". The double quote is among them because
// AppendMarkup puts attribute values in double quotes.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"')
            escaped += fmt::format("&#{};", static_cast<int>(c));
        else
            escaped += c;
    }
    return escaped;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace wf::bake
