// Up, Down and the wheel in an entry field: the text stepped in its own form, in decimal
// arithmetic, within what the field accepts.
#include "EntryStep.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryStep, StepsEachFieldInItsOwnForm) {
    const struct {
        Field field;
        const char* text;
        bool up, large;
        const char* stepped; // null: malformed, left as it is
    } cases[] = {
        // a, c and the scale by 1, or 10 with Shift; decimal stays decimal.
        {Field::A, "2", true, false, "3"},
        {Field::C, "-2", false, true, "-12"},
        {Field::Scale, "  25", true, true, "35"},
        {Field::A, "+7", false, false, "6"},
        {Field::C, "-1", true, false, "0"},
        // The ends of the 32-bit range: a step past one stops there.
        {Field::A, "2147483647", true, false, "2147483647"},
        {Field::A, "2147483641", true, true, "2147483647"},
        {Field::C, "-2147483648", false, false, "-2147483648"},
        // $ hexadecimal stays hexadecimal, as many digits at least, in its case.
        {Field::A, "$1F", true, false, "$20"},
        {Field::A, "$0a", true, false, "$0b"},
        {Field::A, "$ff", true, false, "$100"},
        {Field::Scale, "$00000019", false, true, "$0000000F"},
        {Field::A, "$FFFFFFFF", true, false, "$00000000"}, // -1 up to 0
        {Field::A, "$7FFFFFFF", true, false, "$7FFFFFFF"},
        {Field::A, "$80000000", false, false, "$80000000"},
        // b by 0.1, or 1 with Shift, exactly.
        {Field::B, "-2", true, false, "-1.9"},
        {Field::B, "-1.9", true, false, "-1.8"},
        {Field::B, "-0.1", true, false, "0"},
        {Field::B, "0", false, false, "-0.1"},
        {Field::B, "0.05", false, false, "-0.05"},
        {Field::B, ".5", true, false, "0.6"},
        {Field::B, "2.50", true, false, "2.6"},
        {Field::B, "0.1", true, false, "0.2"}, // never 0.30000000000000004 on the way
        {Field::B, "-2", true, true, "-1"},
        {Field::B, "9.99", true, true, "10.99"},
        {Field::B, "123456789.123456789", false, false, "123456789.023456789"},
        // An exponent is kept, its mantissa stepped.
        {Field::B, "1e3", true, false, "1.0001e3"},
        {Field::B, "2.5E-1", true, false, "3.5E-1"},
        {Field::B, "-5e+00", true, true, "-4e+00"},
        {Field::B, "0e7", true, false, "0.1"},
        // Within the extended range and MaxStepDigits: otherwise the text stays.
        {Field::B, "1e30", true, true, "1.000000000000000000000000000001e30"},
        {Field::B, "1e100", true, false, "1e100"},
        {Field::B, "1e-300", true, false, "1e-300"},
        {Field::B, "1.1e4932", true, false, "1.1e4932"},
        // Malformed: left as it is, for its report.
        {Field::A, "2.5", true, false, nullptr},
        {Field::A, "", true, false, nullptr},
        {Field::A, "-$1F", true, false, nullptr},
        {Field::C, "2147483648", true, false, nullptr},
        {Field::B, "-2,5", true, false, nullptr},
        {Field::B, "1e", true, false, nullptr},
        {Field::B, "$10", true, false, nullptr},
    };
    for (const auto& test : cases) {
        const auto stepped = SteppedEntry(test.field, test.text, test.up, test.large);
        if (!test.stepped) {
            EXPECT_FALSE(stepped) << test.text << " gave " << stepped.value_or("");
        } else {
            EXPECT_EQ(stepped.value_or("(none)"), test.stepped)
                << test.text << (test.up ? " up" : " down") << (test.large ? " ×10" : "");
        }
    }
}

// Held down, a key steps on from each text it made: ten steps of 0.1 are exactly 1.
TEST(EntryStep, StepsAddUpExactly) {
    std::string b = "-2";
    for (int i = 0; i < 30; ++i) {
        b = SteppedEntry(Field::B, b, true, false).value();
    }
    EXPECT_EQ(b, "1");
    for (int i = 0; i < 30; ++i) {
        b = SteppedEntry(Field::B, b, false, false).value();
    }
    EXPECT_EQ(b, "-2");
}

} // namespace
