/*
 * Keeps the registered entries in one list: the first entry under a name stays, and later ones
 * with that name are dropped.
 */
#include "ui/screens/screens.h"

namespace wf {

void Screens::Add(Entry entry) {
    if (!Find(entry.name))
        _entries.push_back(std::move(entry));
}

const Screens::Entry* Screens::Find(std::string_view name) {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found != _entries.end() ? &*found : nullptr;
}

bool Screens::OpenSample(std::string_view name) {
    const Entry* entry = Find(name);
    UI_Screen* screen = entry ? entry->open() : nullptr;
    // A screen with neither a Set() nor a sample has no filler and opens as it is.
    if (screen && entry->fillWithSample)
        entry->fillWithSample(*screen);
    return screen != nullptr;
}

} // namespace wf
