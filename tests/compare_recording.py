"""Compares what a sound card played, recorded as raw samples (16-bit little-endian, two
channels), with a WAV file of what should have played: from the first sample that is not 0,
the recording must hold the WAV's samples, from its own first sample that is not 0 on, and
then silence. Prints how well they match and exits 1 where they do not. With
--wait-for-sound, waits up to 10 s for a recording that goes on to hold a sample that is not 0;
with --sounding-at-most SECONDS, checks that the sound in a recording lasts no longer.
  compare_recording.py WAV RECORDING
  compare_recording.py --wait-for-sound RECORDING
  compare_recording.py --sounding-at-most SECONDS RECORDING"""
import struct
import sys
import time


def samples(data):
    return struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])


def first_sound(values):
    for i in range(0, len(values) - 1, 2):
        if values[i] or values[i + 1]:
            return i
    return None


if sys.argv[1] == "--wait-for-sound":
    for _ in range(100):
        if first_sound(samples(open(sys.argv[2], "rb").read())) is not None:
            sys.exit(0)
        time.sleep(0.1)
    sys.exit("FAIL: no sound within 10 s")
if sys.argv[1] == "--sounding-at-most":
    values = samples(open(sys.argv[3], "rb").read())
    sounding = [i for i, v in enumerate(values) if v]
    seconds = (sounding[-1] - sounding[0]) / 2 / 44100 if sounding else 0
    print(f"recording: sound for {seconds:.2f} s")
    if not sounding or seconds > float(sys.argv[2]):
        sys.exit(f"FAIL: the sound lasted {seconds:.2f} s, longer than {sys.argv[2]} s")
    sys.exit(0)

wav = open(sys.argv[1], "rb").read()
if wav[:4] != b"RIFF" or wav[8:16] != b"WAVEfmt " or wav[36:40] != b"data":
    sys.exit(f"FAIL: {sys.argv[1]} is not the program's WAV")
expected = samples(wav[44:])
recorded = samples(open(sys.argv[2], "rb").read())

start = first_sound(recorded)
if start is None:
    sys.exit(f"FAIL: the recording ({len(recorded) // 2} frames) is silent")
expected = expected[first_sound(expected):]
got = recorded[start : start + len(expected)]
if len(got) < len(expected):
    sys.exit(f"FAIL: the recording ends {(len(expected) - len(got)) // 2} frames too soon")
differ = [i for i in range(len(expected)) if got[i] != expected[i]]
worst = max((abs(got[i] - expected[i]) for i in differ), default=0)
after = recorded[start + len(expected) :]
print(f"recording: {len(expected) // 2} frames compared from frame {start // 2}; "
      f"{len(differ)} samples differ (largest difference {worst}); "
      f"{sum(1 for v in after if v)} samples not 0 after the end")
if differ or any(after):
    sys.exit("FAIL: the recording is not the WAV")
