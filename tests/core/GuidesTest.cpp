// Numbers on the axes and a grid: the ticks' step and texts, where the numbers stand, how the
// screen shows them beneath what is drawn, and which scale the document gives them.
#include "Guides.h"
#include "AxisTicks.h"
#include "CzechNumbers.h"
#include "Geometry.h"
#include "Numerals.h"
#include "PlotDocument.h"
#include "Screen.h"
#include "ScreenMarks.h"
#include "ScreenPixels.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Geometry;

constexpr std::uint32_t Black = PixelCanvas::Value(clBlack);
constexpr std::uint32_t Number = PixelCanvas::Value(NumberColor);
constexpr std::uint32_t Grid = PixelCanvas::Value(GridColor);
constexpr std::uint32_t Pink = PixelCanvas::Value(PointColor);

std::vector<std::string> XNumbers(std::int32_t scale) {
    std::vector<std::string> texts;
    for (const GuideNumber& number : GuideNumbers({true, false, scale, {}}, 1)) {
        if (number.top == OriginRow + NumberGap && number.text != "0") {
            texts.push_back(number.text);
        }
    }
    return texts;
}

// The step is the least of 1, 2 and 5 x 10^k with ticks 20 px apart; numbers that would touch
// are thinned to every second or fifth, and none is cut by the frame.
TEST(AxisTicks, TheStepAndTheNumberedTicksFollowTheScale) {
    const struct {
        std::int32_t scale;
        TickStep step;
        std::vector<std::string> numbers; // along the x axis, left to right
    } cases[] = {
        {1, {2, 1}, {"−200", "−160", "−120", "−80", "−40", "40", "80", "120", "160", "200"}},
        {7, {5, 0}, {"−30", "−25", "−20", "−15", "−10", "−5", "5", "10", "15", "20", "25", "30"}},
        {25,
         {1, 0},
         {"−8", "−7", "−6", "−5", "−4", "−3", "−2", "−1", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {40, {5, -1}, {"−5", "−4", "−3", "−2", "−1", "1", "2", "3", "4", "5"}},
        {1000,
         {2, -2},
         {"−0,2", "−0,16", "−0,12", "−0,08", "−0,04", "0,04", "0,08", "0,12", "0,16", "0,2"}},
        {2147483647, {1, -8}, {"−0,00000005", "0,00000005"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepFor(c.scale), c.step) << c.scale;
        EXPECT_EQ(XNumbers(c.scale), c.numbers) << c.scale;
        // Ticks at least 20 px apart, at whole pixels nearest their values.
        EXPECT_GE(TickOffset(1, c.step, c.scale), TickLeastPixels) << c.scale;
    }
    EXPECT_EQ(TickOffset(10, {1, -8}, 2147483647), 215); // 214.75
    EXPECT_EQ(TickOffset(-2, {1, -1}, 333), -67);        // −66.6
}

TEST(CzechNumbers, NumbersAreWrittenInCzechNotation) {
    const struct {
        std::int64_t value;
        int exponent;
        const char* text;
    } cases[] = {
        {0, -2, "0"}, {-5, -1, "−0,5"},        {2, -2, "0,02"}, {20, 0, "20"},
        {2, 1, "20"}, {-10, -8, "−0,0000001"}, {100, -2, "1"},  {-15, -1, "−1,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CzechDecimal(c.value, c.exponent), c.text) << c.value << "e" << c.exponent;
    }
    EXPECT_EQ(CzechQuotient(-228, 25, 2), "−9,12");
    EXPECT_EQ(CzechQuotient(145, 25, 2), "5,8");
    EXPECT_EQ(CzechQuotient(-1, 1000, 2), "0"); // never "−0"
    EXPECT_EQ(CzechQuotient(5, 1000, 2), "0,01");
    EXPECT_EQ(CzechWhole(-12), "−12");
    EXPECT_EQ(CzechRounded(-0.004, 2), "0");
    EXPECT_EQ(CzechRounded(1.1666, 3), "1,167");
    EXPECT_EQ(CzechRounded(1e300, 2), std::nullopt);
}

// A point gets two decimals, or one more than the axes' numbers where they need more.
TEST(CzechNumbers, APointsDecimalsFollowTheAxesNumbers) {
    const std::pair<std::int32_t, int> cases[] = {{1, 2},          {25, 2},  {100, 2},
                                                  {200, 2},        {400, 3}, {1000, 3},
                                                  {2147483647, 9}, {0, 2},   {-25, 2}};
    for (const auto& [scale, decimals] : cases) {
        EXPECT_EQ(PointDecimals(scale), decimals) << scale;
        if (scale > 0) { // as many as the numbers on the axes have, at the least
            const int numbered = std::max(0, -StepFor(scale).exponent);
            EXPECT_GE(PointDecimals(scale), numbered) << scale;
        }
    }
}

// "0" once, at the origin; no two numbers touch, on either axis, at any font size.
TEST(Guides, NumbersNeverTouch) {
    for (const std::int32_t scale : {1, 3, 7, 25, 40, 333, 1000, 2147483647}) {
        for (const double font : {1.0, 1.5, 2.5}) {
            const auto numbers = GuideNumbers({true, false, scale, {}}, font);
            EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(),
                                    [](const GuideNumber& n) { return n.text == "0"; }),
                      1);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                    const GuideNumber &a = numbers[i], &b = numbers[j];
                    const bool apart = a.left + a.width + font <= b.left ||
                                       b.left + b.width + font <= a.left ||
                                       a.top + a.height <= b.top || b.top + b.height <= a.top;
                    EXPECT_TRUE(apart) << a.text << " and " << b.text << " at scale " << scale
                                       << ", font " << font;
                }
            }
        }
    }
}

// A document drawing on a screen of the page's plot area.
struct Plot {
    explicit Plot(double ratio) {
        screen.SetRatio(ratio);
        document.AddView(screen.Picture());
        document.AddScreen(screen);
        document.Run(Command::Parabola);
    }
    // The picture's pixels (at ratio 1) with the document's guides composed, as the PNG has it.
    std::vector<std::uint32_t> Picture() {
        const PixelCanvas& drawn = screen.Picture().Device();
        std::vector<std::uint32_t> picture(
            drawn.Pixels(), drawn.Pixels() + std::size_t(drawn.Width()) * drawn.Height());
        ComposeGuides(document.PictureGuides(), picture.data(), drawn.Width(), drawn.Height(),
                      std::size_t(drawn.Width()), 1, 0, PictureTop);
        return picture;
    }
    std::vector<std::uint32_t> All() const { return ScreenPixels(screen); }
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    Screen screen{PictureWidth, PictureHeight, 0, PictureTop};
};

const EntryTexts Initial{"2", "-2", "-2", "25"};

// The numbers and the grid show only where the picture and the preview are black: every pixel
// that was drawn keeps its colour, a curve drawn through a number among them.
TEST(Guides, ShowOnlyWhereThePlotAreaIsBlack) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        Plot plot(ratio);
        plot.document.Draw(Initial);
        plot.document.Draw({"-1", "0", "1", "25"}); // through the numbers left of the y axis
        plot.document.Switch(Command::Preview, true, {"1", "1", "0", "25"});
        const auto bare = plot.All();
        plot.document.Switch(Command::Numbers, true, Initial);
        plot.document.Switch(Command::Grid, true, Initial);
        const auto shown = plot.All();
        int numbers = 0, grid = 0, points = 0, covered = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (bare[i] != Black) {
                covered += shown[i] != bare[i];
            } else {
                numbers += shown[i] == Number;
                grid += shown[i] == Grid;
                points += shown[i] == Pink; // the points of interest's rings and texts
                EXPECT_TRUE(shown[i] == Black || shown[i] == Number || shown[i] == Grid ||
                            shown[i] == Pink);
            }
        }
        EXPECT_EQ(covered, 0) << ratio;
        EXPECT_GT(numbers, 0) << ratio;
        EXPECT_GT(grid, 0) << ratio;
        EXPECT_GT(points, 0) << ratio;
        // Off again: the screen as it was, pixel for pixel.
        plot.document.Switch(Command::Numbers, false, Initial);
        plot.document.Switch(Command::Grid, false, Initial);
        EXPECT_EQ(plot.All(), bare) << ratio;
    }
}

// A number is painted at the display's resolution: each of the font's cells a square of whole
// device pixels, in one colour, never a stretched picture.
TEST(Guides, NumbersAreSharpAtEveryScale) {
    // "1" under the x axis at scale 25: column 253, its box from column 251 on, row 249.
    const auto one = Numerals::CellsOf("1");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        Plot plot(ratio);
        plot.document.Switch(Command::Numbers, true, Initial);
        const auto shown = plot.All();
        const int side = static_cast<int>(std::ceil(ratio));
        const int width = plot.screen.DeviceWidth();
        const auto at = [&](int x, int y) { return shown[std::size_t(y) * width + x]; };
        const double left = std::round(251 * ratio), top = std::round((249 - PictureTop) * ratio);
        for (const Numerals::Cell& cell : one) {
            const int x =
                static_cast<int>(std::floor(left + (cell.column + 0.5) * ratio - side / 2.0 + 0.5));
            const int y =
                static_cast<int>(std::floor(top + (cell.row + 0.5) * ratio - side / 2.0 + 0.5));
            for (int dy = 0; dy < side; ++dy) {
                for (int dx = 0; dx < side; ++dx) {
                    EXPECT_EQ(at(x + dx, y + dy), Number)
                        << ratio << " cell " << cell.column << "," << cell.row;
                }
            }
        }
        // Nothing but the number's colour and black in its box: no blended edges.
        for (int y = static_cast<int>(top); y < top + 8 * ratio; ++y) {
            for (int x = static_cast<int>(left); x < left + 5 * ratio; ++x) {
                EXPECT_TRUE(at(x, y) == Number || at(x, y) == Black) << ratio;
            }
        }
    }
}

// The guides follow the preview's scale, else the last curve's, else the field's; with none
// the status bar says why, and with curves of several scales which one they show.
TEST(Guides, FollowTheScaleOfWhatIsShown) {
    Plot plot(1);
    const auto scale = [&] { return plot.screen.GuidesShown().scale; };
    plot.document.Switch(Command::Numbers, true, {"2", "-2", "-2", "30"});
    EXPECT_EQ(scale(), 30);
    plot.document.EntriesEdited({"2", "-2", "-2", "0"});
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(plot.document.View().status, Texts::NoGuideScale);
    plot.document.EntriesEdited({"2", "-2", "-2", "abc"});
    EXPECT_EQ(scale(), 0);
    plot.document.EntriesEdited({"2", "-2", "-2", "25"});
    EXPECT_EQ(scale(), 25);
    EXPECT_EQ(plot.document.View().status, Texts::Prompt);

    plot.document.Draw({"2", "-2", "-2", "25"});
    plot.document.Draw({"1", "0", "0", "40"});
    EXPECT_EQ(scale(), 40);
    EXPECT_EQ(plot.document.View().status,
              "Křivky mají různá měřítka; čísla na osách platí pro měřítko 40.");
    plot.document.EntriesEdited({"1", "0", "0", "-3"}); // a drawn curve's scale holds
    EXPECT_EQ(scale(), 40);
    plot.document.Switch(Command::Preview, true, {"1", "0", "0", "7"});
    EXPECT_EQ(scale(), 7);
    plot.document.Switch(Command::Preview, true, {"1", "0", "0", "x"}); // a preview with no curve
    EXPECT_EQ(scale(), 40);
    plot.document.Switch(Command::Preview, false, {});
    plot.document.Run(Command::Parabola);
    EXPECT_EQ(scale(), 0); // the field reads "x"
    plot.document.Switch(Command::Numbers, false, {"1", "0", "0", "x"});
    EXPECT_EQ(plot.screen.GuidesShown(), Guides{});
    EXPECT_EQ(plot.document.View().status, Texts::Prompt);
}

// While the numbers are on, the status bar shows the point under the mouse pointer at their
// scale, and what it showed before once the pointer leaves.
TEST(Guides, ThePointerReadsThePointUnderIt) {
    const struct {
        const char* scale;
        int column, row;
        const char* text;
    } cases[] = {
        {"25", 228 + 31, 245 - 89, "x = 1,24; y = 3,56"},
        {"25", 228 + 25, 245 + 50, "x = 1; y = −2"},
        {"7", 228 + 10, 245 - 10, "x = 1,43; y = 1,43"},
        {"1000", 228 - 7, 245 + 3, "x = −0,007; y = −0,003"},
    };
    for (const auto& c : cases) {
        Plot plot(1);
        const EntryTexts fields{"2", "-2", "-2", c.scale};
        EXPECT_FALSE(plot.document.Pointer(PicturePixel{c.column, c.row})); // the numbers are off
        plot.document.Draw(fields);
        plot.document.Switch(Command::Numbers, true, fields);
        plot.document.Say("Obrázek grafu je ve schránce.");
        EXPECT_TRUE(plot.document.Pointer(PicturePixel{c.column, c.row}));
        EXPECT_EQ(plot.document.View().status, c.text);
        EXPECT_TRUE(
            plot.document.Pointer(PicturePixel{c.column, 50})); // over the panel: it gives way
        EXPECT_EQ(plot.document.View().status, "Obrázek grafu je ve schránce.");
        plot.document.Pointer(PicturePixel{c.column, c.row});
        EXPECT_TRUE(plot.document.Pointer(std::nullopt));
        EXPECT_EQ(plot.document.View().status, "Obrázek grafu je ve schránce.");
    }
}

// While the numbers are on, the point explored is read beside its mark, where the eyes are:
// its coordinates in the font's cells, on black, at the top of the plot area.
TEST(Guides, TheExploredPointIsReadBesideItsMark) {
    const std::string text = "x = 1; y = 2,16"; // column 253 of the initial curve
    for (const int ratio : {1, 2}) {
        Plot plot(ratio);
        plot.document.Draw(Initial);
        plot.screen.SetFocused(true);
        plot.document.Explore(ToColumn{253});
        plot.screen.SetMarker(253);
        const auto cyan = [&] {
            const auto shown = plot.All();
            int count = 0;
            for (int y = 0; y < plot.screen.DeviceHeight(); ++y) {
                for (int x = 0; x < plot.screen.DeviceWidth(); ++x) {
                    const bool onMarker = x >= 253 * ratio && x < 254 * ratio;
                    count += !onMarker && shown[std::size_t(y) * plot.screen.DeviceWidth() + x] ==
                                              PixelCanvas::Value(MarkerColor);
                }
            }
            return count;
        };
        EXPECT_EQ(cyan(), 0) << ratio; // the numbers are off
        plot.document.Switch(Command::Numbers, true, Initial);
        EXPECT_EQ(cyan(), static_cast<int>(Numerals::CellsOf(text).size()) * ratio * ratio);
        plot.screen.SetFocused(false);
        EXPECT_EQ(cyan(), 0) << ratio; // with the mark
        plot.screen.SetFocused(true);
        plot.document.Run(Command::Parabola);
        plot.screen.SetMarker(-1);
        EXPECT_EQ(cyan(), 0) << ratio;
    }
}

// The pictures hold the guides while they are on: the pixel picture as the screen shows it at
// ratio 1, the vector picture as lines and text beneath the drawing; and nothing of them while
// they are off.
TEST(Guides, ThePicturesHoldWhatTheScreenShows) {
    Plot plot(1);
    plot.document.Draw(Initial);
    const std::string bare = SvgOf(plot.document.Drawn(), plot.document.PictureGuides());
    EXPECT_EQ(bare.find("<text"), std::string::npos);
    plot.document.Switch(Command::Numbers, true, Initial);
    plot.document.Switch(Command::Grid, true, Initial);
    // The picture's pixels with the guides composed at ratio 1: the screen's, pixel for pixel,
    // but for the rings and texts of the points of interest, which the screen alone shows.
    const std::vector<std::uint32_t> picture = plot.Picture();
    const auto screen = plot.All();
    ASSERT_EQ(picture.size(), screen.size());
    int differing = 0, points = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        points += screen[i] == Pink;
        differing += screen[i] != Pink && screen[i] != picture[i];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(points, 0);
    // Every number as text, the grid as rectangles in its colour, all before the curve.
    const std::string svg = SvgOf(plot.document.Drawn(), plot.document.PictureGuides());
    for (const GuideNumber& number : GuideNumbers(plot.document.PictureGuides(), 1)) {
        EXPECT_NE(svg.find(">" + number.text + "</text>"), std::string::npos) << number.text;
    }
    EXPECT_NE(svg.find("fill=\"#404040\""), std::string::npos);
    EXPECT_LT(svg.rfind("</text>"), svg.find("#00ff00"));
    EXPECT_LT(svg.find("#000000"), svg.find("#404040")); // over the black inside
    plot.document.Switch(Command::Numbers, false, Initial);
    plot.document.Switch(Command::Grid, false, Initial);
    EXPECT_EQ(SvgOf(plot.document.Drawn(), plot.document.PictureGuides()), bare);
}

// With the parent curve on, the pictures hold it and its matching points as the screen shows
// them: the PNG's pixels at ratio 1 are the screen's, the SVG has them in their colours over
// the grid and beneath the drawing; off again, the SVG is as it was.
TEST(Guides, ThePicturesHoldTheParentCurve) {
    Plot plot(1);
    plot.document.Draw(Initial);
    const std::string bare = SvgOf(plot.document.Drawn(), plot.document.PictureGuides());
    plot.document.Switch(Command::Grid, true, Initial);
    plot.document.Switch(Command::Parent, true, Initial);
    const std::vector<std::uint32_t> picture = plot.Picture();
    EXPECT_EQ(picture, plot.All());
    EXPECT_GT(std::count(picture.begin(), picture.end(), PixelCanvas::Value(ParentColor)), 100);
    EXPECT_GT(std::count(picture.begin(), picture.end(), PixelCanvas::Value(MatchColor)), 20);
    const std::string svg = SvgOf(plot.document.Drawn(), plot.document.PictureGuides());
    EXPECT_NE(svg.find("#7070ff"), std::string::npos);
    EXPECT_NE(svg.find("#b0b0ff"), std::string::npos);
    EXPECT_LT(svg.rfind("#404040"), svg.find("#7070ff")); // over the grid
    EXPECT_LT(svg.rfind("#b0b0ff"), svg.find("#00ff00")); // beneath the curve
    plot.document.Switch(Command::Parent, false, Initial);
    plot.document.Switch(Command::Grid, false, Initial);
    EXPECT_EQ(SvgOf(plot.document.Drawn(), plot.document.PictureGuides()), bare);
}

// The preview is on the screen alone: with it on, whatever it shows (another curve at the same
// scale, another scale, a malformed entry), the pictures with the parent curve, its matching
// points, the numbers and the grid are those with it off and the same fields. The matching
// points' arrows go to the last curve drawn, or, with none drawn, there are none.
TEST(Guides, ThePicturesAreTheSameWithThePreviewOn) {
    const EntryTexts previews[] = {
        {"-1", "1", "2", "25"}, {"1", "0", "0", "40"}, {"2", "x", "0", "25"}};
    for (const bool drawn : {true, false}) {
        for (const EntryTexts& preview : previews) {
            Plot plot(1);
            if (drawn) {
                plot.document.Draw(Initial);
            }
            for (const Command command : {Command::Numbers, Command::Grid, Command::Parent}) {
                plot.document.Switch(command, true, Initial);
            }
            plot.document.EntriesEdited(preview);
            const std::string svg = SvgOf(plot.document.Drawn(), plot.document.PictureGuides());
            const std::vector<std::uint32_t> png = plot.Picture();
            EXPECT_EQ(svg.find("#b0b0ff") != std::string::npos, drawn); // the matching points
            plot.document.Switch(Command::Preview, true, preview);
            const std::string line = Texts::CurveLine(preview) + (drawn ? ", drawn" : "");
            EXPECT_EQ(SvgOf(plot.document.Drawn(), plot.document.PictureGuides()), svg) << line;
            EXPECT_TRUE(plot.Picture() == png) << line;
        }
    }
}

TEST(Guides, TheDescriptionNamesTheScaleAndTheVisibleRange) {
    Plot plot(1);
    EXPECT_EQ(plot.document.View().description.find("Čísla"), std::string::npos);
    plot.document.Switch(Command::Grid, true, Initial);
    EXPECT_NE(plot.document.View().description.find(
                  "Čísla na osách v měřítku 25: osa x od −9,12 do 9,12, osa y od −5,6 do 5,8."),
              std::string::npos)
        << plot.document.View().description;
    plot.document.Switch(Command::Grid, true, {"2", "-2", "-2", "1000"});
    EXPECT_NE(plot.document.View().description.find("osa x od −0,228 do 0,228"), std::string::npos)
        << plot.document.View().description;
}

} // namespace
