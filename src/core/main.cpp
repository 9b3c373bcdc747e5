/*
 * Holds the managers in one list, in the order in which they were added, each with a function that
 * empties its typed slot in Main. Initialize and Clear walk the list once per kind, and Shutdown
 * takes it apart from the back.
 */
#include "core/main.h"

#include "engine/scene/world.h"

#include <stdexcept>

namespace wf {
namespace {

struct Entry {
    std::unique_ptr<Manager> manager;
    void (*forget)();
};

/// Never destroyed: only Shutdown knows in which order the managers can go.
std::vector<Entry>& Entries() {
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

// The cast skips managers of the other kind. The operation's result is dropped, so a false from
// Initialize does not stop the pass. No manager may be added during a pass: push_back could
// invalidate the loop's iterators.
template <class Kind, class Operation>
void ForEach(Operation operation) {
    for (const Entry& entry : Entries()) {
        if (auto* manager = dynamic_cast<Kind*>(entry.manager.get()))
            (manager->*operation)();
    }
}

} // namespace

void Main::Initialize() {
    ForEach<CoreManager>(&Manager::Initialize);
    ForEach<ContentManager>(&Manager::Initialize);
}

void Main::Clear() {
    ForEach<CoreManager>(&Manager::Clear);
    ForEach<ContentManager>(&Manager::Clear);
}

void Main::EnqueueAllAnnoying() {
    ForEach<ContentManager>(&ContentManager::EnqueueAnnoying);
}

Node& Main::Instance() {
    static Handle<Node> node;
    // Created on first use, and again whenever the handle tests empty.
    if (!node)
        node = &Node::Create("@Main", &World::Persistent());
    return *node;
}

void Main::Shutdown() {
    for (std::vector<Entry>& entries = Entries(); !entries.empty(); entries.pop_back()) {
        // The slot is emptied only after the destructor has run, so the destructor can still reach
        // its own manager and those added earlier through Main.
        entries.back().manager.reset();
        entries.back().forget();
    }
}

void Main::ThrowMissingManager() {
    throw std::logic_error("[Main] A manager was asked for that has not been added");
}

void Main::Adopt(std::unique_ptr<Manager> manager, void (*forget)()) {
    Entries().push_back({std::move(manager), forget});
}

const Object* Main::RoutineOwner() {
    return &Instance();
}

} // namespace wf
