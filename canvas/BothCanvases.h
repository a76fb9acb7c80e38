#pragma once

#include "Canvas.h"

// Passes every call on to two canvases, first to `first`, then to `second` (where there is
// one): a drawing kept in two forms (a record and a picture, or a picture and its scaled twin).
class BothCanvases : public Canvas {
  public:
    BothCanvases(Canvas& first, Canvas& second) : first_(first), second_(&second) {}
    BothCanvases(Canvas& first, Canvas* second) : first_(first), second_(second) {}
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
        call(first_);
        if (second_) {
            call(*second_);
        }
    }
    Canvas& first_;
    Canvas* second_;
};
