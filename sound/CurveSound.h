#pragma once

#include "Geometry.h"
#include "RecordingCanvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sound of a curve, made from the calls that drew it: from left to right, each column of
// the plot area lasts 10 ms; where the curve is drawn on a column, a tone sounds whose pitch
// rises with the curve (200 Hz at the bottom row, 2,000 Hz at the top one), soft static is
// added where the curve lies below the x axis, and the sound moves from the left ear to the
// right one; where it is not, there is silence. Whole-number arithmetic throughout, so that a
// curve gives the same samples on every processor.
namespace CurveSound {

constexpr int SampleRate = 44100;
constexpr int FramesPerColumn = 441;                              // 10 ms
constexpr int Columns = Geometry::PlotRight - Geometry::PlotLeft; // the plot area's columns
constexpr int FadeFrames = 88;                 // 2 ms at each end of a run of columns
constexpr int GapFrames = SampleRate / 2;      // between two curves
constexpr std::int32_t Amplitude = 16384;      // half of full scale
constexpr std::int32_t StaticAmplitude = 1638; // a twentieth of full scale
constexpr int NoRow = -1;
constexpr int ToneFrames = SampleRate / 10; // a column's tone while exploring: 100 ms

// The row each column sounds at: that of the last MoveTo or LineTo on it within rows
// 100..385, or NoRow.
std::array<int, Columns> SoundingRows(const std::vector<CanvasCall>& calls);

// The tone's frequency for a row, 200 Hz * 10^((385 - row) / 285), as the step of a 32-bit
// phase per sample (2^32 is one cycle).
std::uint32_t PhaseStep(int row);

// A signal over the tone where a curve has a point of interest, on that point's column: two
// short high beeps where the curve starts (its vertex), one lower beep where it crosses an
// axis. Both lie above the tones' pitches, so that they are heard over any of them.
enum class SignalKind { Vertex, Crossing };
struct Signal {
    int column;
    SignalKind kind;
    friend bool operator==(const Signal&, const Signal&) = default;
};

// Two channels, left then right, 16 bits a sample: the curves one after the other, in the
// order they were drawn, with half a second of silence between them; each curve's `marks`
// (one list a curve, or none) over its tones, each from the start of its column on and cut
// at the curve's end.
std::vector<std::int16_t> Samples(const std::vector<std::vector<CanvasCall>>& curves,
                                  const std::vector<std::vector<Signal>>& marks = {});

// The tone of one column while exploring: ToneFrames frames as Samples makes them for a curve
// at `row` in `column`, faded in and out, with `signal` over it from its start. A column with
// no row (NoRow) gives the signal alone, or nothing.
std::vector<std::int16_t> ColumnTone(int row, int column,
                                     std::optional<SignalKind> signal = std::nullopt);

// Exploring a curve by keys: a cursor moves along the columns, one at a time, or to the first
// or last sounding column.
enum class Step { Left, Right, Home, End };
constexpr int NoColumn = -1;
// Where the cursor goes from column `at` (NoColumn before the first step, which starts at the
// first sounding column unless it is End) on a curve that sounds at `rows`. It stays within
// the plot area's columns; on a curve that sounds nowhere, Home and End go to its edges.
int Explore(const std::array<int, Columns>& rows, int at, Step step);

// The samples as a RIFF WAV file's bytes.
std::string Wav(const std::vector<std::int16_t>& samples);

} // namespace CurveSound
