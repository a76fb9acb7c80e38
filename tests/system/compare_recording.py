"""Compares what a sound card played, recorded as raw samples (16-bit little-endian, two
channels), with a WAV file of what should have played: from the first sample that is not 0,
the recording must hold the WAV's samples, from its own first sample that is not 0 on, and
then silence. Prints how well they match. Exits 0 where they match, 2 where the recording holds
the WAV's samples in order but the output ran dry (silence put in) or skipped frames on the
way, 0.5 s of them at most, a fault of timing rather than of the samples, and 1 otherwise.
With --wait-for-sound, waits up to 10 s for a recording that goes on to hold a sample that is
not 0; with --wait-for-end, up to 20 s for one that holds 6 s, sound, and then 1 s of silence;
with --wait-past-sound SECONDS, up to 20 s for one that holds SECONDS from its first sound on;
with --sounding-at-most SECONDS, checks that the sound in a recording lasts no longer.
  compare_recording.py WAV RECORDING
  compare_recording.py --wait-for-sound RECORDING
  compare_recording.py --wait-for-end RECORDING
  compare_recording.py --wait-past-sound SECONDS RECORDING
  compare_recording.py --sounding-at-most SECONDS RECORDING"""
import struct
import sys
import time


def samples(data):
    return struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])


SILENT = (0, 0)
# The longest stretch of frames the output may skip at once that the comparison finds again,
# and how many frames on from there must match to say it did, unless the recording falls
# silent again sooner (an output that stutters plays a few frames between its gaps).
MOST_SKIPPED = 44100
MATCH_AFTER_SKIP = 2205
# How many of the WAV's frames the output may skip in all, for a fault of timing.
MOST_SKIPPED_IN_ALL = 22050


def frames(values):
    return list(zip(values[0::2], values[1::2]))


def first_sound(frames):
    return next((i for i, frame in enumerate(frames) if frame != SILENT), None)


def matching(expected, i, got, j, most):
    """How many frames on from the WAV's frame i and the recording's frame j are the same, up
    to most."""
    n = 0
    while n < most and i + n < len(expected) and j + n < len(got) and expected[i + n] == got[j + n]:
        n += 1
    return n


def resumed(expected, i, got, j):
    """Where the recording's frame j, not what the WAV has at frame i, goes on with the WAV
    after frames it skipped: how many the WAV has first, or None. The recording must go on
    with the WAV for MATCH_AFTER_SKIP frames, or to the WAV's end, or up to a silent frame."""
    for n in range(1, min(MOST_SKIPPED, len(expected) - i)):
        if expected[i + n] != got[j]:
            continue
        same = matching(expected, i + n, got, j, MATCH_AFTER_SKIP)
        if (same == MATCH_AFTER_SKIP or i + n + same == len(expected)
                or (j + same < len(got) and got[j + same] == SILENT)):
            return n
    return None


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
            found = resumed(expected, i, got, j) if j < len(got) else None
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
if sys.argv[1] == "--wait-for-end":
    for _ in range(200):
        recorded = frames(samples(open(sys.argv[2], "rb").read()))
        if (len(recorded) >= 6 * 44100 and first_sound(recorded) is not None
                and first_sound(recorded[-44100:]) is None):
            sys.exit(0)
        time.sleep(0.1)
    sys.exit(0)  # the comparison says what the recording lacks
if sys.argv[1] == "--wait-past-sound":
    for _ in range(200):
        recorded = frames(samples(open(sys.argv[3], "rb").read()))
        start = first_sound(recorded)
        if start is not None and len(recorded) - start >= float(sys.argv[2]) * 44100:
            sys.exit(0)
        time.sleep(0.1)
    sys.exit(f"FAIL: the recording did not reach {sys.argv[2]} s past its first sound in 20 s")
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
lost = sum(n for _, n in skipped)
if lost > MOST_SKIPPED_IN_ALL:
    sys.exit(f"FAIL: the output skipped {lost} frames of the WAV, more than {MOST_SKIPPED_IN_ALL}")
if silence or skipped:
    print("the samples are the WAV's, but the output ran dry or skipped frames on the way")
    sys.exit(2)
