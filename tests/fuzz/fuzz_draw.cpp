// The whole draw command on four entry texts (separated by newlines in the input): it either
// traces, faults with one of the three messages, or rejects an entry, and every call it makes
// stays within the plot area. Entries whose start lies at most a few thousand columns left of
// the window are also traced column by column, and what can be seen must agree.
#include "Entry.h"
#include "FloatFault.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Op = CanvasCall::Op;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string Outcome(PlotState state, void (*trace)(PlotState&, Canvas&), RecordingCanvas& canvas) {
    try {
        trace(state, canvas);
    } catch (const FloatFault& fault) {
        const char* message = fault.what();
        Check(std::strcmp(message, "Invalid floating point operation") == 0 ||
              std::strcmp(message, "Floating point division by zero") == 0 ||
              std::strcmp(message, "Floating point overflow") == 0);
        return message;
    }
    return "";
}

// The calls that can paint at column 0 or beyond, with the point each line starts from.
std::vector<CanvasCall> Visible(const std::vector<CanvasCall>& calls) {
    std::vector<CanvasCall> visible;
    std::int32_t x = 0, y = 0;
    for (const CanvasCall& call : calls) {
        const bool drawing = call.op == Op::MoveTo || call.op == Op::LineTo;
        if (!drawing || call.v[0] >= 0) {
            CanvasCall copy = call;
            if (call.op == Op::LineTo) {
                copy.v[2] = x;
                copy.v[3] = y;
            }
            visible.push_back(copy);
        }
        if (drawing) {
            x = call.v[0];
            y = call.v[1];
        }
    }
    return visible;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fields[4];
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && field < 3) {
            ++field;
        } else {
            fields[field].push_back(static_cast<char>(data[i]));
        }
    }
    PlotState state;
    try {
        if (const auto rejection =
                ReadEntries({fields[0], fields[1], fields[2], fields[3]}, state)) {
            Check(rejection->problem != EntryProblem::None);
            Check(state.A == 0 && state.B == 0 && state.C == 0 && state.Scale == 0);
            return 0;
        }
    } catch (const FloatFault& fault) {
        Check(fault.kind() == FloatFault::Kind::Overflow); // a b beyond the extended range
        return 0;
    }

    RecordingCanvas canvas;
    const std::string fault = Outcome(state, Trace, canvas);
    Check(canvas.calls.size() <= 2 + 2 * 458);
    bool afterMove = false;
    for (std::size_t i = 2; i < canvas.calls.size(); ++i) {
        const CanvasCall& call = canvas.calls[i];
        Check(call.op == Op::MoveTo || call.op == Op::LineTo);
        Check(call.v[0] >= -1 && call.v[0] < 457 && call.v[1] >= 100 && call.v[1] <= 385);
        if (call.op == Op::LineTo && !afterMove) {
            Check(call.v[1] > 100 && call.v[1] < 385); // a segment goes on strictly inside
        }
        afterMove = call.op == Op::MoveTo;
    }

    std::int32_t start = 0;
    try {
        start = StartColumn(state);
    } catch (const FloatFault&) {
        return 0;
    }
    if (start >= -3000 && start < 457) {
        RecordingCanvas everyColumn;
        Check(Outcome(state, TraceEveryColumn, everyColumn) == fault);
        Check(Visible(everyColumn.calls) == Visible(canvas.calls));
    }
    return 0;
}
