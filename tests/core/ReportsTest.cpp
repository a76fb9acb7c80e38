// What a user reads after "Kresli": the report of every malformed entry in every field, and the
// headline and explanation of every fault, word for word as the window, the page and the trace
// tool show them. The texts are written out here, not taken from the program's own tables, so
// that a changed, swapped or misplaced text fails.
#include "PlotDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = DrawOutcome::Kind;

constexpr char WholeForm[] = "\nZadejte celé číslo, například 2 nebo -3.";
constexpr char RealForm[] = "\nZadejte číslo s desetinnou tečkou (ne čárkou), případně s "
                            "exponentem, například -2, 0.5 nebo 1e3.";

// The problems a whole number's field reports, each after "V poli „F“ je „TEXT“: ".
constexpr struct {
    const char* text;
    const char* problem;
} WholeProblems[] = {
    {"2.5", "zde je třeba celé číslo, bez desetinné části."},
    {"2,5", "zde je třeba celé číslo, bez desetinné části."},
    {"2147483648", "číslo je mimo rozsah −2147483648 až 2147483647."},
    {"-2147483649", "číslo je mimo rozsah −2147483648 až 2147483647."},
    {"$123456789", "šestnáctkové číslo smí mít nejvýše osm platných číslic."},
    {"-$10", "šestnáctkové číslo ($) nemá znaménko."},
    {"$", "chybí číslice."},
    {"-", "chybí číslice."},
    {"2x", "to není celé číslo."},
    {"1e3", "to není celé číslo."},
};

// The same for b, a real number.
constexpr struct {
    const char* text;
    const char* problem;
} RealProblems[] = {
    {"1.2.3", "číslo smí mít jen jednu desetinnou tečku."},
    {"-2,5", "desetinným oddělovačem je tečka, ne čárka."},
    {"-", "chybí číslice."},
    {"1e", "chybí číslice."},
    {"1e+", "chybí číslice."},
    {"2x", "to není číslo."},
    {"$10", "to není číslo."},
};

// Four valid entries with `text` in `field`.
EntryTexts With(Field field, const std::string& text) {
    EntryTexts texts{"2", "-2", "-2", "25"};
    std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
    *fields[static_cast<std::size_t>(field)] = text;
    return texts;
}

class ReportsTest : public ::testing::Test {
  protected:
    ReportsTest() { document.Run(Command::Parabola); }
    // The outcome of "Kresli" on `texts`, which must be rejected in `field`.
    std::string Rejection(const EntryTexts& texts, Field field) {
        const DrawOutcome outcome = document.Draw(texts);
        EXPECT_EQ(outcome.kind, Kind::Rejected);
        EXPECT_EQ(outcome.field, field);
        return outcome.message;
    }
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
};

TEST_F(ReportsTest, EveryProblemOfAWholeNumberIsReportedInItsField) {
    const std::pair<Field, const char*> fields[] = {
        {Field::A, "a"}, {Field::C, "c"}, {Field::Scale, "Měřítko"}};
    for (const auto& [field, label] : fields) {
        for (const auto& c : WholeProblems) {
            EXPECT_EQ(Rejection(With(field, c.text), field), std::string("V poli „") + label +
                                                                 "“ je „" + c.text +
                                                                 "“: " + c.problem + WholeForm)
                << label << " " << c.text;
        }
        EXPECT_EQ(Rejection(With(field, ""), field),
                  std::string("Pole „") + label + "“ je prázdné." + WholeForm);
    }
}

TEST_F(ReportsTest, EveryProblemOfBIsReportedInItsOwnWords) {
    for (const auto& c : RealProblems) {
        EXPECT_EQ(Rejection(With(Field::B, c.text), Field::B),
                  std::string("V poli „b“ je „") + c.text + "“: " + c.problem + RealForm)
            << c.text;
    }
    EXPECT_EQ(Rejection(With(Field::B, ""), Field::B),
              std::string("Pole „b“ je prázdné.") + RealForm);
}

// Reports show at most 40 characters of a text, as the window counts them (in UTF-16 units, so
// that a character beyond the BMP counts two), cut after whole characters.
TEST_F(ReportsTest, ALongTextIsCutAfterFortyCharacters) {
    const std::string x39(39, 'x');
    const char* const beyondBmp = "\xF0\x9D\x91\xA5"; // U+1D465, two UTF-16 units
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {x39 + "x", x39 + "x"},
        {x39 + "xy", x39 + "x…"},
        {x39 + "č", x39 + "č"},
        {x39 + "čy", x39 + "č…"},
        {x39.substr(1) + beyondBmp, x39.substr(1) + beyondBmp},
        {x39 + beyondBmp, x39 + "…"},
        {x39.substr(1) + beyondBmp + "y", x39.substr(1) + beyondBmp + "…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rejection(With(Field::C, c.text), Field::C),
                  "V poli „c“ je „" + c.shown + "“: to není celé číslo." + WholeForm)
            << c.text;
    }
}

TEST_F(ReportsTest, EachFaultIsExplainedByItsCause) {
    const struct {
        EntryTexts texts;
        const char* message;
        const char* explanation;
    } cases[] = {
        {{"2", "-2", "-2", "0"},
         "Floating point division by zero.",
         "Měřítko je 0, takže sloupce obrazovky nelze převést na jednotky osy. Zadejte měřítko "
         "jako kladné celé číslo, například 25."},
        {{"2", "-2", "-2", "-25"},
         "Invalid floating point operation.",
         "Měřítko je záporné, takže sloupce vpravo od vrcholu leží na ose x vlevo od b, kde "
         "křivka není definována. Zadejte měřítko jako kladné celé číslo, například 25."},
        {{"2", "-9e7", "-2", "100"},
         "Invalid floating point operation.",
         "Vrchol křivky leží příliš daleko od os: jeho sloupec (b krát měřítko) je mimo rozsah "
         "32bitových celých čísel. Zadejte b blíže nule nebo menší měřítko."},
        {{"2", "1e5000", "-2", "25"},
         "Floating point overflow.",
         "Číslo b je mimo rozsah čísel, se kterými program počítá (jejich velikost nesmí "
         "přesáhnout asi 1,19·10^4932). Zadejte menší b."},
        {{"2000000", "-2", "0", "1000"},
         "Invalid floating point operation.",
         "Výška křivky v pixelech je mimo rozsah 32bitových celých čísel: a nebo c je pro toto "
         "měřítko příliš velké. Zadejte menší a, c nebo měřítko."},
    };
    for (const auto& c : cases) {
        const DrawOutcome outcome = document.Draw(c.texts);
        EXPECT_EQ(outcome.kind, Kind::Faulted) << c.texts.b << " " << c.texts.scale;
        EXPECT_EQ(outcome.message, c.message) << c.texts.b << " " << c.texts.scale;
        EXPECT_EQ(outcome.explanation, c.explanation) << c.texts.b << " " << c.texts.scale;
    }
}

} // namespace
