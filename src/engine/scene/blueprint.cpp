/*
 * Loads template files and works each template out into a tree of Blueprints. Loading only files
 * the raw XML elements by name, styles apart from templates. The first Find of a template resolves
 * it through Resolve and Apply, which call each other down the tree, and keeps the result for
 * later calls. Later layers win over earlier ones: what a used template holds, then styles, then
 * children and edits, then the element's own attributes. Problems are logged with their place, and
 * the rest of the template is still built.
 */
#include "engine/scene/blueprint.h"

#include "engine/base/asset_files.h"
#include "engine/base/log.h"
#include "engine/base/string_map.h"

#include <pugixml.hpp>

#include <list>

namespace wf {
namespace {

/// Deeper than this, a style or template must be including itself.
constexpr int kMaxDepth = 48;

struct File {
    std::string name;
    std::vector<size_t> lineStarts{0};
    pugi::xml_document document;

    std::string Where(size_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
    }
};

// A light handle on a node of the file's document. It is valid only as long as that File stays
// where it is.
struct Element {
    const File* file;
    pugi::xml_node xml;

    std::string_view Tag() const { return xml.name(); }
    std::string_view Attribute(const char* name) const { return xml.attribute(name).value(); }
    std::string Where() const { return file->Where(xml.offset_debug()); }
    void Complain(std::string_view what, std::string_view name) const {
        Log::Error("[Templates] {}: {} \"{}\"", Where(), what, name);
    }
    // An explicit name comes first, then the template's name for a Use, then the tag, so that a
    // bare Label element can be found as "Label".
    std::string_view Name() const {
        return xml.attribute("name") ? Attribute("name") : Tag() == "Use" ? Attribute("template") : Tag();
    }
};

/// The first descendant, depth first, that matches.
template <class Matches>
Blueprint* FindBelow(Blueprint& blueprint, Matches matches) {
    for (Blueprint& child : blueprint.children) {
        if (Blueprint* found = matches(child) ? &child : FindBelow(child, matches))
            return found;
    }
    return nullptr;
}

/// "Popup.btnClose" is one search after another.
Blueprint* FindNamed(Blueprint& blueprint, std::string_view path) {
    const size_t dot = path.find('.');
    Blueprint* first = FindBelow(blueprint, [&](const Blueprint& b) { return b.name == path.substr(0, dot); });
    // Only the first match for the leading name is searched. If that one lacks the rest of the
    // path, the answer is null, even if a later namesake has it.
    return first && dot != path.npos ? FindNamed(*first, path.substr(dot + 1)) : first;
}

class Library {
public:
    // Runs on the first use of the library, so the asset files are in before anything that
    // Blueprints::Load adds.
    Library() {
        for (const std::string& path : ListAssetFiles("templates", ".xml"))
            Load(ReadAssetFile(path).value_or(""), path.substr(AssetFolder().size() + 1));
    }

    void Load(const std::string& xml, std::string fileName) {
        // The elements stored below point to this File, so it is put in the list, which never
        // moves its items, before anything refers to it.
        File& file = _files.emplace_back();
        file.name = std::move(fileName);
        // The line starts have to be known before parsing, since a parse error is reported by line
        // too.
        for (size_t at = 0; (at = xml.find('\n', at)) != xml.npos;)
            file.lineStarts.push_back(++at);
        if (const pugi::xml_parse_result result = file.document.load_buffer(xml.data(), xml.size()); !result)
            return Log::Error("[Templates] {}: {}", file.Where(result.offset), result.description());
        for (const pugi::xml_node child : file.document.document_element()) {
            const Element element{&file, child};
            // The first definition of a name stays and a later one is only reported. A style and a
            // template may share a name, as they are in separate maps.
            if (!(element.Tag() == "Style" ? _styles : _templates).emplace(element.Name(), element).second)
                element.Complain("a second definition of", element.Name());
        }
    }

    const StringMap<Element>& Templates() const { return _templates; }

    const Blueprint* Find(std::string_view name, int depth = 0) {
        if (const auto known = _blueprints.find(name); known != _blueprints.end())
            return &known->second;
        const auto element = _templates.find(name);
        if (element == _templates.end())
            return nullptr;
        // The result is stored only once Resolve is done. A template that uses itself therefore
        // does not find itself here, and goes deeper until kMaxDepth stops it.
        return &_blueprints.emplace(name, Resolve(element->second, depth)).first->second;
    }

private:
    Blueprint Resolve(const Element& element, int depth) {
        Blueprint blueprint;
        if (depth > kMaxDepth) {
            element.Complain("endless nesting in", element.Name());
            return blueprint;
        }
        if (element.Tag() == "Use") {
            if (const Blueprint* used = Find(element.Attribute("template"), depth + 1))
                blueprint = *used;
            else
                element.Complain("no template", element.Attribute("template"));
        } else if (element.Tag() != "Node") {
            // Any other tag is itself the first component, while Node stands for a node without
            // one.
            blueprint.components.emplace_back(element.Tag());
        }
        blueprint.name = element.Name();
        blueprint.where = element.Where();
        Apply(element, blueprint, depth);
        return blueprint;
    }

    /// Lays an element's styles, children and attributes over what the blueprint holds already.
    void Apply(const Element& element, Blueprint& blueprint, int depth) {
        // Styles go first so that the element can override them. They may also add children, which
        // can move the existing ones in memory, so the slot is looked up only afterwards.
        ApplyStyles(element.Attribute("style"), element, blueprint, depth);
        Blueprint* slot = FindBelow(blueprint, [](const Blueprint& b) { return b.isSlot; });
        for (const pugi::xml_node xml : element.xml) {
            // Text made only of blanks does not get here, since pugixml drops it by default.
            const Element child{element.file, xml};
            if (xml.type() != pugi::node_element)
                element.Complain("stray text in", element.Name());
            else if (child.Tag() != "Edit")
                (slot ? *slot : blueprint).children.push_back(Resolve(child, depth + 1));
        }
        // A filled slot is closed, so that children given by a further use go to the next open
        // slot or to the top. A style leaves it open for the children of the element that uses the
        // style.
        if (slot && element.Tag() != "Style" && element.xml.first_child())
            slot->isSlot = false;
        // Edits wait until the element's own children are in place, so they can change those as
        // well as inherited ones.
        for (const pugi::xml_node xml : element.xml.children("Edit")) {
            const Element edit{element.file, xml};
            if (Blueprint* target = FindNamed(blueprint, edit.Name()))
                Apply(edit, *target, depth + 1);
            else
                edit.Complain("no child", edit.Name());
        }
        for (const pugi::xml_attribute attribute : element.xml.attributes()) {
            const std::string_view name = attribute.name();
            // These have done their work already. Setting "name" here would rename the target of
            // an Edit to the path that was used to find it.
            if (name != "name" && name != "style" && (name != "template" || element.Tag() != "Use"))
                Set(blueprint, name, attribute.value(), element, depth);
        }
    }

    void ApplyStyles(std::string_view names, const Element& user, Blueprint& blueprint, int depth) {
        for (const std::string_view name : SplitWords(names)) {
            const auto style = _styles.find(name);
            if (style == _styles.end() || depth > kMaxDepth)
                user.Complain(depth > kMaxDepth ? "endless nesting in" : "no style", name);
            else
                Apply(style->second, blueprint, depth + 1);
        }
    }

    void Set(Blueprint& blueprint, std::string_view name, std::string_view value, const Element& element, int depth) {
        // The last dot parts the path from the attribute: "Popup.btnClose.color" sets "color" on
        // what FindNamed returns for "Popup.btnClose".
        if (const size_t dot = name.rfind('.'); dot != name.npos) {
            if (Blueprint* target = FindNamed(blueprint, name.substr(0, dot)))
                Set(*target, name.substr(dot + 1), value, element, depth);
            else
                element.Complain("no child", name.substr(0, dot));
        } else if (name == "add") {
            for (const std::string_view component : SplitWords(value))
                blueprint.components.emplace_back(component);
        } else if (name == "style") {
            ApplyStyles(value, element, blueprint, depth);
        } else if (name == "name") {
            blueprint.name = value;
        } else if (name == "slot") {
            blueprint.isSlot = value == "true";
        } else {
            // The place recorded is that of the element that set the value, which may be a style
            // or an edit and not the node itself.
            blueprint.attributes.Set(name, value, element.Where());
        }
    }

    std::list<File> _files;
    StringMap<Element> _templates;
    StringMap<Element> _styles;
    StringMap<Blueprint> _blueprints;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

} // namespace

void Blueprints::Load(std::string xml, std::string fileName) {
    TheLibrary().Load(xml, std::move(fileName));
}

bool Blueprints::Exists(std::string_view name) {
    // Looks at the raw definitions only, so asking does not resolve the template.
    return TheLibrary().Templates().contains(name);
}

const Blueprint* Blueprints::Find(std::string_view name) {
    return TheLibrary().Find(name);
}

std::vector<std::string> Blueprints::Names() {
    std::vector<std::string> names;
    for (const auto& [name, element] : TheLibrary().Templates())
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

} // namespace wf
