#pragma once

#include <stdexcept>

// A floating-point fault of the curve arithmetic: the kinds the x87 unit traps on, with the
// message shown to the user. (The plot adds what in the entries caused it: PlotFault.)
class FloatFault : public std::runtime_error {
  public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit FloatFault(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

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
};
