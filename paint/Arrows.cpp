#include "Arrows.h"

#include <cmath>

namespace {

constexpr int MarkReach = 2;       // a square 5 pixels wide
constexpr double HeadLength = 6;   // the arrow's head, in pixels
constexpr double HeadAngle = 0.45; // radians either side of the shaft

CanvasCall Call(CanvasCall::Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0,
                std::int32_t d = 0) {
    return {op, {a, b, c, d}};
}

std::int32_t Nearest(double value) {
    return static_cast<std::int32_t>(std::lround(value));
}

} // namespace

std::vector<CanvasCall> MatchingCalls(int fromColumn, int fromRow, int toColumn, int toRow,
                                      bool marks) {
    using Op = CanvasCall::Op;
    // (The layer that shows them gives the pen and the brush its own colour.)
    std::vector<CanvasCall> calls{Call(Op::PenColor, 255, 255, 255), Call(Op::PenWidth, 1),
                                  Call(Op::BrushColor, 255, 255, 255)};
    for (const auto& [column, row] : {std::pair{fromColumn, fromRow}, {toColumn, toRow}}) {
        if (!marks) {
            break;
        }
        calls.push_back(Call(Op::Rectangle, column - MarkReach, row - MarkReach,
                             column + MarkReach + 1, row + MarkReach + 1));
    }
    const double dx = toColumn - fromColumn, dy = toRow - fromRow;
    const double length = std::hypot(dx, dy);
    if (length < 4 * MarkReach + HeadLength) {
        return calls;
    }
    // From the point's square to the image's, and the head's two strokes back from its tip.
    const double ux = dx / length, uy = dy / length;
    const double gap = MarkReach + 2;
    const double tipX = toColumn - ux * gap, tipY = toRow - uy * gap;
    calls.push_back(Call(Op::MoveTo, Nearest(fromColumn + ux * gap), Nearest(fromRow + uy * gap)));
    calls.push_back(Call(Op::LineTo, Nearest(tipX), Nearest(tipY)));
    for (const double side : {HeadAngle, -HeadAngle}) {
        const double c = std::cos(side), s = std::sin(side);
        const double backX = -(ux * c - uy * s), backY = -(ux * s + uy * c);
        calls.push_back(Call(Op::MoveTo, Nearest(tipX), Nearest(tipY)));
        calls.push_back(Call(Op::LineTo, Nearest(tipX + backX * HeadLength),
                             Nearest(tipY + backY * HeadLength)));
    }
    return calls;
}
