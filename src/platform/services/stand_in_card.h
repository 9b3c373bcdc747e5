// A card that a stand-in draws over the whole game: an ad to watch, a question to answer. It is built from a template
// of assets/templates/platform, on a canvas of its own above every screen, and lives until it is closed or the world
// ends.
#pragma once

#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <string>
#include <string_view>

namespace wf {

class Node;

class StandInCard {
public:
    StandInCard() = default;
    StandInCard(const StandInCard&) = delete;
    StandInCard& operator=(const StandInCard&) = delete;

    /// Closes the card that was open.
    void Open(std::string_view templateName);
    void Close();
    bool IsOpen() const;

    /// Does nothing for a child that the template lacks.
    void SetText(std::string_view child, std::string_view text) const;
    void SetShown(std::string_view child, bool isShown) const;
    void OnClick(std::string_view button, Action action) const;

    /// The table text of a key, with "{0}" filled in.
    static std::string Text(std::string_view key, std::string_view value = {});

private:
    Node* Child(std::string_view name) const;

    Handle<Node> _node;
};

} // namespace wf
