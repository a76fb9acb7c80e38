#pragma once

#include "Canvas.h"

#include <span>

// Passes every call on to each canvas of a list, in its order, skipping the null ones: one
// drawing kept in several forms (a record and its pictures, a picture and its scaled twin).
// The list must outlive it.
class Canvases : public Canvas {
  public:
    explicit Canvases(std::span<Canvas* const> canvases) : canvases_(canvases) {}
    void SetPenColor(Color color) override {
        Each([&](Canvas& c) { c.SetPenColor(color); });
    }
    void SetPenWidth(int width) override {
        Each([&](Canvas& c) { c.SetPenWidth(width); });
    }
    void SetBrushColor(Color color) override {
        Each([&](Canvas& c) { c.SetBrushColor(color); });
    }
    void MoveTo(std::int32_t X, std::int32_t Y) override {
        Each([&](Canvas& c) { c.MoveTo(X, Y); });
    }
    void LineTo(std::int32_t X, std::int32_t Y) override {
        Each([&](Canvas& c) { c.LineTo(X, Y); });
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        Each([&](Canvas& c) { c.Rectangle(left, top, right, bottom); });
    }

  private:
    template <typename Call> void Each(Call call) {
        for (Canvas* canvas : canvases_) {
            if (canvas) {
                call(*canvas);
            }
        }
    }
    std::span<Canvas* const> canvases_;
};
