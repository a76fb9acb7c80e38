// Traces the curve for four entry texts without a window and prints every call made on the
// drawing surface, one a line.
#include "Entry.h"
#include "FloatFault.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <iostream>
#include <string>

namespace {

const char* FieldName(Field field) {
    switch (field) {
    case Field::A:
        return "a";
    case Field::B:
        return "b";
    case Field::C:
        return "c";
    case Field::Scale:
        return "scale";
    }
    return "?";
}

const char* Explain(EntryProblem problem) {
    switch (problem) {
    case EntryProblem::None:
        return "accepted";
    case EntryProblem::Empty:
        return "the text is empty";
    case EntryProblem::NoDigits:
        return "digits are missing";
    case EntryProblem::UnexpectedChar:
        return "unexpected character";
    case EntryProblem::DecimalPoint:
        return "a decimal point is not allowed here";
    case EntryProblem::Comma:
        return "a comma is not a decimal separator";
    case EntryProblem::SignBeforeDollar:
        return "a hexadecimal number takes no sign";
    case EntryProblem::OutOfRange:
        return "outside the 32-bit range";
    case EntryProblem::TooManyHexDigits:
        return "more than eight hexadecimal digits";
    }
    return "malformed";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: parabola-trace A_TEXT B_TEXT C_TEXT SCALE_TEXT\n";
        return 64;
    }
    PlotState state;
    RecordingCanvas canvas;
    std::string fault;
    try {
        if (const auto rejection = ReadEntries({argv[1], argv[2], argv[3], argv[4]}, state)) {
            std::cerr << "parabola-trace: field " << FieldName(rejection->field) << ": "
                      << Explain(rejection->problem) << " at position " << rejection->position
                      << "\n";
            return 2;
        }
        Trace(state, canvas);
    } catch (const FloatFault& error) {
        fault = error.what(); // the calls made before it stand
    }
    for (const CanvasCall& call : canvas.calls) {
        std::cout << call << '\n';
    }
    if (!fault.empty()) {
        std::cout << "Fault: " << fault << '\n';
        return 1;
    }
    return 0;
}
