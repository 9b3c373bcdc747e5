/*
 * Finds variables through a chain of scopes and fills them into text. A placeholder that holds
 * just a name is replaced by the variable's text, whatever that is; anything else is worked out as
 * a formula, whose variables must spell numbers. The formula reader eats its text from the front,
 * one method for each level of precedence, and reports all failures at the place it was given.
 */
#include "bake/art/scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace wf::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kPrecision = 1000; // results are rounded to a thousandth of a pixel

// The dot belongs to words, so "1.5" is read in one piece; names may hold dots too.
bool IsWordCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.';
}

bool IsName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, IsWordCharacter);
}

// Evaluates arithmetic by recursive descent.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope, const Place& place)
        : _text(text), _rest(text), _scope(scope), _place(place) {}

    double Evaluate() {
        const double value = Sum();
        // Text left over, as in "2 3", is an error, and so is a division by zero, whose result is
        // not finite.
        if (!_rest.empty() || !std::isfinite(value))
            Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw ArtError(_place, fmt::format("cannot work out '{}'", _text)); }

    // Skips spaces even when the character is not there; the other methods rely on this and never
    // skip any themselves.
    bool Take(char c) {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        const bool found = _rest.starts_with(c);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Works from left to right, so 10-3-2 is 5.
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-'))
            return -Factor();
        if (Take('('))
            return SumUpTo(')');
        const std::string_view word(_rest.begin(), std::ranges::find_if_not(_rest, IsWordCharacter));
        if (word.empty())
            Fail();
        _rest.remove_prefix(word.size());
        // A bracket after a word makes it a function, so a variable may share its name with one.
        if (Take('('))
            return Call(word);
        // A variable's text must be a plain number here; a formula inside it is not worked out.
        return ParseNumber(IsName(word) ? _scope.Get(word, _place) : word, _place);
    }

    double SumUpTo(char end) {
        const double value = Sum();
        if (!Take(end))
            Fail();
        return value;
    }

    // The opening bracket is already taken. Angles are in degrees, and min and max take exactly
    // two values.
    double Call(std::string_view function) {
        if (function == "sin")
            return std::sin(SumUpTo(')') * kRadiansPerDegree);
        if (function == "cos")
            return std::cos(SumUpTo(')') * kRadiansPerDegree);
        if (function == "floor")
            return std::floor(SumUpTo(')'));
        if (function != "min" && function != "max")
            Fail();
        const double first = SumUpTo(',');
        const double second = SumUpTo(')');
        return function == "min" ? std::min(first, second) : std::max(first, second);
    }

    std::string_view _text;
    std::string_view _rest;
    const Scope& _scope;
    const Place& _place;
};

} // namespace

const std::string& Scope::Get(std::string_view name, const Place& place) const {
    // The innermost scope wins. Outer scopes are held by bare pointer, so they must outlive the
    // inner ones.
    for (const Scope* scope = this; scope; scope = scope->_outer)
        if (const auto found = scope->_variables.find(name); found != scope->_variables.end())
            return found->second;
    throw ArtError(place, fmt::format("no variable '{}'", name));
}

std::string Scope::Substitute(std::string_view text, const Place& place) const {
    std::string result;
    // Only the text not yet read is searched, so a placeholder inside a variable's value is left
    // as it is.
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw ArtError(place, "'${' is never closed");
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        if (IsName(inside)) {
            result += Get(inside, place);
        } else {
            // With w at 10, "${w/3}" gives 3.333.
            const double value = std::round(Formula(inside, *this, place).Evaluate() * kPrecision) / kPrecision;
            result += fmt::format("{}", value == 0 ? 0.0 : value); // never "-0"
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double ParseNumber(std::string_view text, const Place& place) {
    double value = 0;
    // Takes no leading space or plus sign and does not depend on the locale. Anything after the
    // number, as in "12px", is an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw ArtError(place, fmt::format("'{}' is not a number", text));
    return value;
}

} // namespace wf::bake
