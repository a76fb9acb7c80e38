#include "CurveSound.h"
#include "SoundOutput.h"

#include <windows.h>

#include <mmsystem.h>

namespace {

// The Windows multimedia API's wave output: the whole sound goes to the device in one buffer,
// which the system plays on its own.
class WaveOutput final : public SoundOutput {
  public:
    ~WaveOutput() override {
        if (device_) {
            Stop();
            waveOutClose(device_);
        }
    }

    bool Play(std::vector<std::int16_t> samples) override {
        if (!Open()) {
            return false;
        }
        Stop();
        samples_ = std::move(samples);
        header_ = {};
        header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
        header_.dwBufferLength = static_cast<DWORD>(samples_.size() * sizeof(std::int16_t));
        if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
            return false;
        }
        if (waveOutWrite(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(device_, &header_, sizeof header_);
            return false;
        }
        return true;
    }

    void Stop() override {
        if (!device_) {
            return;
        }
        waveOutReset(device_); // marks the buffer done
        if (header_.dwFlags & WHDR_PREPARED) {
            waveOutUnprepareHeader(device_, &header_, sizeof header_);
        }
    }

    bool Playing() const override {
        return device_ && (header_.dwFlags & WHDR_PREPARED) && !(header_.dwFlags & WHDR_DONE);
    }

  private:
    // Opens the default device the first time, and again after a try that found none.
    bool Open() {
        if (device_) {
            return true;
        }
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 2;
        format.nSamplesPerSec = CurveSound::SampleRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 4;
        format.nAvgBytesPerSec = CurveSound::SampleRate * 4;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
        }
        return device_ != nullptr;
    }

    HWAVEOUT device_ = nullptr;
    WAVEHDR header_ = {};
    std::vector<std::int16_t> samples_;
};

} // namespace

std::unique_ptr<SoundOutput> MakeSoundOutput() {
    return std::make_unique<WaveOutput>();
}
