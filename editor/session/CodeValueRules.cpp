/*
 * Judges the texts and sizes that become literals and bit fields in the generated code, and
 * answers each with a refusal text, empty when it passes. CodeNumberRefusal strips the sign with
 * WithoutSign, lets FormOf tell hexadecimal, integer or floating text apart, and checks each form
 * by its own rule. CodeNumberValue converts only text that CodeNumberRefusal accepts, and
 * ScaledLimitsRefusal uses both to require that a scaled type's minimum lies below its maximum.
 * CodeTypeBytes maps a type keyword to its byte width, which BitSizeRefusal uses as the upper
 * bound of a bit size.
 */
#include "CodeValueRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

// IsScaledType looks here, and the name rules use it to decide whether a field also declares min_
// and max_ members.
constexpr std::string_view kScaledTypes[] = {
    "scaled8_t", "scaled16_t", "scaled32_t", "scaled64_t", "u_scaled8_t", "u_scaled16_t", "u_scaled32_t",
    "u_scaled64_t"};

// The types a bit field can have: integers and enumerations.
constexpr std::string_view kBitFieldTypes[] = {
    "int8_t", "int16_t", "int32_t", "int64_t", "u_int8_t", "u_int16_t", "u_int32_t", "u_int64_t", "char_t",
    "wchar_t", "enum8_t", "enum16_t", "enum32_t", "enum64_t", "ip_t", "port_t", "domain_t", "pksize_t", "second_t",
    "psecond_t", "packed_node_addr_t", "packed_client_addr_t", "packed_server_addr_t"};

struct TypeBytes {
    int bytes;
    std::initializer_list<std::string_view> types;
};
// The width in bytes of each type keyword; a keyword in no row gets 0 from CodeTypeBytes.
const TypeBytes kTypeBytes[] = {
    {1, {"int8_t", "u_int8_t", "char_t", "enum8_t", "scaled8_t", "u_scaled8_t"}},
    {2, {"int16_t", "u_int16_t", "wchar_t", "enum16_t", "scaled16_t", "u_scaled16_t", "port_t", "domain_t"}},
    {4,
     {"int32_t", "u_int32_t", "enum32_t", "scaled32_t", "u_scaled32_t", "ieee754_32_t", "ip_t", "pksize_t",
      "second_t"}},
    {8,
     {"int64_t", "u_int64_t", "enum64_t", "scaled64_t", "u_scaled64_t", "ieee754_64_t", "psecond_t",
      "packed_node_addr_t", "packed_client_addr_t", "packed_server_addr_t"}},
    {16, {"ieee754_80_t"}},
};

// The integer types of C++ hold decimal literals up to this; a larger one has no type (or becomes unsigned).
constexpr std::string_view kDecimalIntegerLimit = "9223372036854775807";

const std::string kNotANumber = "최소값과 최대값은 숫자(예: -180.0, 1.5e3, 0x10)여야 합니다.";

template <typename Names>
bool Holds(const Names& names, std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Counts the characters from `from` on that pass `accepts`, stopping at the first that fails; it
// is 0 when `from` is already at the end.
std::size_t CountWhile(std::string_view text, std::size_t from, bool (*accepts)(char)) {
    std::size_t end = from;
    while (end < text.size() && accepts(text[end])) ++end;
    return end - from;
}

// The text without its sign, with what kind of number it is written as; nothing for a text C++ writes as no
// number.
enum class NumberForm { hexadecimal, integer, floating };
// For example, "1.5e3" gives whole 1, a point, fraction 1 and one exponent digit, so it is
// floating. "1e" and "." give nothing, and "0x" falls through to the decimal path, where its x is
// left over.
std::optional<NumberForm> FormOf(std::string_view unsignedText) {
    const std::string_view t = unsignedText;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        // Every character after 0x must be a hexadecimal digit, so "0x1g" gives nothing.
        return CountWhile(t, 2, IsHexDigit) == t.size() - 2 ? std::optional(NumberForm::hexadecimal) : std::nullopt;
    }
    std::size_t at = 0;
    const std::size_t whole = CountWhile(t, at, IsDigit);
    at += whole;
    bool point = false;
    std::size_t fraction = 0;
    if (at < t.size() && t[at] == '.') {
        point = true;
        fraction = CountWhile(t, ++at, IsDigit);
        at += fraction;
    }
    // A point with no digit on either side, or empty text, is no number; "5." and ".5" both pass.
    if (whole == 0 && fraction == 0) return std::nullopt;
    bool exponent = false;
    if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
        exponent = true;
        ++at;
        if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
        const std::size_t digits = CountWhile(t, at, IsDigit);
        if (digits == 0) return std::nullopt;
        at += digits;
    }
    if (at != t.size()) return std::nullopt;
    return point || exponent ? NumberForm::floating : NumberForm::integer;
}

std::string_view WithoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return text;
}

// The value of the hexadecimal digits after "0x", when they fit 64 bits.
std::optional<std::uint64_t> HexValue(std::string_view unsignedText) {
    // Leading zeros are dropped first, so only significant digits count against the 16 that 64
    // bits hold. Digits that are all zeros leave the value at 0 without calling from_chars.
    std::string_view digits = unsignedText.substr(2);
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 16) return std::nullopt;
    std::uint64_t value = 0;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

}  // namespace

bool IsScaledType(const std::string& type) { return Holds(kScaledTypes, type); }

std::string CodeNumberRefusal(const std::string& text) {
    const std::string_view unsignedText = WithoutSign(text);
    const std::optional<NumberForm> form = FormOf(unsignedText);
    if (!form) return kNotANumber;
    // The sign is read from the full text, because unsignedText has already lost it.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string tooLarge = text + " 는 C++의 정수 상수로 쓸 수 있는 범위를 넘습니다. 지수로 쓰세요(예: 1e20).";
    if (*form == NumberForm::hexadecimal) {
        const std::optional<std::uint64_t> value = HexValue(unsignedText);
        if (!value) return tooLarge;
        // A literal that int does not hold but unsigned int does (and beyond long long, unsigned long long) is
        // unsigned: its minus gives a positive number.
        if (negative && ((*value >= 0x80000000ULL && *value <= 0xFFFFFFFFULL) || *value >= 0x8000000000000000ULL)) {
            return text + " 는 C++에서 부호 없는 정수라서 - 를 붙여도 음수가 되지 않습니다.";
        }
        return {};
    }
    if (*form == NumberForm::integer) {
        // "0" alone passes, but "07" is refused.
        if (unsignedText.size() > 1 && unsignedText.front() == '0') {
            return text + " 는 C++에서 8진수가 되므로 앞에 0 을 붙이지 말고 쓰세요.";
        }
        // With leading zeros refused above, texts of the same length compare as strings the way
        // their numbers do. For example, "9223372036854775808" has 19 digits and is greater, so it
        // is too large; any longer text is too large.
        if (unsignedText.size() > kDecimalIntegerLimit.size() ||
            (unsignedText.size() == kDecimalIntegerLimit.size() && unsignedText > kDecimalIntegerLimit)) {
            return tooLarge;
        }
        return {};
    }
    double value = 0;
    // Out of range covers a value beyond double, such as 1e400.
    const auto [end, error] = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value);
    if (error == std::errc::result_out_of_range) return text + " 는 double로 나타낼 수 있는 범위를 벗어납니다.";
    if (error != std::errc() || end != unsignedText.data() + unsignedText.size()) return kNotANumber;
    return {};
}

std::optional<double> CodeNumberValue(const std::string& text) {
    // Because only accepted text gets past here, the dereference of HexValue and the from_chars
    // below always have valid input. Integer text is read as a double too.
    if (!CodeNumberRefusal(text).empty()) return std::nullopt;
    const std::string_view unsignedText = WithoutSign(text);
    const double sign = !text.empty() && text.front() == '-' ? -1.0 : 1.0;
    // The hexadecimal value goes through uint64 and then double, with the sign applied afterwards,
    // so "-0x10" gives -16.
    if (FormOf(unsignedText) == NumberForm::hexadecimal) return sign * static_cast<double>(*HexValue(unsignedText));
    double value = 0;
    std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value);
    return sign * value;
}

std::string ScaledLimitsRefusal(const std::string& type, const std::string& min, const std::string& max,
                                const std::string& standingType, const std::string& standingMin,
                                const std::string& standingMax) {
    if (!IsScaledType(type)) return {};
    // Limits and a type that have not changed are accepted without being judged again.
    if (!standingType.empty() && type == standingType && min == standingMin && max == standingMax) return {};
    for (const std::string* limit : {&min, &max}) {
        const std::string refusal = CodeNumberRefusal(*limit);
        if (!refusal.empty()) return refusal;
    }
    // Both limits passed CodeNumberRefusal just above, so both values exist. Equal limits are
    // refused, such as "1" and "1.0".
    if (!(*CodeNumberValue(min) < *CodeNumberValue(max))) return "최소값은 최대값보다 작아야 합니다.";
    return {};
}

int CodeTypeBytes(const std::string& type) {
    for (const TypeBytes& width : kTypeBytes) {
        if (Holds(width.types, type)) return width.bytes;
    }
    return 0;
}

std::string BitSizeRefusal(int bits, const std::string& type, const std::string& baseType) {
    // A bit size of zero or less means no bit field, so it passes.
    if (bits <= 0) return {};
    if (!Holds(kBitFieldTypes, baseType)) {
        // For an alias, the text names its base type, as in "alias (ieee754_32_t)".
        return "비트 크기는 정수와 열거형 타입에만 쓸 수 있습니다: " +
               (type == "alias" ? "alias (" + baseType + ")" : type);
    }
    // For example, u_int16_t has 2 bytes, so the limit is 16 bits and a size of 17 is refused.
    const int width = 8 * CodeTypeBytes(baseType);
    if (bits > width) return baseType + "의 비트 크기는 " + std::to_string(width) + "까지입니다.";
    return {};
}
