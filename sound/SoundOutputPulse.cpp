#include "CurveSound.h"
#include "SoundOutput.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>

namespace {

// PulseAudio's simple API, loaded when the first sound plays: linked to the program, it and the
// libraries it needs (sound files' codecs among them) would load at every start, and a
// system without it could not start the program at all.
struct PulseSimple {
    decltype(&pa_simple_new) New;
    decltype(&pa_simple_write) Write;
    decltype(&pa_simple_flush) Flush;
    decltype(&pa_simple_get_latency) GetLatency;
    decltype(&pa_simple_free) Free;

    // The library's functions, or null where it or one of them is missing.
    static const PulseSimple* Load() {
        static const PulseSimple* const loaded = []() -> const PulseSimple* {
            void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                return nullptr;
            }
            static PulseSimple api;
            const auto find = [library](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    dlsym(library, name));
                return function != nullptr;
            };
            const bool all = find(api.New, "pa_simple_new") && find(api.Write, "pa_simple_write") &&
                             find(api.Flush, "pa_simple_flush") &&
                             find(api.GetLatency, "pa_simple_get_latency") &&
                             find(api.Free, "pa_simple_free");
            return all ? &api : nullptr;
        }();
        return loaded;
    }
};

// PulseAudio's simple API, whose calls block: a thread of its own connects, writes the samples
// and waits for them to be heard, while the window goes on.
class PulseOutput final : public SoundOutput {
  public:
    ~PulseOutput() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    bool Play(std::vector<std::int16_t> samples) override {
        std::unique_lock lock(mutex_);
        if (state_ == State::None || state_ == State::Failed) {
            if (thread_.joinable()) {
                thread_.join(); // the last try, which has ended
            }
            state_ = State::Connecting;
            thread_ = std::thread([this] { Run(); });
        }
        changed_.wait(lock, [this] { return state_ != State::Connecting; });
        if (state_ == State::Failed) {
            return false;
        }
        next_ = std::move(samples);
        hasNext_ = true;
        playing_ = true;
        changed_.notify_all();
        return true;
    }

    void Stop() override {
        {
            std::lock_guard lock(mutex_);
            hasNext_ = false;
            stop_ = true;
            playing_ = false;
        }
        changed_.notify_all();
    }

    bool Playing() const override {
        std::lock_guard lock(mutex_);
        return playing_;
    }

  private:
    enum class State { None, Connecting, Connected, Failed };

    // Frames written at a time: a stop or a new sound is heard within this and the buffer.
    static constexpr std::size_t ChunkFrames = CurveSound::FramesPerColumn;

    // The playback stream on the sound server, or none where there is no server or library.
    static pa_simple* Connect(const PulseSimple* pulse) {
        if (!pulse) {
            return nullptr;
        }
        const pa_sample_spec format{PA_SAMPLE_S16LE, CurveSound::SampleRate, 2};
        // 50 ms in the server's buffer: a key's tone starts soon after the key.
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = CurveSound::SampleRate / 20 * 4;
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        return pulse->New(nullptr, "Parabola", PA_STREAM_PLAYBACK, nullptr, "Křivka", &format,
                          nullptr, &buffer, &error);
    }

    void Run() {
        int error = 0;
        const PulseSimple* pulse = PulseSimple::Load();
        pa_simple* stream = Connect(pulse);
        std::unique_lock lock(mutex_);
        state_ = stream ? State::Connected : State::Failed;
        changed_.notify_all();
        while (stream) {
            changed_.wait(lock, [this] { return hasNext_ || quit_; });
            if (quit_) {
                break;
            }
            const std::vector<std::int16_t> samples = std::move(next_);
            hasNext_ = false;
            stop_ = false;
            lock.unlock();
            if (Write(*pulse, stream, samples)) {
                // What was written plays out on its own; the sound ends when the server's
                // latency has passed, unless a stop or a new sound comes first.
                const pa_usec_t latency = pulse->GetLatency(stream, &error);
                lock.lock();
                const bool interrupted =
                    changed_.wait_for(lock, std::chrono::microseconds(latency),
                                      [this] { return stop_ || hasNext_ || quit_; });
                lock.unlock();
                if (interrupted) {
                    pulse->Flush(stream, &error);
                }
            } else {
                pulse->Flush(stream, &error); // what waits in the buffer goes unheard
            }
            lock.lock();
            if (!hasNext_) {
                playing_ = false;
            }
        }
        lock.unlock();
        if (stream) {
            pulse->Free(stream);
        }
    }

    // Writes the samples a chunk at a time; false if a stop or a new sound came first.
    bool Write(const PulseSimple& pulse, pa_simple* stream,
               const std::vector<std::int16_t>& samples) {
        int error = 0;
        for (std::size_t at = 0; at < samples.size(); at += 2 * ChunkFrames) {
            {
                std::lock_guard lock(mutex_);
                if (stop_ || hasNext_ || quit_) {
                    return false;
                }
            }
            const std::size_t count = std::min(2 * ChunkFrames, samples.size() - at);
            if (pulse.Write(stream, samples.data() + at, count * 2, &error) < 0) {
                return false;
            }
        }
        return true;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    State state_ = State::None;
    std::vector<std::int16_t> next_;
    bool hasNext_ = false, stop_ = false, quit_ = false, playing_ = false;
};

} // namespace

std::unique_ptr<SoundOutput> MakeSoundOutput() {
    return std::make_unique<PulseOutput>();
}
