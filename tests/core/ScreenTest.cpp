// The screen: the picture, the preview and the marks composed in one order, what changed for a
// view to paint again, and where the preview's label stands.
#include "Screen.h"
#include "PlotDocument.h"
#include "ScreenMarks.h"
#include "Texts.h"
#include "Transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Value(Color color) {
    return PixelCanvas::Value(color);
}

// A document that draws on a screen of the page's plot area at `ratio`.
struct Fixture {
    explicit Fixture(double ratio) {
        screen.SetRatio(ratio);
        document.AddView(screen.Picture());
        document.AddScreen(screen);
        document.Run(Command::Parabola);
    }
    std::vector<std::uint32_t> Composed(PixelRect rect) const {
        std::vector<std::uint32_t> pixels(std::size_t(rect.right - rect.left) *
                                          (rect.bottom - rect.top));
        screen.Compose(rect, pixels.data(), std::size_t(rect.right - rect.left));
        return pixels;
    }
    std::vector<std::uint32_t> All() const {
        return Composed({0, 0, screen.DeviceWidth(), screen.DeviceHeight()});
    }
    int Count(std::uint32_t value) const {
        const auto all = All();
        return static_cast<int>(std::count(all.begin(), all.end(), value));
    }
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    Screen screen{PictureWidth, PictureHeight, 0, PictureTop};
};

// Over the picture the preview, but for the curves drawn, which lie on top; over both the marks;
// the point explored shows while the plot area has the focus and comes back with it.
TEST(Screen, ComposesThePictureThePreviewAndTheMarksInThatOrder) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        Fixture plot(ratio);
        plot.document.Draw({"2", "-2", "-2", "25"});
        plot.document.Switch(Command::Preview, true, {"-1", "0", "3", "25"}); // across it
        const PixelCanvas& picture = plot.screen.Picture().Device();
        const PixelCanvas& layer = plot.screen.Preview().Layer();
        const int column = 300;
        const int device = static_cast<int>(std::floor(column * ratio));
        for (const bool focused : {false, true, false}) {
            plot.screen.SetMarker(column);
            plot.screen.SetFocused(focused);
            const auto shown = plot.All();
            const int ring = static_cast<int>(std::lround(FocusRingWidth * ratio));
            int wrong = 0, crossed = 0;
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x) {
                    const bool onRing = x < ring || y < ring || x >= picture.Width() - ring ||
                                        y >= picture.Height() - ring;
                    const bool onMarker = x >= device &&
                                          x < device + std::max(1L, std::lround(ratio)) &&
                                          y >= std::lround(ratio);
                    const bool drawn = picture.Pixel(x, y) == Value(clLime);
                    crossed += drawn && layer.Pixel(x, y) != 0;
                    const std::uint32_t want = focused && onRing             ? Value(FocusRingColor)
                                               : focused && onMarker         ? Value(MarkerColor)
                                               : layer.Pixel(x, y) && !drawn ? layer.Pixel(x, y)
                                                                             : picture.Pixel(x, y);
                    wrong += shown[std::size_t(y) * picture.Width() + x] != want;
                }
            }
            EXPECT_EQ(wrong, 0) << ratio << (focused ? " focused" : "");
            EXPECT_GT(crossed, 0) << ratio << ": the preview crosses no curve drawn";
            EXPECT_EQ(plot.Count(Value(MarkerColor)) > 0, focused) << ratio;
        }
    }
}

// A view that paints only what TakeChanged gives shows what Compose shows, through every
// command and mark; a label that changes lies within what changed, before and after.
TEST(Screen, WhatChangedIsAllAViewPaintsAgain) {
    for (const double ratio : {1.0, 1.25, 2.0}) {
        Fixture plot(ratio);
        std::vector<std::uint32_t> view = plot.All();
        plot.screen.TakeChanged();
        std::optional<ScreenLabel> label = plot.screen.PreviewLabel();
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"Kresli",
             [&] {
                 plot.document.Draw({"2", "-2", "-2", "25"});
             }},
            {"the numbers on",
             [&] {
                 plot.document.Switch(Command::Numbers, true, {"2", "-2", "-2", "25"});
             }},
            {"a preview",
             [&] {
                 plot.document.Switch(Command::Preview, true, {"1", "0", "0", "25"});
             }},
            {"a step",
             [&] {
                 plot.document.Switch(Command::Preview, true, {"1", "0.1", "0", "25"});
             }},
            {"a label on the left",
             [&] {
                 plot.document.Switch(Command::Preview, true, {"-1", "3", "2", "25"});
             }},
            {"the focus", [&] { plot.screen.SetFocused(true); }},
            {"a point", [&] { plot.screen.SetMarker(200); }},
            {"the next", [&] { plot.screen.SetMarker(201); }},
            {"the focus lost", [&] { plot.screen.SetFocused(false); }},
            {"the preview drawn",
             [&] {
                 plot.document.Draw({"-1", "3", "2", "25"});
             }},
            {"Vymaž", [&] { plot.document.Run(Command::Parabola); }},
            {"Náhled off", [&] { plot.document.Switch(Command::Preview, false, {}); }},
            {"the numbers off",
             [&] {
                 plot.document.Draw({"2", "-2", "-2", "25"});
                 plot.document.Switch(Command::Numbers, false, {"2", "-2", "-2", "25"});
             }},
        };
        for (const auto& [name, act] : steps) {
            act();
            const PixelRect changed = plot.screen.TakeChanged();
            const std::optional<ScreenLabel> now = plot.screen.PreviewLabel();
            if (now != label) {
                for (const auto& shown : {label, now}) {
                    if (shown) {
                        EXPECT_EQ(changed.United(shown->box), changed) << name << " at " << ratio;
                    }
                }
            }
            label = now;
            if (!changed.Empty()) {
                const auto part = plot.Composed(changed);
                const int width = changed.right - changed.left;
                for (int y = changed.top; y < changed.bottom; ++y) {
                    std::copy_n(part.begin() + std::ptrdiff_t(y - changed.top) * width, width,
                                view.begin() + std::ptrdiff_t(y) * plot.screen.DeviceWidth() +
                                    changed.left);
                }
            }
            EXPECT_TRUE(view == plot.All()) << name << " at " << ratio;
        }
    }
}

// While the numbers are on, the last curve's points of interest and the preview's are ringed
// where they lie, hollow, and their coordinates written beside them on black; a point outside
// the plot area is not; with the numbers off the screen is as it was.
TEST(Screen, ThePointsOfInterestAreRingedWhileTheNumbersAreOn) {
    constexpr std::uint32_t Pink = Value(PointColor);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        Fixture plot(ratio);
        plot.document.Draw({"2", "-2", "-2", "25"});
        const auto bare = plot.All();
        EXPECT_EQ(plot.Count(Pink), 0) << ratio;
        plot.document.Switch(Command::Numbers, true, {"2", "-2", "-2", "25"});
        const auto shown = plot.All();
        const int width = plot.screen.DeviceWidth();
        // Pink on the ring's line round [−2; −2], [−1; 0] and [0; 1,17] (pixels (178, 295),
        // (203, 245) and (228, 216)), none inside it.
        const auto pinkAt = [&](double x, double y) {
            const int column = static_cast<int>(std::floor(x)),
                      row = static_cast<int>(std::floor(y));
            return shown[std::size_t(row) * width + column] == Pink;
        };
        for (const auto& [column, row] : {std::pair{178, 295}, {203, 245}, {228, 216}}) {
            const double x = (column + 0.5) * ratio, y = (row + 0.5 - PictureTop) * ratio;
            int onRing = 0, inside = 0;
            for (int degrees = 0; degrees < 360; degrees += 15) {
                const double angle = degrees * 3.14159265358979 / 180;
                onRing += pinkAt(x + 4 * ratio * std::cos(angle), y + 4 * ratio * std::sin(angle));
                inside += pinkAt(x + 2 * ratio * std::cos(angle), y + 2 * ratio * std::sin(angle));
            }
            EXPECT_GT(onRing, 12) << column << " at " << ratio; // but where a line crosses it
            EXPECT_EQ(inside, 0) << column << " at " << ratio;
        }
        // Nothing drawn is covered; and the texts add more pink than the three rings.
        int covered = 0, pink = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            covered += bare[i] != Value(clBlack) && shown[i] != bare[i];
            pink += shown[i] == Pink;
        }
        EXPECT_EQ(covered, 0) << ratio;
        EXPECT_GT(pink, 3 * 2 * 3.14 * 4 * ratio * ratio * 2) << ratio;
        // The preview's vertex [1; 0] is ringed too, above the x axis it lies on.
        plot.document.Switch(Command::Preview, true, {"1", "1", "0", "25"});
        EXPECT_TRUE(plot.All()[std::size_t((245.5 - 4 - PictureTop) * ratio) * width +
                               std::size_t(253.5 * ratio)] == Pink)
            << ratio;
        plot.document.Switch(Command::Preview, false, {});
        // Points outside the plot area are not ringed.
        plot.document.Run(Command::Parabola);
        plot.document.Draw({"1", "-20", "-1", "25"});
        EXPECT_EQ(plot.Count(Pink), 0) << ratio;
        plot.document.Draw({"2", "-2", "-2", "25"});
        EXPECT_GT(plot.Count(Pink), 0) << ratio;
        plot.document.Switch(Command::Numbers, false, {"2", "-2", "-2", "25"});
        EXPECT_EQ(plot.Count(Pink), 0) << ratio;
    }
}

// "Kresli › Základní křivka": the pixels that "Kresli" draws for a = 1, b = 0, c = 0 at the
// scale followed, in the parent's colour, wherever the picture is black; beneath the drawing
// and the preview, and gone again without a pixel left.
TEST(Screen, TheParentCurveIsTheTraceOfItsEntriesWhereThePictureIsBlack) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const char* scale : {"25", "40"}) {
            Fixture plot(ratio), parent(ratio);
            plot.document.Draw({"2", "-2", "-2", "25"});
            plot.document.Draw({"-1", "3", "2", scale}); // the scale followed
            parent.document.Draw({"1", "0", "0", scale});
            const auto bare = plot.All(), traced = parent.All(), empty = Fixture(ratio).All();
            plot.document.Switch(Command::Parent, true, {"2", "-2", "-2", "25"});
            EXPECT_TRUE(plot.document.View().parent);
            const auto shown = plot.All();
            ASSERT_EQ(shown.size(), bare.size());
            int wrong = 0, parented = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const bool curve = traced[i] != empty[i]; // what "Kresli" drew for 1, 0, 0
                const std::uint32_t want = bare[i] != Value(clBlack) ? bare[i]
                                           : curve                   ? Value(ParentColor)
                                                                     : bare[i];
                // (The matching points and their arrows lie over it, where the area is black.)
                wrong += shown[i] != want &&
                         !(shown[i] == Value(MatchColor) && bare[i] == Value(clBlack));
                parented += shown[i] == Value(ParentColor);
            }
            EXPECT_EQ(wrong, 0) << ratio << " " << scale;
            EXPECT_GT(parented, 100) << ratio << " " << scale;
            plot.document.Switch(Command::Parent, false, {"2", "-2", "-2", "25"});
            EXPECT_EQ(plot.All(), bare) << ratio << " " << scale;
        }
    }
    // It follows the preview's scale while the preview shows a curve.
    Fixture plot(1), parent(1);
    plot.document.Draw({"2", "-2", "-2", "25"});
    plot.document.Switch(Command::Parent, true, {"2", "-2", "-2", "25"});
    plot.document.Switch(Command::Preview, true, {"1", "5", "0", "40"});
    parent.document.Draw({"1", "0", "0", "40"});
    const auto traced = parent.All(), shown = plot.All();
    int along = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        along += traced[i] == Value(clLime) && shown[i] == Value(ParentColor);
    }
    EXPECT_GT(along, 100);
}

// With the parent curve, the parent's whole points and their images on the last curve are
// marked, beside each point's pixel where the area is black, and gone with the item.
TEST(Screen, TheParentsPointsAndTheirImagesAreMarked) {
    for (const double ratio : {1.0, 2.0}) {
        Fixture plot(ratio);
        plot.document.Draw({"2", "-2", "-2", "25"});
        plot.document.Switch(Command::Parent, true, {"2", "-2", "-2", "25"});
        const auto shown = plot.All();
        const auto at = [&](int column, int row) {
            const auto x = static_cast<std::size_t>((column + 0.5) * ratio);
            const auto y = static_cast<std::size_t>((row + 0.5 - PictureTop) * ratio);
            return shown[y * std::size_t(plot.screen.DeviceWidth()) + x];
        };
        // [0; 0] and [1; 1] of the parent, at (228, 245) and (253, 220); their images [−2; −2]
        // and [−1; 0] at (178, 295) and (203, 245); [8; 4] goes to [6; 6], above the area.
        for (const auto& [column, row] :
             {std::pair{228, 245}, {253, 220}, {178, 295}, {203, 245}}) {
            EXPECT_EQ(at(column + 2, row + 2), Value(MatchColor)) << column << " at " << ratio;
        }
        EXPECT_NE(at(428 + 2, 145 + 2), Value(MatchColor)) << ratio; // [8; 4]: no image shown
        plot.document.Switch(Command::Parent, false, {"2", "-2", "-2", "25"});
        EXPECT_EQ(plot.Count(Value(MatchColor)), 0) << ratio;
    }
}

// For random curves: each of the parent's whole points whose image lies in the plot area too
// is marked on the matching layer, and so is its image, at their pixels.
TEST(Screen, EveryMatchingPairInTheAreaIsMarked) {
    std::mt19937 random(4317);
    for (int curve = 0; curve < 5; ++curve) {
        const int a = int(random() % 7) - 3;
        const double b = (int(random() % 17) - 8) / 2.0;
        const int c = int(random() % 7) - 3;
        char bText[16];
        std::snprintf(bText, sizeof bText, "%.1f", b);
        for (const double ratio : {1.0, 2.0}) {
            Fixture plot(ratio);
            const EntryTexts texts{std::to_string(a), bText, std::to_string(c), "25"};
            plot.document.Draw(texts);
            plot.document.Switch(Command::Parent, true, texts);
            const PixelCanvas& layer = plot.screen.Matching().Layer();
            const auto marked = [&](double x, double y) {
                const int column = 228 + static_cast<int>(std::lround(x * 25));
                const int row = 245 - static_cast<int>(std::lround(y * 25));
                return layer.Pixel(static_cast<int>((column + 0.5) * ratio),
                                   static_cast<int>((row + 0.5 - PictureTop) * ratio)) != 0;
            };
            const auto inside = [](double x, double y) {
                return std::fabs(x * 25) < 220 && y * 25 < 140 && y * 25 > -135;
            };
            int pairs = 0;
            for (const MatchingPoint& point : MatchingPoints(a, b, c)) {
                if (inside(point.x, point.y) && inside(point.imageX, point.imageY)) {
                    EXPECT_TRUE(marked(point.x, point.y)) << point.x << " " << texts.b;
                    EXPECT_TRUE(marked(point.imageX, point.imageY))
                        << point.imageX << " " << texts.b;
                    ++pairs;
                }
            }
            EXPECT_GT(pairs, 0) << a << " " << b << " " << c;
        }
    }
}

// While "Popis křivky" is open, each curve drawn carries its number where it leaves the plot
// area, on black, as the panel lists them; closed, the screen is as it was.
TEST(Screen, TheCurvesAreNumberedWhileTheirDescriptionIsOpen) {
    for (const double ratio : {1.0, 2.0}) {
        Fixture plot(ratio);
        plot.document.Draw({"2", "-2", "-2", "25"});  // leaves at the top, column 371
        plot.document.Draw({"-1", "0.5", "3", "30"}); // at the right edge
        const auto bare = plot.All();
        plot.document.Switch(Command::Panel, true, {});
        const auto shown = plot.All();
        int added = 0, covered = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            added += bare[i] == Value(clBlack) && shown[i] == Value(clLime);
            covered += bare[i] != Value(clBlack) && shown[i] != bare[i];
        }
        EXPECT_EQ(covered, 0) << ratio;
        // "1" and "2" in the numerals' font: a dozen cells or more each, scaled.
        EXPECT_GT(added, 2 * 10 * ratio * ratio) << ratio;
        plot.document.Switch(Command::Panel, false, {});
        EXPECT_EQ(plot.All(), bare) << ratio;
    }
}

// Every curve keeps its number, however close the curves leave the plot area: where the
// place beside its end is taken, the number stands as near as a free place is, and no two
// numbers meet.
TEST(Screen, EveryCurveKeepsItsNumber) {
    const std::vector<std::vector<EntryTexts>> lessons = {
        {{"1", "-2", "0", "25"}, {"1", "-1", "0", "25"}}, // both leave at the right edge, close
        {{"1", "-2", "0", "25"},
         {"1", "-1", "0", "25"},
         {"1", "0", "0", "25"},
         {"1", "1", "0", "25"},
         {"1", "2", "0", "25"},
         {"1", "3", "0", "25"},
         {"1", "4", "0", "25"},
         {"-1", "0", "2", "25"}},
        {{"2", "-2", "-2", "25"}, {"2", "-1.9", "-2", "25"}, {"2", "-1.8", "-2", "25"}},
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const auto& curves : lessons) {
            Fixture plot(ratio);
            for (const EntryTexts& texts : curves) {
                plot.document.Draw(texts);
            }
            plot.document.Switch(Command::Panel, true, {});
            std::vector<std::string> numbers;
            const auto& placed = plot.screen.PlacedTexts();
            for (std::size_t i = 0; i < placed.size(); ++i) {
                numbers.push_back(placed[i].text);
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_TRUE(placed[i].box.Intersected(placed[j].box).Empty())
                        << placed[i].text << " meets " << placed[j].text;
                }
            }
            std::sort(numbers.begin(), numbers.end());
            std::vector<std::string> wanted;
            for (std::size_t i = 1; i <= curves.size(); ++i) {
                wanted.push_back(std::to_string(i));
            }
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(numbers, wanted) << curves.size() << " curves at " << ratio;
        }
    }
}

// The preview's label stands inside the frame, on the plot area's black alone: never on an
// axis, the frame, a drawn curve or the preview's own, where the vertex leaves room.
TEST(Screen, ThePreviewsLabelCrossesNoAxisFrameOrCurve) {
    const struct {
        EntryTexts texts;
        const char* drawn; // a curve drawn first, as "a b c scale", or none
    } cases[] = {
        {{"1", "-2", "0", "25"}, nullptr},     // the vertex on the x axis
        {{"1", "0", "-2", "25"}, nullptr},     // on the y axis
        {{"1", "0", "0", "25"}, nullptr},      // at the origin
        {{"-1", "-9", "0", "25"}, nullptr},    // by the left edge, on the x axis
        {{"1", "-9.08", "5", "25"}, nullptr},  // by the left edge and the top
        {{"2", "4", "-5", "25"}, nullptr},     // by the bottom
        {{"1", "-2", "0", "25"}, "-1 -6 0"},   // a drawn curve where the label would stand
        {{"-2", "-2", "1", "25"}, "1 -7 1"},   // and beside a falling one
        {{"1", "-0.2", "0", "1000"}, nullptr}, // a large scale, by the left edge
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const auto& test : cases) {
            const std::string line = Texts::CurveLine(test.texts) + " at " + std::to_string(ratio);
            Fixture plot(ratio);
            if (test.drawn) {
                char a[8], b[8], c[8];
                ASSERT_EQ(std::sscanf(test.drawn, "%7s %7s %7s", a, b, c), 3);
                plot.document.Draw({a, b, c, "25"});
            }
            plot.document.Switch(Command::Preview, true, test.texts);
            plot.screen.TakeChanged();
            const auto& label = plot.screen.PreviewLabel();
            ASSERT_TRUE(label) << line;
            EXPECT_GE(label->fontPixels, std::lround(LabelFontPixels * ratio)) << line;
            const PixelRect box = label->box;
            EXPECT_FALSE(box.Empty()) << line;
            ASSERT_GE(box.left, 0) << line;
            ASSERT_GE(box.top, 0) << line;
            ASSERT_LE(box.right, plot.screen.DeviceWidth()) << line;
            ASSERT_LE(box.bottom, plot.screen.DeviceHeight()) << line;
            const auto under = plot.Composed(box);
            EXPECT_TRUE(std::all_of(under.begin(), under.end(),
                                    [](std::uint32_t pixel) { return pixel == Value(clBlack); }))
                << line << ": the label lies on something drawn";
            // Beside its vertex.
            const PreviewVertex vertex = *PreviewOf(test.texts).vertex;
            const double x = vertex.column * ratio, y = (vertex.row - PictureTop) * ratio;
            EXPECT_LT(std::min(std::abs(box.left - x), std::abs(box.right - x)), 12 * ratio)
                << line;
            EXPECT_LT(std::min({std::abs(box.top - y), std::abs(box.bottom - y),
                                std::abs((box.top + box.bottom) / 2.0 - y)}),
                      12 * ratio)
                << line;
        }
    }
}

// On a phone the page's text is larger than the window's: the label is at least as large.
TEST(Screen, ALabelIsNeverSmallerThanTheTextBesideIt) {
    Fixture plot(2.36);
    plot.screen.SetLeastFontPixels(48);
    plot.document.Switch(Command::Preview, true, {"2", "-2", "-2", "25"});
    plot.screen.TakeChanged();
    ASSERT_TRUE(plot.screen.PreviewLabel());
    EXPECT_EQ(plot.screen.PreviewLabel()->fontPixels, 48);
    EXPECT_GE(plot.screen.PreviewLabel()->box.bottom - plot.screen.PreviewLabel()->box.top, 48);
}

} // namespace
