#pragma once

#include <stdexcept>

// A floating-point fault of the curve arithmetic: the kinds the x87 unit traps on, with the
// message shown to the user, and what in the entries caused it where the core knows.
class FloatFault : public std::runtime_error {
  public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };
    enum class Cause {
        Unknown,
        ScaleZero,        // a column cannot be divided by a scale of 0
        NegativeScale,    // columns right of the vertex lie left of it in axis units
        LeftOfVertex,     // x < b, where the curve is not defined
        VertexFarAway,    // the vertex's column lies outside the 32-bit range
        BOutOfRange,      // b lies beyond the extended range
        HeightOutOfRange, // the curve's height in pixels lies outside the 32-bit range
    };

    explicit FloatFault(Kind kind, Cause cause = Cause::Unknown)
        : std::runtime_error(MessageOf(kind)), kind_(kind), cause_(cause) {}

    Kind kind() const noexcept { return kind_; }
    Cause cause() const noexcept { return cause_; }

    static const char* MessageOf(Kind kind) noexcept {
        switch (kind) {
        case Kind::InvalidOperation:
            return "Invalid floating point operation";
        case Kind::DivisionByZero:
            return "Floating point division by zero";
        case Kind::Overflow:
            return "Floating point overflow";
        }
        return "Invalid floating point operation";
    }

  private:
    Kind kind_;
    Cause cause_;
};
