"""Compares what a sound card played, recorded as raw samples (16-bit little-endian, two
channels), with a WAV file of what should have played: from the first sample that is not 0,
the recording must hold the WAV's samples, from its own first sample that is not 0 on, and
then silence. Prints how well they match. Exits 0 where they match, 2 where the recording holds
every sample it should but the output ran dry (silence put in) or skipped frames on the way, a
fault of timing rather than of the samples, and 1 otherwise. With --wait-for-sound, waits up
to 10 s for a recording that goes on to hold a sample that is not 0; with --sounding-at-most
SECONDS, checks that the sound in a recording lasts no longer.
  compare_recording.py WAV RECORDING
  compare_recording.py --wait-for-sound RECORDING
  compare_recording.py --sounding-at-most SECONDS RECORDING"""
import struct
import sys
import time


def samples(data):
    return struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])


SILENT = (0, 0)
# The longest stretch of frames the output may skip that the comparison finds again, and how
# many frames on from there must match to say it did.
MOST_SKIPPED = 44100
MATCH_AFTER_SKIP = 2205


def frames(values):
    return list(zip(values[0::2], values[1::2]))


def first_sound(frames):
    return next((i for i, frame in enumerate(frames) if frame != SILENT), None)


def align(expected, got):
    """Walks the WAV's frames and the recording's side by side. Silent frames in the recording
    that the WAV lacks are silence put in; a stretch of the WAV missing from the recording is
    frames skipped. Returns both as lists of (WAV frame, count), and the frames (WAV's,
    recording's) where the two differ some other way, or None."""
    silence, skipped = [], []
    i = j = 0
    while i < len(expected):
        if j < len(got) and got[j] == expected[i]:
            i, j = i + 1, j + 1
        elif j < len(got) and got[j] == SILENT:
            run = j
            while j < len(got) and got[j] == SILENT:
                j += 1
            silence.append((i, j - run))
        else:
            window = got[j : j + MATCH_AFTER_SKIP]
            found = next((n for n in range(1, MOST_SKIPPED)
                          if len(window) == MATCH_AFTER_SKIP and i + n < len(expected)
                          and expected[i + n] == window[0]
                          and expected[i + n : i + n + MATCH_AFTER_SKIP] == window), None)
            if found is None:
                return silence, skipped, (i, j)
            skipped.append((i, found))
            i += found
    return silence, skipped, None


if sys.argv[1] == "--wait-for-sound":
    for _ in range(100):
        if first_sound(frames(samples(open(sys.argv[2], "rb").read()))) is not None:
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
expected = frames(samples(wav[44:]))
recorded = frames(samples(open(sys.argv[2], "rb").read()))

start = first_sound(recorded)
if start is None:
    sys.exit(f"FAIL: the recording ({len(recorded)} frames) is silent")
expected = expected[first_sound(expected):]
got = recorded[start:]
silence, skipped, unexplained = align(expected, got)
print(f"recording: {len(expected)} frames compared from frame {start}", end="")
if unexplained is not None:
    i, j = unexplained
    print(f"; they differ at the WAV's frame {i}: {expected[i]} played as {got[j] if j < len(got) else 'nothing'}")
    if j >= len(got):
        sys.exit(f"FAIL: the recording ends {len(expected) - i} frames too soon")
    sys.exit("FAIL: the recording is not the WAV")
end = len(expected) + sum(n for _, n in silence) - sum(n for _, n in skipped)
after = sum(1 for frame in got[end:] if frame != SILENT)
print(f"; silence put in: {silence or 'none'}; frames skipped: {skipped or 'none'}; "
      f"{after} frames not 0 after the end")
if after:
    sys.exit("FAIL: the recording is not the WAV")
if silence or skipped:
    print("FAIL: the samples are the WAV's, but the output ran dry or skipped frames on the way")
    sys.exit(2)
