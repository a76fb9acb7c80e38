#pragma once

#include <cstddef>

// The commands of the menus, as the table of items (Commands.h) lists them.
enum class Command {
    CopyLink,
    CopyTaskLink,
    Print,
    PrintPaper,
    PrintTask,
    Help,
    Quit,
    Parabola,
    Preview,
    Play,
    TakeBack,
    Numbers,
    Grid,
    Parent,
    Panel,
    Practice,
    Level1,
    Level2,
    Level3,
    NextTask,
    Solution,
    CopyPicture,
    SavePicture,
};
inline constexpr std::size_t CommandCount = static_cast<std::size_t>(Command::SavePicture) + 1;

// "Kresli › Úroveň 1" to "3": the item of the tasks' `level`.
inline constexpr Command LevelItem(int level) {
    return static_cast<Command>(static_cast<int>(Command::Level1) + level - 1);
}
