/*
 * Sets curve-finding tasks and judges the answers. TargetsOf lists a level's candidates, Series
 * picks one by a seeded draw, Check compares an answer with it, and the text functions word the
 * outcome in Czech. Session joins these and holds the changing state: Start comes first, then
 * NextTarget, then Answer or ShowSolution. FragmentOf and TaskOfFragment carry level, seed and
 * scale through a link, from which the same target can be drawn again.
 */
#include "Practice.h"

#include "FloatFault.h"
#include "Geometry.h"
#include "Texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>

namespace Practice {

namespace {

// The pixels a target keeps clear of the plot area's frame.
constexpr int Margin = 3;

// Whether the curve of `target` lies whole in the plot area at `scale`: its vertex, at least a
// unit of curve right of it, and where it ends at the right edge, which is its highest or
// lowest point.
bool Fits(const Target& target, std::int32_t scale) {
    using namespace Geometry;
    const double b = target.halvesB / 2.0;
    const double vertexColumn = OriginColumn + b * scale;
    if (vertexColumn < PlotLeft + Margin || vertexColumn > PlotRight - 1 - scale) {
        return false;
    }
    // The curve's x at the last pixel column. The division relies on a positive scale, which
    // TargetsOf checks before it calls.
    const double endX = double(PlotRight - 1 - OriginColumn) / scale;
    const double endY = target.c + target.a * std::cbrt((endX - b) * (endX - b));
    // From the vertex on the curve only rises or only falls, so when both ends are inside the
    // limits, all between them is too.
    for (const double y : {double(target.c), endY}) {
        const double row = OriginRow - y * scale;
        if (row < PlotTop + Margin || row > PlotBottom - 1 - Margin) {
            return false;
        }
    }
    return true;
}

// Whole digits alone, as a number within `most`.
std::optional<std::uint64_t> Digits(std::string_view text, std::uint64_t most) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" is caught by comparing
    // the ends. A minus sign and a number too big for 64 bits come back as errors.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > most) {
        return std::nullopt;
    }
    return value;
}

// What a level asks to find: "b", "b a c", "a, b a c".
const char* Sought(int level) {
    return level == 1 ? "b" : level == 2 ? "b a c" : "a, b a c";
}

} // namespace

EntryTexts TextsOf(const Target& target, std::int32_t scale) {
    // Division truncates toward zero: -3 gives -1 and then "-1.5", but -1 gives 0, which has lost
    // its sign, so the minus is put back for "-0.5".
    const std::int32_t whole = target.halvesB / 2;
    std::string b = std::to_string(whole);
    if (target.halvesB % 2 != 0) {
        b = (target.halvesB < 0 && whole == 0 ? "-" : "") + b + ".5";
    }
    return {std::to_string(target.a), b, std::to_string(target.c), std::to_string(scale)};
}

std::vector<Target> TargetsOf(int level, std::int32_t scale) {
    std::vector<Target> targets;
    if (scale <= 0 || level < 1 || level > Levels) {
        return targets;
    }
    const int leastA = level == 3 ? -MostA : 1;
    const int mostC = level == 1 ? 0 : MostC;
    // Series::Next indexes this list with a drawn number, so a change to the order of the loops,
    // their bounds or the filter makes existing seeds and links give other targets.
    for (int a = leastA; a <= MostA && (level == 3 || a == 1); ++a) {
        for (int halvesB = -2 * MostB; halvesB <= 2 * MostB; ++halvesB) {
            for (int c = -mostC; c <= mostC; ++c) {
                const Target target{a, halvesB, c};
                if (a != 0 && target != Target{} && Fits(target, scale)) {
                    targets.push_back(target);
                }
            }
        }
    }
    return targets;
}

// The state moves by a fixed step and the mixing works on a copy, so the state before a draw is
// all it takes to repeat it. The unsigned arithmetic is meant to wrap.
std::uint64_t Series::Draw() {
    // SplitMix64: the same numbers from the same seed everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::optional<Target> Series::Next(int level, std::int32_t scale) {
    const std::vector<Target> targets = TargetsOf(level, scale);
    // Leaving before the draw keeps the state unmoved and the remainder below from dividing by
    // zero.
    if (targets.empty()) {
        return std::nullopt;
    }
    return targets[Draw() % targets.size()];
}

Verdict Check(const EntryTexts& answer, const Target& target) {
    PlotState given, sought;
    try {
        // The scale is not judged, so both sides are read with 1. A true result from ReadEntries
        // ends the check without a hint.
        if (ReadEntries({answer.a, answer.b, answer.c, "1"}, given) ||
            ReadEntries(TextsOf(target, 1), sought)) {
            return {false, {}};
        }
    } catch (const FloatFault&) {
        return {false, {}}; // a b beyond the extended range: drawn it faults, and tells why
    }
    // Zero needs its own test: against a negative target both comparisons with 0 are false and
    // would agree.
    if ((given.A > 0) != (sought.A > 0) || given.A == 0) {
        if (given.A == 0) {
            return {false, sought.A > 0 ? "Křivka má stoupat, ne ležet vodorovně."
                                        : "Křivka má klesat, ne ležet vodorovně."};
        }
        return {false,
                sought.A > 0 ? "Křivka má stoupat, ne klesat." : "Křivka má klesat, ne stoupat."};
    }
    if (!(given.B == sought.B)) {
        return {false,
                sought.B > given.B ? "Vrchol má ležet víc vpravo." : "Vrchol má ležet víc vlevo."};
    }
    if (given.C != sought.C) {
        return {false, sought.C > given.C ? "Vrchol má ležet výš." : "Vrchol má ležet níž."};
    }
    // The signs agree by now, so the sizes alone decide: 1 given for 3 is too flat.
    if (given.A != sought.A) {
        return {false, std::abs(sought.A) > std::abs(given.A) ? "Křivka má být strmější."
                                                              : "Křivka má být plošší."};
    }
    return {true, {}};
}

std::string TaskPrompt(int level) {
    return std::string("Najděte ") + Sought(level) + " oranžové křivky, zapište " +
           (level == 1 ? "ho do pole" : "je do polí") + " a klikněte na „Kresli“.";
}

std::string Solved(int tries) {
    return "Správně! Na " + std::to_string(tries) + ". pokus. Novou úlohu zadá „Další úloha“.";
}

std::string Wrong(const std::string& hint, int tries) {
    std::string said = "Ještě ne (" + std::to_string(tries) + ". pokus): " + hint;
    // The count includes the answer being told, so the third wrong one already mentions the
    // solution.
    if (tries >= TriesBeforeSolution) {
        said += " Řešení ukáže „Ukázat řešení“.";
    }
    return said;
}

std::string Solution(const Target& target, std::int32_t scale) {
    const EntryTexts texts = TextsOf(target, 1);
    return "Řešení: a = " + texts.a + ", b = " + texts.b + ", c = " + texts.c +
           (scale > 0 ? ", měřítko " + std::to_string(scale) : "") + ".";
}

std::vector<std::string> SheetLines(int level, const Target& target, std::int32_t scale) {
    constexpr char Blank[] = "__________";
    const EntryTexts texts = TextsOf(target, 1);
    // At level 1 the sheet prints a = 1 and c = 0 and leaves only b blank.
    return {std::string("Najděte ") + Sought(level) + " této křivky, měřítko " +
                std::to_string(scale) + ".",
            "a = " + (level == 3 ? Blank : texts.a), std::string("b = ") + Blank,
            "c = " + (level == 1 ? texts.c : Blank)};
}

std::string TaskDescription(int level) {
    return std::string("Úloha „Najdi křivku“, úroveň ") + std::to_string(level) +
           ": oranžově je zobrazena hledaná křivka, její " + Sought(level) +
           " se nesdělují; klávesa H ji přehraje.";
}

std::string FragmentOf(const TaskLink& link) {
    return "uloha=" + std::to_string(link.level) + "," + std::to_string(link.seed) + "," +
           std::to_string(link.scale);
}

std::optional<TaskLink> TaskOfFragment(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    constexpr std::string_view Name = "uloha=";
    if (!fragment.starts_with(Name)) {
        return std::nullopt;
    }
    // "#uloha=2,77,25&x=1" is down to "2,77,25" after the next two steps, giving level 2, seed 77
    // and scale 25.
    fragment.remove_prefix(Name.size());
    fragment = fragment.substr(0, fragment.find('&')); // the views that follow are the link's
    const std::size_t first = fragment.find(',');
    const std::size_t second =
        first == std::string_view::npos ? first : fragment.find(',', first + 1);
    // Without a first comma the second is npos as well, so one test covers both.
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    // A surplus comma ends up in the scale's part, where Digits refuses it. The upper limits let
    // the casts below keep the values unchanged.
    const auto level = Digits(fragment.substr(0, first), Levels);
    const auto seed = Digits(fragment.substr(first + 1, second - first - 1), UINT64_MAX);
    const auto scale = Digits(fragment.substr(second + 1), INT32_MAX);
    if (!level || *level < 1 || !seed || !scale || *scale < 1) {
        return std::nullopt;
    }
    return TaskLink{int(*level), *seed, std::int32_t(*scale)};
}

// Leaves the current target alone. Link pairs this level with the seed of the task set, so
// NextTarget has to follow before a link is made.
void Session::SetLevel(int level) {
    level_ = std::clamp(level, 1, Levels);
}

void Session::Seed(std::uint64_t seed) {
    series_ = Series(seed);
    seeded_ = true;
}

void Session::Start(std::int32_t scale) {
    on_ = true;
    scale_ = scale;
    // A seed given earlier, as from a link, is kept, and a later Start goes on with the same
    // series. Two 32-bit random values fill the 64-bit seed.
    if (!seeded_) {
        std::random_device random;
        Seed((std::uint64_t{random()} << 32) | random());
    }
}

// The series and its seed stay, so practice resumes where the draws ended.
void Session::Stop() {
    on_ = false;
    target_.reset();
}

// `last` is taken by value because the loop overwrites target_, which CurrentTarget exposes by
// reference. With no `last`, the first target drawn is kept, as a link needs.
void Session::NextTarget(std::optional<Target> last) {
    // Drawn again while it repeats the last, each time from the state it was drawn from, so
    // that a link with that state sets the same target as its first.
    for (int draws = 0; draws < 16; ++draws) {
        taskSeed_ = series_.State();
        target_ = series_.Next(level_, scale_);
        if (target_ != last) {
            break;
        }
    }
    tries_ = 0;
    verdict_.clear();
}

// Needs a target: dereferencing an empty optional is undefined. Entries that do not read count as
// a try too.
std::string Session::Answer(const EntryTexts& texts) {
    const Verdict verdict = Check(texts, *target_);
    ++tries_;
    verdict_ = verdict.right ? Solved(tries_) : Wrong(verdict.hint, tries_);
    return verdict_;
}

// Also needs a target, and leaves it to the caller to ask SolutionAllowed first. The solution
// replaces the last verdict in Told, and no try is counted.
std::string Session::ShowSolution() {
    verdict_ = Solution(*target_);
    return verdict_;
}

} // namespace Practice
