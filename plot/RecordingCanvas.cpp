/*
 * Writes a canvas call as one line of text, the operation's name and then the values it uses from
 * v, separated by spaces. No newline is added, so the caller separates calls.
 */
#include "RecordingCanvas.h"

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
    // Reached only when op matches no case; the stream is then left untouched.
    return out;
}
