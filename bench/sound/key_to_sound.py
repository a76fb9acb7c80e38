"""Presses keys with xdotool and times each one's first sound on the null sink's monitor:
the first H, then RUNS steps (Home and End in turn), each after the last sound has ended. The
curve's sound starts with silence up to its first drawn column: its length, read from WAV (the
trace tool's for the same curve), is taken off the H's time.
  key_to_sound.py RUNS WAV"""
import statistics
import subprocess
import sys
import time

FRAME = 4  # two channels of 16 bits
BLOCK = 441 * FRAME  # 10 ms

recorder = subprocess.Popen(
    ["parec", "--device=out.monitor", "--format=s16le", "--rate=44100", "--channels=2",
     "--latency-msec=10", "--raw"], stdout=subprocess.PIPE)


def sounding(block):
    return any(block[i] or block[i + 1] for i in range(0, len(block) - 1, 2))


def quiet(seconds):
    """Reads until `seconds` of silence have come in a row."""
    needed = int(seconds * 100)
    silent = 0
    while silent < needed:
        silent = 0 if sounding(recorder.stdout.read(BLOCK)) else silent + 1


def key_to_sound(key):
    quiet(0.3)
    start = time.monotonic()
    subprocess.run(["xdotool", "key", key], check=True)
    deadline = start + 10
    while time.monotonic() < deadline:
        if sounding(recorder.stdout.read(BLOCK)):
            return 1000 * (time.monotonic() - start)
    sys.exit(f"key-to-sound: no sound within 10 s of {key}")


def leading_silence(path):
    data = open(path, "rb").read()[44:]
    for at in range(0, len(data) - FRAME + 1, FRAME):
        if any(data[at:at + FRAME]):
            return 1000 * at / FRAME / 44100
    sys.exit("key-to-sound: the WAV is silent")


try:
    first = key_to_sound("h") - leading_silence(sys.argv[2])
    subprocess.run(["xdotool", "key", "h"], check=True)  # stops the curve
    steps = [key_to_sound(("Home", "End")[i % 2]) for i in range(int(sys.argv[1]))]
finally:
    recorder.kill()
print(f"key to sound: first H {first:.1f} ms (PulseAudio's library loaded and connected), "
      f"a step's tone {statistics.median(steps):.1f} ms (median of {len(steps)}, "
      f"{min(steps):.1f} to {max(steps):.1f})")
