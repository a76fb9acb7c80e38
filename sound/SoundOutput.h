#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The system's audio output, for the sounds of CurveSound: 44,100 frames a second, two
// channels of 16 bits, one sound at a time. Each system has its own file: SoundOutputPulse.cpp
// (PulseAudio, on Linux), SoundOutputWindows.cpp (the Windows multimedia API).
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts playing `samples` (left, right, left, ...), ending whatever plays, and returns at
    // once; false where there is no audio output, which the next call looks for again.
    virtual bool Play(std::vector<std::int16_t> samples) = 0;
    // Ends the sound that plays, if any.
    virtual void Stop() = 0;
    // Whether a sound plays, from Play until its last sample has been heard or Stop.
    virtual bool Playing() const = 0;
};

// The system's audio output. It connects to the system when it first plays, not before.
std::unique_ptr<SoundOutput> MakeSoundOutput();
