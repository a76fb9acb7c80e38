#pragma once

#include "Entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Kresli › Najdi křivku": a target curve to find by its a, b and c, chosen at random from a
// level's range, and what an answer is told; the texts of practice are here.
namespace Practice {

// The levels: 1, b alone (a = 1, c = 0); 2, b and c (a = 1); 3, a, b and c.
inline constexpr int Levels = 3;
// The wrong answers after which the solution may be shown.
inline constexpr int TriesBeforeSolution = 3;
// The largest |b| and |c| of a target, where the plot area has room for more: numbers a pupil
// reads off the grid. b moves in halves.
inline constexpr int MostB = 8;
inline constexpr int MostC = 5;
// The largest |a| at level 3.
inline constexpr int MostA = 3;

// A target curve: a, b in halves (b = halvesB / 2) and c.
struct Target {
    std::int32_t a = 1;
    std::int32_t halvesB = 0;
    std::int32_t c = 0;
    friend bool operator==(const Target&, const Target&) = default;
};

// The target's entries at `scale` as the fields take them: "2", "-1.5", "3", "25".
EntryTexts TextsOf(const Target& target, std::int32_t scale);

// Every target of `level` (1 to Levels) whose curve lies whole in the plot area at `scale`,
// from its vertex to the area's right edge, clear of its frame; y = x^(2/3) itself, which
// the fields begin with, is none. Empty for a scale that leaves no room.
std::vector<Target> TargetsOf(int level, std::int32_t scale);

// A series of targets that a seed makes the same on every processor and in every browser.
class Series {
  public:
    explicit Series(std::uint64_t seed = 0) : state_(seed) {}
    // The next target of `level` at `scale`; none where the scale leaves no room, and then the
    // series stays where it is.
    std::optional<Target> Next(int level, std::int32_t scale);
    // The seed that goes on from here: a series made with it gives the targets that this one
    // gives next.
    std::uint64_t State() const { return state_; }

  private:
    std::uint64_t Draw();
    std::uint64_t state_;
};

// What an answer drawn with `answer` (entries that read) is told against `target`: right
// where a, b and c have the target's values, whatever their texts ("0.5", ".5", "5e-1");
// else one hint, about one entry: the sign of a, then b, then c, then the steepness; no hint
// where the answer's entries do not read.
struct Verdict {
    bool right = false;
    std::string hint; // "Vrchol má ležet víc vpravo."
};
Verdict Check(const EntryTexts& answer, const Target& target);

// What the status bar says: the task ("Najděte b a c oranžové křivky …"), a right answer after
// `tries` answers, a wrong one with its hint (and, from the TriesBeforeSolution-th, where the
// solution is), the solution, and why no task can be set.
std::string TaskPrompt(int level);
std::string Solved(int tries);
std::string Wrong(const std::string& hint, int tries);
std::string Solution(const Target& target, std::int32_t scale = 0); // with the scale: the sheet's
inline constexpr char NoRoom[] =
    "Úlohu nelze zadat: do pole „Měřítko“ zadejte kladné celé číslo, při kterém se křivka "
    "vejde do oblasti grafu (například 25).";
// The task's lines on the pupil's printed sheet: what to find at which scale, then a line an
// entry, a blank for each that the level asks for (the others given).
std::vector<std::string> SheetLines(int level, const Target& target, std::int32_t scale);
// What the status bar says of a task's link copied or shared.
inline constexpr char TaskLinkCopied[] = "Odkaz na úlohu je ve schránce.";
inline constexpr char TaskLinkShared[] = "Odkaz na úlohu byl předán ke sdílení.";
// The page's address, where a task's link from the desktop opens.
inline constexpr char PageAddress[] = "https://parabolaauthors.github.io/parabola/";

// What the plot area's description adds while a task is shown, without its entries.
std::string TaskDescription(int level);
// The name of the target as exploring names its curve ("Křivka hledaná (oranžová): …").
inline constexpr char TargetName[] = "hledaná (oranžová)";

// A link to a task: its level, the seed of its series from the task on, and the scale. In a
// fragment as "uloha=2,8412394107,25": the seed tells nothing of the target at a glance.
struct TaskLink {
    int level = 1;
    std::uint64_t seed = 0;
    std::int32_t scale = 0;
    friend bool operator==(const TaskLink&, const TaskLink&) = default;
};
std::string FragmentOf(const TaskLink& link);
// The task of a fragment (with or without its '#'); none where it is not a task's, or its level
// or scale is out of range.
std::optional<TaskLink> TaskOfFragment(std::string_view fragment);

// One pupil's practice: on or off, its level, the series of targets and whether a seed began
// it, the target set and its scale, and the answers to it. It stands on its own, without a
// plot area: the window's and the page's document keeps one, and so can a class's server for
// each pupil.
class Session {
  public:
    bool On() const { return on_; }
    int Level() const { return level_; }
    // The level of the targets from the next on (1 to Levels).
    void SetLevel(int level);
    // The series from `seed` from now on.
    void Seed(std::uint64_t seed);
    // On, at `scale`; a series from a random seed where no seed was given.
    void Start(std::int32_t scale);
    // Off, with no target.
    void Stop();
    // The next target of the series, other than `last` where the series gives another within
    // 16 draws; no answers to it yet. None where the scale leaves no room.
    void NextTarget(std::optional<Target> last);
    const std::optional<Target>& CurrentTarget() const { return target_; }
    std::int32_t Scale() const { return scale_; }
    // What an answer drawn with `texts` is told, counted as a try.
    std::string Answer(const EntryTexts& texts);
    // Whether the solution may be shown, and what it is told then.
    bool SolutionAllowed() const { return target_ && tries_ >= TriesBeforeSolution; }
    std::string ShowSolution();
    // What the last answer was told, or the solution; empty before.
    const std::string& Told() const { return verdict_; }
    // The link to the task set, which sets the same target.
    TaskLink Link() const { return {level_, taskSeed_, scale_}; }

  private:
    bool on_ = false;
    int level_ = 1;
    Series series_;
    bool seeded_ = false;
    std::optional<Target> target_;
    std::int32_t scale_ = 0;
    std::uint64_t taskSeed_ = 0; // the series' state before the target
    int tries_ = 0;
    std::string verdict_;
};

} // namespace Practice
