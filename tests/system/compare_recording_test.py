"""The comparison of a recorded sound with the WAV that should have played, on recordings made
from the trace tool's WAV with the faults an output can have: the same samples late, with gaps
or frames skipped, passes or is told a fault of timing; a wrong, missing or extra sample fails.
  compare_recording_test.py TRACE_TOOL"""
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SILENT = [0, 0]

work = tempfile.mkdtemp()
wav_path = os.path.join(work, "expected.wav")
subprocess.run([sys.argv[1], "--wav", wav_path, "2", "-2", "-2", "25"], check=True,
               stdout=subprocess.DEVNULL)
wav = open(wav_path, "rb").read()
values = list(struct.unpack("<%dh" % ((len(wav) - 44) // 2), wav[44:]))
first = next(i for i, v in enumerate(values) if v) // 2 * 2
sound = values[first:]


def frames(n):
    """The number of values in n frames."""
    return 2 * n


# One second into the sound, amid the curve's 1.9 s of sounding columns.
k = frames(44100)


def silence(n):
    return SILENT * n


# (what the recording holds, the exit code, words its report must hold)
CASES = {
    "the WAV, late": (silence(30000) + sound + silence(20000), 0, "silence put in: none"),
    "a gap": (silence(100) + sound[:k] + silence(220) + sound[k:] + silence(20000), 2,
              "silence put in: [("),
    "frames skipped": (silence(100) + sound[:k] + sound[k + frames(185):] + silence(20000), 2,
                       "frames skipped: [("),
    # Wine's PulseAudio output running dry: a gap, a few frames on from a later spot, a gap.
    "a gap, a short stretch on, a gap": (
        silence(100) + sound[:k] + silence(220) + sound[k + frames(185) : k + frames(220)]
        + silence(442) + sound[k + frames(220):] + silence(20000), 2, "frames skipped: [("),
    "a stutter, a few frames between gaps": (
        silence(100) + sound[:k] + silence(220) + sound[k + frames(185) : k + frames(187)]
        + silence(442) + sound[k + frames(187) : k + frames(3000)] + silence(441)
        + sound[k + frames(3200):] + silence(20000), 2, "frames skipped: [("),
    "a wrong frame between gaps": (
        silence(100) + sound[:k] + silence(220) + [sound[k] + 1, sound[k + 1]] + silence(442)
        + sound[k:] + silence(20000), 1, "differ"),
    "more than 0.5 s skipped": (
        silence(100) + sound[:k] + silence(220) + sound[k + frames(23000):] + silence(20000), 1,
        "skipped 23000 frames"),
    "one sample off": (silence(100) + sound[:k] + [sound[k] + 1] + sound[k + 1:]
                       + silence(20000), 1, "differ"),
    "a stretch played twice": (silence(100) + sound[: k + frames(3000)] + sound[k:]
                               + silence(20000), 1, "differ"),
    "quieter": (silence(100) + [v // 2 for v in sound] + silence(20000), 1, "differ"),
    "cut short": (silence(100) + sound[:k], 1, "too soon"),
    "sound after the end": (silence(100) + sound + silence(500) + sound[k : k + 200]
                            + silence(20000), 1, "not 0 after the end"),
    "silent": (silence(200000), 1, "silent"),
}

failures = 0
for name, (recording, code, words) in CASES.items():
    path = os.path.join(work, "played.raw")
    open(path, "wb").write(struct.pack("<%dh" % len(recording), *recording))
    run = subprocess.run([sys.executable, os.path.join(HERE, "compare_recording.py"), wav_path,
                          path], capture_output=True, text=True, timeout=120)
    report = run.stdout + run.stderr
    if run.returncode != code or words not in report:
        failures += 1
        print(f"FAIL: {name}: exit {run.returncode}, not {code}, or no '{words}' in:\n{report}")
if failures:
    sys.exit(1)
print(f"the comparison told all {len(CASES)} recordings right")
