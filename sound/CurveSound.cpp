#include "CurveSound.h"

#include "Geometry.h"
#include "Sine.h"

#include <algorithm>

namespace CurveSound {

namespace {

// 200 Hz as a phase step, in units of 1/256: 200 * 2^32 / 44100 * 256.
constexpr std::uint64_t BaseStep256 = 4986447292;
// 10^(1/285), the ratio between the pitches of two neighbouring rows, in units of 2^-24.
constexpr std::uint64_t RowRatio = 16913312;

// A 32-bit xorshift generator: the static, from the same seed for every curve.
class Static {
  public:
    // Uniform within +-StaticAmplitude.
    std::int32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        const std::int64_t centred = std::int64_t{state_ >> 16} - 32768;
        return static_cast<std::int32_t>(centred * StaticAmplitude / 32768);
    }

  private:
    std::uint32_t state_ = 0x2545F491u;
};

std::int16_t Clamp(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

// What goes on sounding from one column to the next: the tone's phase and the static.
struct Voice {
    std::uint32_t phase = 0;
    Static noise;
};

// Appends frames [first, first + count) of a sound of the tone for `row`, panned to `column`,
// that fades in from frame runStart and out to frame runEnd.
void AddFrames(int row, int column, std::int64_t first, int count, std::int64_t runStart,
               std::int64_t runEnd, Voice& voice, std::vector<std::int16_t>& out) {
    // Equal-power panning: left cos, right sin of a quarter turn times column / 456.
    const auto turn = static_cast<std::uint32_t>(std::uint64_t{QuarterTurn} * column / 456);
    const std::int64_t left = Sine(turn + QuarterTurn), right = Sine(turn);
    const std::uint32_t step = PhaseStep(row);
    const bool below = row > Geometry::OriginRow;
    for (std::int64_t frame = first; frame < first + count; ++frame) {
        std::int64_t value = std::int64_t{Sine(voice.phase)} * Amplitude >> 16;
        if (below) {
            value += voice.noise.Next();
        }
        const std::int64_t fade =
            std::min<std::int64_t>({FadeFrames, frame - runStart, runEnd - frame});
        value = value * fade / FadeFrames;
        out.push_back(Clamp(value * left >> 16));
        out.push_back(Clamp(value * right >> 16));
        voice.phase += step;
    }
}

// A signal's beeps: each `beepFrames` long at `hertz`, `pauseFrames` apart.
struct Beeps {
    int count, beepFrames, pauseFrames;
    std::uint32_t hertz;
};
constexpr Beeps VertexBeeps{2, 1103, 662, 3000}; // 25 ms, 15 ms apart
constexpr Beeps CrossingBeeps{1, 1764, 0, 2500}; // 40 ms
constexpr std::int32_t SignalAmplitude = 12000;

const Beeps& BeepsOf(SignalKind kind) {
    return kind == SignalKind::Vertex ? VertexBeeps : CrossingBeeps;
}

// The frames a signal lasts.
int SignalLength(SignalKind kind) {
    const Beeps& beeps = BeepsOf(kind);
    return beeps.count * beeps.beepFrames + (beeps.count - 1) * beeps.pauseFrames;
}

// Mixes `kind`'s signal, panned to `column`, into the frames of `out` from frame `first` on,
// up to `out`'s end.
void MixSignal(SignalKind kind, int column, std::size_t first, std::vector<std::int16_t>& out) {
    const Beeps& beeps = BeepsOf(kind);
    const auto turn = static_cast<std::uint32_t>(std::uint64_t{QuarterTurn} * column / 456);
    const std::int64_t left = Sine(turn + QuarterTurn), right = Sine(turn);
    const auto step = static_cast<std::uint32_t>((std::uint64_t{beeps.hertz} << 32) / SampleRate);
    std::uint32_t phase = 0;
    for (int beep = 0; beep < beeps.count; ++beep) {
        const std::size_t start =
            first + std::size_t(beep) * (beeps.beepFrames + beeps.pauseFrames);
        for (int frame = 0; frame < beeps.beepFrames; ++frame) {
            const std::size_t at = 2 * (start + frame);
            if (at + 1 >= out.size()) {
                return;
            }
            const std::int64_t fade =
                std::min<std::int64_t>({FadeFrames, frame, beeps.beepFrames - 1 - frame});
            const std::int64_t value =
                (std::int64_t{Sine(phase)} * SignalAmplitude >> 16) * fade / FadeFrames;
            out[at] = Clamp(out[at] + (value * left >> 16));
            out[at + 1] = Clamp(out[at + 1] + (value * right >> 16));
            phase += step;
        }
    }
}

// Appends one curve's samples.
void AddCurve(const std::vector<CanvasCall>& calls, std::vector<std::int16_t>& out) {
    const std::array<int, Columns> rows = SoundingRows(calls);
    Voice voice;
    // The first and last frames of the run of sounding columns being made.
    std::int64_t runStart = 0, runEnd = 0;
    for (int column = 0; column < Columns; ++column) {
        const int row = rows[column];
        if (row == NoRow) {
            out.insert(out.end(), 2 * FramesPerColumn, 0);
            continue;
        }
        if (column == 0 || rows[column - 1] == NoRow) {
            int last = column;
            while (last + 1 < Columns && rows[last + 1] != NoRow) {
                ++last;
            }
            runStart = std::int64_t{column} * FramesPerColumn;
            runEnd = (std::int64_t{last} + 1) * FramesPerColumn - 1;
        }
        AddFrames(row, column, std::int64_t{column} * FramesPerColumn, FramesPerColumn, runStart,
                  runEnd, voice, out);
    }
}

} // namespace

std::array<int, Columns> SoundingRows(const std::vector<CanvasCall>& calls) {
    std::array<int, Columns> rows;
    rows.fill(NoRow);
    for (const CanvasCall& call : calls) {
        const bool point = call.op == CanvasCall::Op::MoveTo || call.op == CanvasCall::Op::LineTo;
        const std::int32_t x = call.v[0], y = call.v[1];
        if (point && x >= 0 && x < Columns && y >= Geometry::PlotTop && y <= Geometry::PlotBottom) {
            rows[x] = y;
        }
    }
    return rows;
}

std::uint32_t PhaseStep(int row) {
    std::uint64_t step = BaseStep256;
    for (int k = row; k < Geometry::PlotBottom; ++k) {
        step = (step * RowRatio) >> 24; // under 2^36 * 2^24.1: no overflow
    }
    return static_cast<std::uint32_t>((step + 128) >> 8);
}

std::vector<std::int16_t> Samples(const std::vector<std::vector<CanvasCall>>& curves,
                                  const std::vector<std::vector<Signal>>& marks) {
    std::vector<std::int16_t> out;
    const std::size_t curveSamples = std::size_t(2) * Columns * FramesPerColumn;
    out.reserve(curves.empty() ? 0 : curves.size() * (curveSamples + 2 * GapFrames));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i > 0) {
            out.insert(out.end(), 2 * GapFrames, 0);
        }
        const std::size_t start = out.size() / 2; // the curve's first frame
        AddCurve(curves[i], out);
        for (const Signal& signal : i < marks.size() ? marks[i] : std::vector<Signal>{}) {
            if (signal.column >= 0 && signal.column < Columns) {
                MixSignal(signal.kind, signal.column,
                          start + std::size_t(signal.column) * FramesPerColumn, out);
            }
        }
    }
    return out;
}

std::vector<std::int16_t> ColumnTone(int row, int column, std::optional<SignalKind> signal) {
    std::vector<std::int16_t> out;
    if (row != NoRow) {
        out.reserve(2 * ToneFrames);
        Voice voice;
        AddFrames(row, column, 0, ToneFrames, 0, ToneFrames - 1, voice, out);
    }
    if (signal) {
        out.resize(std::max(out.size(), std::size_t(2) * SignalLength(*signal)), 0);
        MixSignal(*signal, column, 0, out);
    }
    return out;
}

int Explore(const std::array<int, Columns>& rows, int at, Step step) {
    const auto sounds = [](int row) { return row != NoRow; };
    const auto first = std::find_if(rows.begin(), rows.end(), sounds);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), sounds);
    // On a curve that sounds nowhere, the edges of the plot area.
    const int firstColumn = first == rows.end() ? 0 : static_cast<int>(first - rows.begin());
    const int lastColumn =
        last == rows.rend() ? Columns - 1 : Columns - 1 - static_cast<int>(last - rows.rbegin());
    if (step == Step::Home || (at == NoColumn && step != Step::End)) {
        return firstColumn;
    }
    if (step == Step::End) {
        return lastColumn;
    }
    return std::clamp(at + (step == Step::Left ? -1 : 1), 0, Columns - 1);
}

std::string Wav(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) { // little-endian
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);                 // the format chunk's size
    put(1, 2);                  // PCM
    put(2, 2);                  // channels
    put(SampleRate, 4);         // frames a second
    put(SampleRate * 2 * 2, 4); // bytes a second
    put(2 * 2, 2);              // bytes a frame
    put(16, 2);                 // bits a sample
    bytes += "data";
    put(dataSize, 4);
    std::size_t at = bytes.size();
    bytes.resize(at + samples.size() * 2);
    for (const std::int16_t sample : samples) {
        const auto value = static_cast<std::uint16_t>(sample);
        bytes[at++] = static_cast<char>(value & 0xFF);
        bytes[at++] = static_cast<char>(value >> 8);
    }
    return bytes;
}

} // namespace CurveSound
