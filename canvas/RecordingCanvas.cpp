/*
 * Turns recorded calls back into output: text for a stream, or the same calls made on another
 * canvas. Both functions switch on the call's op, which alone decides how many of the four numbers
 * in v are read.
 */
#include "RecordingCanvas.h"

// Writes the op and its arguments separated by spaces, such as "LineTo 228 245", with no line end,
// which is left to the caller.
std::ostream& operator<<(std::ostream& out, const CanvasCall& call) {
    const auto* v = call.v;
    switch (call.op) {
    case CanvasCall::Op::PenColor:
        return out << "PenColor " << v[0] << ' ' << v[1] << ' ' << v[2];
    case CanvasCall::Op::PenWidth:
        return out << "PenWidth " << v[0];
    case CanvasCall::Op::BrushColor:
        return out << "BrushColor " << v[0] << ' ' << v[1] << ' ' << v[2];
    case CanvasCall::Op::MoveTo:
        return out << "MoveTo " << v[0] << ' ' << v[1];
    case CanvasCall::Op::LineTo:
        return out << "LineTo " << v[0] << ' ' << v[1];
    case CanvasCall::Op::Rectangle:
        return out << "Rectangle " << v[0] << ' ' << v[1] << ' ' << v[2] << ' ' << v[3];
    }
    return out;
}

void Replay(const std::vector<CanvasCall>& calls, Canvas& canvas) {
    for (const CanvasCall& call : calls) {
        const auto* v = call.v;
        // RecordingCanvas widened each channel from eight bits, so narrowing it again gives back
        // the colour it was handed.
        const auto colour = [v] {
            return Color{std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2])};
        };
        switch (call.op) {
        case CanvasCall::Op::PenColor:
            canvas.SetPenColor(colour());
            break;
        case CanvasCall::Op::PenWidth:
            canvas.SetPenWidth(v[0]);
            break;
        case CanvasCall::Op::BrushColor:
            canvas.SetBrushColor(colour());
            break;
        case CanvasCall::Op::MoveTo:
            canvas.MoveTo(v[0], v[1]);
            break;
        case CanvasCall::Op::LineTo:
            canvas.LineTo(v[0], v[1]);
            break;
        case CanvasCall::Op::Rectangle:
            canvas.Rectangle(v[0], v[1], v[2], v[3]);
            break;
        }
    }
}
