/*
 * Checks and converts values on their way into a field, and gives access to the halves of a map's
 * entry. Convert first looks for a whole number in the value, and then lets the field's type
 * decide what to accept.
 */
#include "save/format/field.h"

#include "save/format/member_list.h"

#include <cfloat>
#include <cmath>

namespace wf {
namespace {

using nrbf::Primitive;

// Tells whether the number can be stored in the type: 255 fits a Byte, 256 and -1 do not. A
// DateTime must also be a valid binary form, and types not listed here, other than Int64, take
// nothing.
bool Fits(std::int64_t value, Primitive type) {
    switch (type) {
    case Primitive::Byte:
        return std::in_range<std::uint8_t>(value);
    case Primitive::UInt16:
        return std::in_range<std::uint16_t>(value);
    case Primitive::Int32:
        return std::in_range<std::int32_t>(value);
    case Primitive::UInt32:
        return std::in_range<std::uint32_t>(value);
    case Primitive::DateTime:
        return DateTime::FromBinary(value).has_value();
    default:
        return type == Primitive::Int64;
    }
}

std::optional<std::int64_t> WholeNumberOf(const Scalar& value) {
    // This is 2^53, up to which a double holds every whole number exactly. So 3.0 gives 3, while
    // 3.5, 1e300 and NaN give nothing; NaN fails the first comparison.
    constexpr double kLargestExact = 1LL << DBL_MANT_DIG;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    const double* real = std::get_if<double>(&value);
    if (real && std::abs(*real) <= kLargestExact && std::trunc(*real) == *real)
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

} // namespace

Scalar ScalarField::Convert(const Scalar& value) const {
    const std::optional<std::int64_t> whole = WholeNumberOf(value);
    const double* real = std::get_if<double>(&value);
    switch (type) {
    case Primitive::Boolean:
        if (std::holds_alternative<bool>(value))
            return value;
        throw FormatError("True or false was expected.");
    case Primitive::String:
        // Null passes for a text, and for no other type.
        if (std::holds_alternative<std::string>(value) || std::holds_alternative<std::monostate>(value))
            return value;
        throw FormatError("A text was expected.");
    // A whole number becomes a double, 5 turning into 5.0. Infinity, NaN and values beyond a
    // float's range are refused.
    case Primitive::Single:
        if (whole)
            return static_cast<double>(*whole);
        if (real && std::abs(*real) <= FLT_MAX)
            return value;
        throw FormatError("A number was expected.");
    default:
        if (!whole)
            throw FormatError("A whole number was expected.");
        if (!Fits(*whole, type))
            throw FormatError(fmt::format("{} is out of range.", *whole));
        return *whole;
    }
}

// The pair must be an object with the key as its first member and the value as its second;
// std::get throws for another kind of field.
const ScalarField& KeyOf(const Field& pair) {
    return std::get<ScalarField>(std::get<ObjectField>(pair).members[0].field);
}

const Field& ValueOf(const Field& pair) {
    return std::get<ObjectField>(pair).members[1].field;
}

ObjectField FieldOfRecord(PrefData& record) {
    return MemberList::Of(record, record.Key());
}

bool IsReadOnly(const Field& field) {
    const auto* scalar = std::get_if<ScalarField>(&field);
    return scalar && !scalar->set;
}

} // namespace wf
