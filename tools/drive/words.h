// Reads a command's arguments, and refuses the command when they are not what it takes.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/json_fwd.h"
#include "engine/base/math.h"

#include <fmt/core.h>

#include <stdexcept>

namespace wf {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

/// Commands spell an enumerator without its capital.
template <NamedEnum E>
std::optional<E> ParseLowerCase(std::string_view text) {
    std::string name(text);
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return ParseEnum<E>(name);
}

/// `what` names an argument in the refusal.
class Words {
public:
    explicit Words(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Word(std::string_view what);
    double Number(std::string_view what);
    /// "X Y"
    Vec2 Pixel();
    /// "X,Y"
    Vec2 BoardPoint();
    /// All that is left, blanks and all.
    std::string_view Rest(std::string_view what);
    Json RestAsJson();
    /// Refuses whatever is left.
    void End() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

} // namespace wf
