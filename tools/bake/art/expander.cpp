/*
 * Walks a parsed sheet in document order and writes what is left, plain elements with their
 * variables filled in, to an output list. Macros, tables and the set of files already read belong
 * to the whole expansion, so a definition must come before its use and a later one replaces it.
 * Variables instead live in scopes chained along the call stack and end with the element that set
 * them. Content handed to a macro is expanded before the macro's body, and waits on a stack until
 * a slot asks for it.
 */
#include "bake/art/expander.h"

#include "bake/art/generators.h"
#include "bake/art/scope.h"
#include "bake/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace wf::bake {
namespace {

namespace fs = std::filesystem;
using Elements = std::vector<Element>;

// How many macro calls may be open at once before the nesting is taken for endless recursion.
constexpr int kDeepestMacro = 48;

// The words of a list, with "2..5" counted out.
std::vector<std::string> ListValues(const std::string& list, const Place& place) {
    std::vector<std::string> values;
    for (const std::string& word : SplitWords(list)) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            values.push_back(word);
            continue;
        }
        // Both ends count and are cut to whole numbers: "2..5" gives 2 3 4 5, while "5..2" gives
        // nothing.
        const int last = static_cast<int>(ParseNumber(word.substr(dots + 2), place));
        for (int i = static_cast<int>(ParseNumber(word.substr(0, dots), place)); i <= last; ++i)
            values.push_back(std::to_string(i));
    }
    return values;
}

// Compares as text, so "2" is in "1..3" but "2.0" is not.
bool Lists(const std::string& list, const std::string& value, const Place& place) {
    return std::ranges::count(ListValues(list, place), value) > 0;
}

class Expander {
public:
    explicit Expander(fs::path artFolder) : _artFolder(std::move(artFolder)) {}

    // Takes the children of the file's root, never the root itself. They start from an empty
    // scope, so an included file does not see the variables around the include.
    void ExpandFile(const fs::path& path, Elements& out) {
        // The path is noted before the file is read, so files that include each other come to an
        // end, and a second include adds nothing.
        if (!_included.insert(fs::weakly_canonical(path)).second)
            return;
        for (const Element& root : ParseMarkup(ReadFile(path), path.string()))
            ExpandAll(root.Children, Scope(), out);
    }

private:
    void ExpandAll(const Elements& elements, const Scope& scope, Elements& out) {
        for (const Element& element : elements)
            Expand(element, scope, out);
    }

    // The built-in names are tried before the macros, so a macro named "let" would never be
    // called. A macro's body is kept unexpanded and sees the variables of each call, whereas a
    // table's rows are worked out once, where it is defined. A slot outside any macro call is
    // treated like any other name.
    void Expand(const Element& element, const Scope& scope, Elements& out) {
        const std::string& name = element.Name;
        if (name == "macro")
            _macros[element.Require("name")] = std::make_shared<Element>(element);
        else if (name == "table")
            _tables[element.Require("name")] = Resolve(element, scope).Children;
        else if (name == "include")
            Include(element, out);
        else if (name == "generate")
            Generate(element, scope, out);
        else if (name == "each")
            element.Find("in") ? RepeatForRows(element, scope, out) : RepeatForValues(element, scope, out);
        else if (name == "let")
            Let(element, scope, out);
        else if (name == "if" || name == "unless")
            ExpandAll(Holds(element, scope) == (name == "if") ? element.Children : _nothing, scope, out);
        else if (name == "slot" && !_slots.empty())
            out.insert(out.end(), _slots.back().begin(), _slots.back().end());
        else if (const auto macro = _macros.find(name); macro != _macros.end())
            Call(macro->second, Resolve(element, scope), scope, out);
        else
            out.push_back(Resolve(element, scope));
    }

    // The element itself, with its variables filled in and its content expanded.
    Element Resolve(const Element& element, const Scope& scope) {
        Element resolved{element.Name, scope.Substitute(element.Text, element.Where), {}, {}, element.Where};
        for (const auto& [name, value] : element.Attributes)
            resolved.Attributes.emplace_back(name, scope.Substitute(value, element.Where));
        // Children see the same scope. For a macro call this happens before its own slot is
        // pushed, so a slot inside its content means that of the macro around the call.
        ExpandAll(element.Children, scope, resolved.Children);
        return resolved;
    }

    void Include(const Element& element, Elements& out) {
        // The path starts at the art folder, not at the folder of the including file, and is used
        // as written, without variables.
        const fs::path path = _artFolder / element.Require("href");
        if (!fs::is_regular_file(path))
            throw ArtError(element.Where, fmt::format("no file '{}'", path.string()));
        ExpandFile(path, out);
    }

    void Generate(const Element& element, const Scope& scope, Elements& out) {
        const std::string& name = element.Require("name");
        const Generator generator = FindGenerator(name);
        if (!generator)
            throw ArtError(element.Where, fmt::format("no generator '{}'", name));
        // The result is expanded in the caller's scope, so it may define tables or call macros.
        // Errors in it are placed in a file named after the generator.
        ExpandAll(ParseMarkup(generator(Resolve(element, scope)), fmt::format("<generated {}>", name)), scope, out);
    }

    // The rows of each table named, one table after the other.
    void RepeatForRows(const Element& each, const Scope& scope, Elements& out) {
        const std::string* only = each.Find("only");
        for (const std::string& name : SplitWords(scope.Substitute(each.Require("in"), each.Where))) {
            if (!_tables.contains(name))
                throw ArtError(each.Where, fmt::format("no table '{}'", name));
            const Elements rows = _tables[name]; // a copy, as the loop's body may define the table anew
            for (const Element& row : rows) {
                // The filter looks at a row's first attribute, whatever its name: only="a b" keeps
                // the rows whose first value is a or b. A row without attributes never passes it.
                if (only && (row.Attributes.empty() ||
                             !Lists(scope.Substitute(*only, each.Where), row.Attributes[0].second, each.Where)))
                    continue;
                Scope inner(&scope);
                for (const auto& [column, value] : row.Attributes)
                    inner.Set(column, value);
                ExpandAll(each.Children, inner, out);
            }
        }
    }

    void RepeatForValues(const Element& each, const Scope& scope, Elements& out) {
        // The one attribute gives both the variable's name and its values: i="1..3" expands the
        // body three times, with i as 1, 2 and 3.
        if (each.Attributes.size() != 1)
            throw ArtError(each.Where, "<each> takes a table or one variable");
        const auto& [name, list] = each.Attributes[0];
        for (const std::string& value : ListValues(scope.Substitute(list, each.Where), each.Where)) {
            Scope inner(&scope);
            inner.Set(name, value);
            ExpandAll(each.Children, inner, out);
        }
    }

    void Let(const Element& let, const Scope& scope, Elements& out) {
        Scope inner(&scope);
        // Each value is worked out in the inner scope, so it can use those before it: a="2"
        // b="${a*3}" makes b 6.
        for (const auto& [name, value] : let.Attributes)
            inner.Set(name, inner.Substitute(value, let.Where));
        ExpandAll(let.Children, inner, out);
    }

    // Each attribute names a variable and lists the values allowed: side="N S" holds if side is N
    // or S. Several attributes must all hold, and none at all counts as true. A variable that is
    // not set is an error, not a false.
    static bool Holds(const Element& test, const Scope& scope) {
        return std::ranges::all_of(test.Attributes, [&](const auto& attribute) {
            return Lists(scope.Substitute(attribute.second, test.Where), scope.Get(attribute.first, test.Where),
                         test.Where);
        });
    }

    // Holds a share in the macro, so its body stays alive even if the expansion defines that name
    // anew.
    void Call(std::shared_ptr<const Element> macro, Element call, const Scope& scope, Elements& out) {
        if (_slots.size() >= kDeepestMacro)
            throw ArtError(call.Where, fmt::format("<{}> calls itself without end", call.Name));
        Scope inner(&scope);
        for (const auto& [name, value] : call.Attributes)
            inner.Set(name, value);
        // Defaults come after the given values and in the order written, so each may use the
        // arguments and the defaults before it. The macro's own "name" is not a default.
        for (const auto& [name, fallback] : macro->Attributes)
            if (name != "name" && !call.Find(name))
                inner.Set(name, inner.Substitute(fallback, macro->Where));
        // The stack's size is also the call depth that the check above reads, so each push needs
        // its pop.
        _slots.push_back(std::move(call.Children));
        ExpandAll(macro->Children, inner, out);
        _slots.pop_back();
    }

    const fs::path _artFolder;
    const Elements _nothing;
    std::set<fs::path> _included;
    std::map<std::string, std::shared_ptr<const Element>> _macros;
    std::map<std::string, Elements> _tables;
    std::vector<Elements> _slots; // the content given to each macro that is being expanded
};

} // namespace

std::vector<Element> ExpandSheet(const fs::path& sheet, const fs::path& artFolder) {
    Expander expander(artFolder);
    Elements elements;
    // The palette goes first, so that the sheet can use its macros and tables and replace its
    // definitions.
    expander.ExpandFile(artFolder / kPaletteFile, elements);
    expander.ExpandFile(sheet, elements);
    return elements;
}

} // namespace wf::bake
