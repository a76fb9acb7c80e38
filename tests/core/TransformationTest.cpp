// What a, b and c did to y = x^(2/3): the formula with the numbers put in, the sentence that
// says it in Czech, and the matching points.
#include "Transformation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The formula shows b with its sign turned, so -2 gives "x + 2", and drops a factor of 1 and zero
// shifts. The sentence names the stretch first, then the flip for a negative a, then the shifts,
// with "a" before the last part. Entries may be written as "$FF" for 255 or " +2.5E1" for 25. The
// long b has 19 significant digits, more than a double carries, and must come out whole except for
// its trailing zero.
TEST(Transformation, TheFormulaAndTheSentenceOfEachKindOfCurve) {
    const struct {
        EntryTexts texts;
        const char* formula;
        const char* sentence; // after the formula
    } cases[] = {
        {{"2", "-2", "-2", "25"},
         "y = 2·(x + 2)^(2/3) − 2",
         " vznikne z y = x^(2/3) protažením 2× ve směru osy y a posunutím o 2 doleva a o 2 dolů."},
        {{"1", "0.5", "0", "25"},
         "y = (x − 0,5)^(2/3)",
         " vznikne z y = x^(2/3) posunutím o 0,5 doprava."},
        {{"-1", "0", "3", "25"},
         "y = −x^(2/3) + 3",
         " vznikne z y = x^(2/3) překlopením podle osy x a posunutím o 3 nahoru."},
        {{"-1", "4", "0", "25"},
         "y = −(x − 4)^(2/3)",
         " vznikne z y = x^(2/3) překlopením podle osy x a posunutím o 4 doprava."},
        {{"-3", "1e-3", "-1", "25"},
         "y = −3·(x − 0,001)^(2/3) − 1",
         " vznikne z y = x^(2/3) protažením 3× ve směru osy y, překlopením podle osy x a "
         "posunutím o 0,001 doprava a o 1 dolů."},
        {{"3", "0", "0", "25"},
         "y = 3·x^(2/3)",
         " vznikne z y = x^(2/3) protažením 3× ve směru osy y."},
        {{"$A", " +2.5E1", "$FF", "25"},
         "y = 10·(x − 25)^(2/3) + 255",
         " vznikne z y = x^(2/3) protažením 10× ve směru osy y a posunutím o 25 doprava a o 255 "
         "nahoru."},
        {{"1", "-0.12345678901234567890", "0", "25"},
         "y = (x + 0,1234567890123456789)^(2/3)",
         " vznikne z y = x^(2/3) posunutím o 0,1234567890123456789 doleva."},
        {{"1", "1.5e30", "0", "25"},
         "y = (x − 1,5·10^30)^(2/3)",
         " vznikne z y = x^(2/3) posunutím o 1,5·10^30 doprava."},
        // a = 0: a horizontal half-line from the vertex.
        {{"0", "-2", "-2", "25"},
         "y = −2",
         " je vodorovná polopřímka z bodu [−2; −2]: vznikne z y = x^(2/3) stlačením na osu x a "
         "posunutím o 2 doleva a o 2 dolů."},
        {{"0", "0", "0", "25"},
         "y = 0",
         " je vodorovná polopřímka z bodu [0; 0]: vznikne z y = x^(2/3) stlačením na osu x."},
        // Nothing moved: the parent itself; "-0" is no shift.
        {{"1", "-0", "0", "25"},
         "y = x^(2/3)",
         " je sama základní křivka: nic ji neposouvá ani neroztahuje."},
    };
    for (const auto& c : cases) {
        const auto transformation = TransformationOf(c.texts);
        // Ends the test at entries that did not read, because the lines below dereference the
        // result.
        ASSERT_TRUE(transformation) << c.formula;
        EXPECT_EQ(transformation->formula, c.formula);
        EXPECT_EQ(transformation->sentence, std::string(c.formula) + c.sentence);
    }
    // Entries that do not read give none; the scale does not matter.
    for (const EntryTexts& texts : {EntryTexts{"x", "0", "0", "25"},
                                    {"1", "0,5", "0", "25"},
                                    {"1", "0", "1.5", "25"},
                                    {"1", "1e5000", "0", "25"}}) {
        // In turn: a is not a number; b has a decimal comma, which the output uses but the entries
        // do not accept; c has a fraction, though b may have one; and the exponent of b is far too
        // large.
        EXPECT_FALSE(TransformationOf(texts)) << texts.a << " " << texts.b << " " << texts.c;
    }
    // A scale of 0 leaves nothing to plot, yet the formula depends only on a, b and c.
    EXPECT_TRUE(TransformationOf({"1", "0", "0", "0"}));
}

// The dot becomes a separate word, "krát", while the multiplication sign joins its number as
// "2krát". The exponent is replaced both after a bracket and after a bare x; the minus sign and
// the brackets stay.
TEST(Transformation, ScreenReadersHearTheExponentInWords) {
    EXPECT_EQ(Spoken("y = 2·(x + 2)^(2/3) − 2 vznikne z y = x^(2/3) protažením 2× ve směru"),
              "y = 2 krát (x + 2) na dvě třetiny − 2 vznikne z y = x na dvě třetiny protažením "
              "2krát ve směru");
}

// Each of the parent's whole points goes to [b + x; a·y + c].
TEST(Transformation, TheParentsPointsAndTheirImages) {
    const auto points = MatchingPoints(2, -2, -2);
    ASSERT_EQ(points.size(), 4u);
    // Each row holds x, y and then the image of that point. The x values are cubes, so y = x^(2/3)
    // is whole: 8 gives 4, and its image is [−2 + 8; 2·4 − 2] = [6; 6]. Such small whole numbers
    // are exact in a double, which lets the test compare without a tolerance.
    const double expected[4][4] = {{0, 0, -2, -2}, {1, 1, -1, 0}, {8, 4, 6, 6}, {27, 9, 25, 16}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].x, expected[i][0]);
        EXPECT_EQ(points[i].y, expected[i][1]);
        EXPECT_EQ(points[i].imageX, expected[i][2]);
        EXPECT_EQ(points[i].imageY, expected[i][3]);
    }
}

} // namespace
