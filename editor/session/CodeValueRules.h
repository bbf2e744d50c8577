#pragma once

// The rules for values that the generated code writes as C++ expressions, without windows: scaled limits (written
// as double(<text>)) and bit sizes of fields. The dialogs ask before they send; the server
// (database/procedures/047-code-values.sql) refuses the same values with the same texts. A value is judged when a
// change sets it or the type that gives it its meaning: one that stands from before keeps working.

#include <optional>
#include <string>

// Whether the type keyword is one of the scaled types, whose items and fields carry limits.
bool IsScaledType(const std::string& type);

// Empty when C++ makes of double(<text>) the number the text says; otherwise the refusal to show. Numbers are
// written as C++ writes them: decimal digits with a point or an exponent, decimal integers, or 0x and hexadecimal
// digits, each with a sign. Refused: an integer with a leading zero (C++ reads it as octal), an integer that no
// integer literal holds, a negative hexadecimal number that C++ holds unsigned, a number beyond a double's range
// or one that a double holds only as 0.
std::string CodeNumberRefusal(const std::string& text);
// The double that C++ makes of double(<text>), for a text without a refusal.
std::optional<double> CodeNumberValue(const std::string& text);

// The limits of a scaled type: both numbers, the minimum below the maximum. Empty for a type that is not scaled,
// and when the type and both limits are those that stand (`standing*`: the item or field before the change;
// an empty type for a new one).
std::string ScaledLimitsRefusal(const std::string& type, const std::string& min, const std::string& max,
                                const std::string& standingType = {}, const std::string& standingMin = {},
                                const std::string& standingMax = {});

// The bytes of one value of a type keyword; 0 for a type whose size is not known here (alias, struct).
int CodeTypeBytes(const std::string& type);

// A bit size on a field of type `type` that stands for `baseType` (for an alias, the type at the end of its
// chain of aliases; else the type itself): an integer or an enumeration, at most its width. Empty for no bit
// size (0 or less).
std::string BitSizeRefusal(int bits, const std::string& type, const std::string& baseType);
