#!/usr/bin/python3
"""Looks for a black-and-white picture in a screenshot, pixel for pixel: somewhere the
screenshot holds exactly the picture's pixels, as it does where the picture is shown at its
own resolution, neither enlarged nor blended.
  find_picture.py SCREENSHOT.png PICTURE.png
Exit status 0, with where it is, when it is found; 1 when not."""
import subprocess
import sys


def read(path):
    """Width, height and one byte a pixel (its red), from any image convert reads."""
    try:
        data = subprocess.run(["convert", path, "-depth", "8", "-colorspace", "sRGB", "rgb:-"],
                              check=True, capture_output=True, timeout=60).stdout
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True, timeout=60).stdout.split()
    except subprocess.CalledProcessError:
        sys.exit(f"FAIL: cannot read {path}")
    width, height = int(size[0]), int(size[1])
    if len(data) != width * height * 3:
        sys.exit(f"FAIL: {path} is cut short")
    return width, height, data


def main():
    shot, picture = read(sys.argv[1]), read(sys.argv[2])
    sw, sh, spx = shot
    pw, ph, ppx = picture
    ink = [(x, y) for y in range(ph) for x in range(pw) if ppx[(y * pw + x) * 3] == 0]
    if not ink:
        sys.exit(f"FAIL: {sys.argv[2]} has no ink")
    first = ink[0]
    # Candidates: where the screenshot has a black pixel that could be the picture's first ink.
    rows = [ppx[y * pw * 3:(y + 1) * pw * 3] for y in range(ph)]
    for y in range(first[1], sh - ph + first[1] + 1):
        line = spx[y * sw * 3:(y + 1) * sw * 3]
        x = line.find(b"\0\0\0")
        while x >= 0:
            if x % 3 == 0:
                left, top = x // 3 - first[0], y - first[1]
                if 0 <= left <= sw - pw and all(
                        spx[((top + r) * sw + left) * 3:((top + r) * sw + left + pw) * 3]
                        == rows[r] for r in range(ph)):
                    print(f"found at {left},{top}")
                    return
            x = line.find(b"\0\0\0", x + 1)
    sys.exit(f"FAIL: {sys.argv[2]} is not shown pixel for pixel in {sys.argv[1]}")


main()
