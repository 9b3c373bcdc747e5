/*
 * Expands a sheet and turns each sprite in it into an SVG document that stands alone, along with
 * its size, pivot, slice and density. All other top-level elements go into a library of styles and
 * definitions, which must be complete before the first sprite is read. Each sprite then gets the
 * styles and just those definitions that it or they lead to, directly or through other
 * definitions. The library points into the expanded tree, so the tree must outlive it and stay
 * unchanged.
 */
#include "bake/art/sheet.h"

#include "bake/art/expander.h"
#include "bake/art/scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace wf::bake {
namespace {

constexpr float kLongestSide = 4096;
// These are read by ReadSprite and kept out of the drawing; other attributes of a sprite, such as
// fill, pass on to its group.
constexpr std::string_view kSpriteAttributes[] = {"name", "size", "origin", "scale", "pivot", "slice", "density"};

// Visits an element before its children, in document order.
template <class Visit>
void VisitTree(const Element& element, const Visit& visit) {
    visit(element);
    for (const Element& child : element.Children)
        VisitTree(child, visit);
}

// The ids that one element names, by href="#id" or url(#id).
std::vector<std::string> ReferencesOf(const Element& element) {
    std::vector<std::string> ids;
    const auto addUrls = [&](const std::string& text) {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            // If the bracket is never closed, the id runs to the end of the text.
            ids.push_back(text.substr(at, text.find(')', at) - at));
        }
    };
    // A style sheet's rules are text, and they can name ids as well.
    addUrls(element.Text);
    for (const auto& [name, value] : element.Attributes) {
        if (name == "href" && value.starts_with('#'))
            ids.push_back(value.substr(1));
        addUrls(value);
    }
    return ids;
}

// A sheet's styles and definitions, from which each sprite takes what it needs.
class Library {
public:
    void Add(const Element& element) {
        if (element.Name == "style") {
            // Kept in order, as later rules may override earlier ones.
            _styles.push_back(&element);
        } else if (element.Name == "defs") {
            for (const Element& child : element.Children)
                Add(child);
        } else {
            // Ids count at any depth, so a shape inside a group can be used without the group.
            VisitTree(element, [&](const Element& part) { Define(part); });
        }
    }

    std::string MarkupFor(const Element& drawing) const {
        std::string markup;
        // Shared by all the calls of Gather below, so that a definition needed by both the drawing
        // and a style is written once.
        std::set<std::string> known;
        Gather(drawing, known, markup);
        for (const Element* style : _styles) {
            Gather(*style, known, markup);
            AppendMarkup(markup, *style);
        }
        return markup;
    }

private:
    // A sheet may replace a definition that it included, but one file may not use an id twice.
    void Define(const Element& element) {
        const std::string* id = element.Find("id");
        if (!id)
            return;
        const Element*& definition = _definitions[*id];
        // Compares the shared pointers, not the names, so each parsed text counts as a file of its
        // own. A macro that holds an id and is called twice outside the sprites fails here, since
        // both copies come from one file.
        if (definition && definition->Where.File == element.Where.File)
            throw ArtError(element.Where, fmt::format("the id '{}' is taken at {}", *id, definition->Where.ToString()));
        definition = &element;
    }

    void Gather(const Element& user, std::set<std::string>& known, std::string& markup) const {
        // The user's own ids are noted first, before any reference is followed. What it holds
        // itself is thus not copied in, and definitions that refer to each other do not recurse
        // for ever.
        VisitTree(user, [&](const Element& part) {
            if (const std::string* id = part.Find("id"))
                known.insert(*id);
        });
        VisitTree(user, [&](const Element& part) {
            for (const std::string& id : ReferencesOf(part)) {
                if (known.contains(id))
                    continue;
                const auto found = _definitions.find(id);
                if (found == _definitions.end())
                    throw ArtError(part.Where, fmt::format("nothing has the id '{}'", id));
                // If a drawing uses a, and a uses b, the markup gets a and then b.
                AppendMarkup(markup, *found->second);
                Gather(*found->second, known, markup);
            }
        });
    }

    std::vector<const Element*> _styles;
    std::map<std::string, const Element*> _definitions;
};

// N numbers from an attribute; fewer are repeated to make N, so "48" is every side and "48 20" is sides and ends.
template <size_t N>
std::array<float, N> ReadNumbers(const Element& sprite, std::string_view attribute, std::array<float, N> numbers) {
    const std::string* text = sprite.Find(attribute);
    if (!text)
        return numbers;
    // The count of words must divide N: for a slice, "48 20" becomes 48 20 48 20, while three
    // words or five are refused. Without the attribute the caller's defaults stand.
    const std::vector<std::string> words = SplitWords(*text);
    if (words.empty() || N % words.size() != 0)
        throw ArtError(sprite.Where, fmt::format("'{}' takes {} number(s)", attribute, N));
    for (size_t i = 0; i < N; ++i)
        numbers[i] = static_cast<float>(ParseNumber(words[i % words.size()], sprite.Where));
    return numbers;
}

// A sprite without a size arrives here as 0 by 0 and is refused.
void Validate(const SpriteSource& sprite) {
    const auto [left, top, right, bottom] = sprite.Slice;
    if (std::min(sprite.Width, sprite.Height) < 1 || std::max(sprite.Width, sprite.Height) > kLongestSide)
        throw ArtError(sprite.Where, fmt::format("a sprite needs a size, from 1 to {} a side", kLongestSide));
    if (std::ranges::min(sprite.Slice) < 0 || left + right > sprite.Width || top + bottom > sprite.Height)
        throw ArtError(sprite.Where, "the slice border does not fit the sprite");
    // These values are exact in binary, so comparing floats for equality works.
    if (sprite.FinestDensity != 0.5f && sprite.FinestDensity != 1 && sprite.FinestDensity != 2)
        throw ArtError(sprite.Where, "the density is 0.5, 1 or 2");
}

SpriteSource ReadSprite(const Element& element, const Library& library) {
    const auto [givenWidth, givenHeight] = ReadNumbers<2>(element, "size", {});
    // Part pixels are rounded up, so a size of 10.2 gives 11.
    const float width = std::ceil(givenWidth), height = std::ceil(givenHeight);
    const float scale = ReadNumbers<1>(element, "scale", {1})[0];
    const std::string* origin = element.Find("origin");
    const auto [x, y] =
        origin && *origin == "center" ? std::array{width / 2, height / 2} : ReadNumbers<2>(element, "origin", {});
    // The pivot is given in the drawing's own units, and the default is the sprite's middle. With
    // width 100, origin 20 and scale 2 it is (50 - 20) / 2 = 15, which PivotX below turns back
    // into 20 + 15 * 2 = 50 pixels.
    const auto [pivotX, pivotY] = ReadNumbers<2>(element, "pivot", {(width / 2 - x) / scale, (height / 2 - y) / scale});

    // The sprite becomes a plain group, since its own tag means nothing in SVG.
    Element drawing{"g", {}, element.Attributes, element.Children, element.Where};
    std::erase_if(drawing.Attributes,
                  [](const auto& pair) { return std::ranges::count(kSpriteAttributes, pair.first); });
    // Without a fixed aspect ratio the drawing fills whatever area it is given, even one of other
    // proportions.
    std::string svg = fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" )svg"
                                  R"svg(preserveAspectRatio="none"><defs>{}</defs>)svg"
                                  R"svg(<g transform="translate({} {}) scale({})">)svg",
                                  width, height, library.MarkupFor(drawing), x, y, scale);
    AppendMarkup(svg, drawing);

    SpriteSource sprite{.Name = element.Require("name"),
                        .Where = element.Where,
                        .Width = static_cast<int>(width),
                        .Height = static_cast<int>(height),
                        .PivotX = x + pivotX * scale,
                        .PivotY = y + pivotY * scale,
                        .Slice = ReadNumbers<4>(element, "slice", {}),
                        .FinestDensity = ReadNumbers<1>(element, "density", {1})[0],
                        .Svg = svg + "</g></svg>"};
    Validate(sprite);
    return sprite;
}

// A misspelt macro would otherwise draw nothing and say nothing.
void RefuseUnknownElement(const Element& element) {
    static const std::vector<std::string> kKnown =
        SplitWords("sprite circle clipPath defs desc ellipse filter g line linearGradient marker mask path pattern "
                   "polygon polyline radialGradient rect stop style svg symbol text title tspan use");
    const std::string& name = element.Name;
    // Filter steps are known by their form, "fe" and then a capital, as in feBlend; a word such as
    // "fence" does not pass.
    const bool isFilterStep = name.size() > 2 && name.starts_with("fe") && name[2] <= 'Z';
    if (!name.empty() && !isFilterStep && !std::ranges::count(kKnown, name))
        throw ArtError(element.Where, fmt::format("<{}> is neither SVG nor a macro", name));
}

} // namespace

std::vector<SpriteSource> ReadSheet(const std::filesystem::path& sheet, const std::filesystem::path& artFolder) {
    const std::vector<Element> elements = ExpandSheet(sheet, artFolder);
    Library library;
    for (const Element& element : elements) {
        // Checks the whole tree, sprites included, before any of them is read.
        VisitTree(element, RefuseUnknownElement);
        if (element.Name != "sprite")
            library.Add(element);
    }
    // A second pass, so that a sprite may use a definition that comes after it. Sprites are not in
    // the library, so one cannot use an id from inside another.
    std::vector<SpriteSource> sprites;
    for (const Element& element : elements)
        if (element.Name == "sprite")
            sprites.push_back(ReadSprite(element, library));
    return sprites;
}

} // namespace wf::bake
