/*
 * Each drawing call is packed into a CanvasCall and appended through Add, so that the recording
 * holds the drawing in the order it was made, ready to be compared, printed or given to Replay.
 */
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <ostream>
#include <vector>

// A canvas that keeps the calls made on it, for the trace tool, tests and benchmarks.
struct CanvasCall {
    enum class Op { PenColor, PenWidth, BrushColor, MoveTo, LineTo, Rectangle } op;
    // In the order of the Canvas method's parameters. Those an op does not use stay 0, so that the
    // defaulted comparison depends only on real arguments.
    std::int32_t v[4] = {};
    friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const CanvasCall& call);

// Makes the calls again, in order, on another canvas.
void Replay(const std::vector<CanvasCall>& calls, Canvas& canvas);

class RecordingCanvas : public Canvas {
  public:
    // Nothing here empties it: two drawings on one canvas stand one after the other.
    std::vector<CanvasCall> calls;

    void SetPenColor(Color c) override { Add(CanvasCall::Op::PenColor, c.red, c.green, c.blue); }
    void SetPenWidth(int width) override { Add(CanvasCall::Op::PenWidth, width); }
    void SetBrushColor(Color c) override {
        Add(CanvasCall::Op::BrushColor, c.red, c.green, c.blue);
    }
    void MoveTo(std::int32_t X, std::int32_t Y) override { Add(CanvasCall::Op::MoveTo, X, Y); }
    void LineTo(std::int32_t X, std::int32_t Y) override { Add(CanvasCall::Op::LineTo, X, Y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        Add(CanvasCall::Op::Rectangle, left, top, right, bottom);
    }

  private:
    void Add(CanvasCall::Op op, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0,
             std::int32_t d = 0) {
        calls.push_back(CanvasCall{op, {a, b, c, d}});
    }
};
