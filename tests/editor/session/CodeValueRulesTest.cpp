#include <gtest/gtest.h>

#include <string>

#include "CodeValueRules.h"

// Scaled limits are written into the code as double(<text>): what C++ reads as the number written passes, with
// the value C++ gives it; what it reads as another number, or not at all, is refused with the reason.
TEST(CodeValueRules, ANumberPassesWhenCppReadsTheNumberWritten) {
    const struct {
        const char* text;
        double value;  // for a number that passes
        const char* refusalPart;
    } cases[] = {
        {"-180.0", -180.0, nullptr},
        {"1.5e3", 1500.0, nullptr},
        {"1e100", 1e100, nullptr},
        {".5", 0.5, nullptr},
        {"5.", 5.0, nullptr},
        {"+2", 2.0, nullptr},
        {"0", 0.0, nullptr},
        {"0.25", 0.25, nullptr},
        {"0x10", 16.0, nullptr},
        {"-0x7FFFFFFF", -2147483647.0, nullptr},
        {"-0x100000000", -4294967296.0, nullptr},
        {"9223372036854775807", 9223372036854775807.0, nullptr},
        {"1.7976931348623157e308", 1.7976931348623157e308, nullptr},
        {"4e-324", 4.9406564584124654e-324, nullptr},
        {"", 0, "숫자(예: -180.0, 1.5e3, 0x10)"},
        {"abc", 0, "숫자("},
        {"-1,5", 0, "숫자("},
        {"1e", 0, "숫자("},
        {"0x", 0, "숫자("},
        {"0x1.8p3", 0, "숫자("},
        {" 5", 0, "숫자("},
        {"1f", 0, "숫자("},
        {"010", 0, "8진수"},
        {"-08", 0, "8진수"},
        {"9223372036854775808", 0, "정수 상수로 쓸 수 있는 범위를 넘습니다"},
        {"0x10000000000000000", 0, "정수 상수로 쓸 수 있는 범위를 넘습니다"},
        {"-0x80000000", 0, "부호 없는 정수"},
        {"-0xFFFFFFFFFFFFFFFF", 0, "부호 없는 정수"},
        {"1e400", 0, "double로 나타낼 수 있는 범위"},
        {"-1.7976931348623159e308", 0, "double로 나타낼 수 있는 범위"},
        {"1e-400", 0, "double로 나타낼 수 있는 범위"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string refusal = CodeNumberRefusal(c.text);
        if (c.refusalPart == nullptr) {
            EXPECT_EQ(refusal, "");
            ASSERT_TRUE(CodeNumberValue(c.text).has_value());
            EXPECT_EQ(*CodeNumberValue(c.text), c.value);
        } else {
            EXPECT_NE(refusal.find(c.refusalPart), std::string::npos) << refusal;
            EXPECT_FALSE(CodeNumberValue(c.text).has_value());
        }
    }
}

TEST(CodeValueRules, ScaledLimitsAreNumbersTheMinimumBelowTheMaximum) {
    EXPECT_EQ(ScaledLimitsRefusal("scaled16_t", "0x10", "1e100"), "");
    EXPECT_EQ(ScaledLimitsRefusal("scaled16_t", "0x20", "0x10"), "최소값은 최대값보다 작아야 합니다.");
    EXPECT_EQ(ScaledLimitsRefusal("u_scaled8_t", "1", "1"), "최소값은 최대값보다 작아야 합니다.");
    EXPECT_EQ(ScaledLimitsRefusal("scaled8_t", "", ""), "최소값과 최대값은 숫자(예: -180.0, 1.5e3, 0x10)여야 합니다.");
    EXPECT_NE(ScaledLimitsRefusal("scaled8_t", "1", "010"), "");
    // Only a scaled type has limits; limits that stand are not judged again.
    EXPECT_EQ(ScaledLimitsRefusal("int32_t", "abc", ""), "");
    EXPECT_EQ(ScaledLimitsRefusal("scaled8_t", "10", "1", "scaled8_t", "10", "1"), "");
    EXPECT_NE(ScaledLimitsRefusal("scaled8_t", "10", "1", "int8_t", "10", "1"), "");
    EXPECT_NE(ScaledLimitsRefusal("scaled8_t", "10", "2", "scaled8_t", "10", "1"), "");
}

// A bit size stands on an integer or an enumeration, also through an alias, up to its width.
TEST(CodeValueRules, ABitSizeStandsOnWhatAFieldStandsFor) {
    EXPECT_EQ(BitSizeRefusal(0, "ieee754_32_t", "ieee754_32_t"), "");
    EXPECT_EQ(BitSizeRefusal(8, "u_int8_t", "u_int8_t"), "");
    EXPECT_EQ(BitSizeRefusal(4, "alias", "enum8_t"), "");
    EXPECT_EQ(BitSizeRefusal(64, "packed_node_addr_t", "packed_node_addr_t"), "");
    EXPECT_EQ(BitSizeRefusal(9, "u_int8_t", "u_int8_t"), "u_int8_t의 비트 크기는 8까지입니다.");
    EXPECT_EQ(BitSizeRefusal(9, "alias", "enum8_t"), "enum8_t의 비트 크기는 8까지입니다.");
    EXPECT_EQ(BitSizeRefusal(3, "ieee754_32_t", "ieee754_32_t"),
              "비트 크기는 정수와 열거형 타입에만 쓸 수 있습니다: ieee754_32_t");
    EXPECT_EQ(BitSizeRefusal(3, "alias", "struct"),
              "비트 크기는 정수와 열거형 타입에만 쓸 수 있습니다: alias (struct)");
    EXPECT_EQ(BitSizeRefusal(3, "scaled16_t", "scaled16_t"),
              "비트 크기는 정수와 열거형 타입에만 쓸 수 있습니다: scaled16_t");
}
