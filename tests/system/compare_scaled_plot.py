#!/usr/bin/python3
"""Finds the plot area in a screenshot of a scaled window and compares it, device pixel for
device pixel, with the picture that device_picture painted at the same ratio: the rows from
the frame's top to the status bar, every column. The two are lined up by their axes.
  compare_scaled_plot.py SCREENSHOT.png EXPECTED.png RATIO
Exit status 0 when they are equal; 1, with where they differ, when not."""
import math
import subprocess
import sys

YELLOW = (255, 255, 0)


def read(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True, timeout=60).stdout
    fields, offset = [], 0
    while len(fields) < 4:  # P6 WIDTH HEIGHT MAXVAL, each ended by one blank
        end = offset
        while data[end] not in b" \t\n\r":
            end += 1
        fields.append(data[offset:end])
        offset = end + 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[offset:offset + width * height * 3]
    if len(pixels) != width * height * 3:
        sys.exit(f"FAIL: {path} is cut short")
    return width, height, pixels


def pixel(image, x, y):
    width, _, pixels = image
    i = (y * width + x) * 3
    return tuple(pixels[i:i + 3])


def axes(image, ratio):
    """The top row of the horizontal axis and the left column of the vertical one: the first
    row with a long yellow run, the first column with a long yellow run below it."""
    width, height, _ = image
    long = int(150 * ratio)
    row = next((y for y in range(height)
                if sum(pixel(image, x, y) == YELLOW for x in range(0, width, 2)) * 2 >= long),
               None)
    if row is None:
        return None
    column = next((x for x in range(width)
                   if all(pixel(image, x, y) == YELLOW
                          for y in range(row + int(10 * ratio), row + int(40 * ratio), 3))),
                  None)
    return None if column is None else (column, row)


def main():
    shot, expected, ratio = read(sys.argv[1]), read(sys.argv[2]), float(sys.argv[3])
    found, wanted = axes(shot, ratio), axes(expected, ratio)
    if found is None or wanted is None:
        sys.exit(f"FAIL: no axes found at ratio {ratio} ({found} in the screenshot)")
    dx, dy = found[0] - wanted[0], found[1] - wanted[1]
    width, height, _ = expected
    # From the frame's first row (the rows above it hold the window's colour, which the
    # painted picture does not know) down to the status bar.
    bottom = round(385 * ratio)
    top = next(y for y in range(math.floor(98 * ratio), bottom)
               if pixel(expected, width // 4, y) == (255, 255, 255))
    if dx < 0 or dy + top < 0 or dx + width > shot[0] or dy + bottom > shot[1]:
        sys.exit(f"FAIL: the plot area lies outside the screenshot at {dx},{dy}")
    differ = [(x, y) for y in range(top, bottom) for x in range(width)
              if pixel(shot, x + dx, y + dy) != pixel(expected, x, y)]
    if differ:
        x, y = differ[0]
        sys.exit(f"FAIL: at ratio {ratio}, {len(differ)} device pixels differ, the first at "
                 f"{x},{y} of the surface: {pixel(shot, x + dx, y + dy)} on the screen, "
                 f"{pixel(expected, x, y)} painted")
    print(f"ratio {ratio}: the plot area on the screen is the scaled picture "
          f"({width} x {bottom - top} device pixels)")


main()
