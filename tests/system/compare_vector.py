"""Compares a picture rendered from the program's SVG or PDF with the PNG of the same drawing
(both 457 x 286): every pixel of the black area, its white frame and the yellow axes must be
equal, and the curves (lime) must lie within one pixel of each other both ways; the rendering
may hold the palette's colours only. A rendering at SCALE times the size is read at the centre
of each pixel's square. Prints what it found and exits 1 where they differ.
  compare_vector.py PNG RENDERED [SCALE]"""
import subprocess
import sys

WIDTH, HEIGHT = 457, 286
LIME = (0, 255, 0)
PALETTE = {(0, 0, 0), (255, 255, 255), (255, 255, 0), LIME}


def pixels(path, scale=1):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    width = WIDTH * scale
    if len(data) != width * HEIGHT * scale * 3:
        sys.exit(f"FAIL: {path} is not {width} x {HEIGHT * scale}")
    at = lambda x, y: 3 * ((y * scale + scale // 2) * width + x * scale + scale // 2)
    return [tuple(data[at(x, y):at(x, y) + 3]) for y in range(HEIGHT) for x in range(WIDTH)]


def near(picture, x, y, colour):
    return any(picture[yy * WIDTH + xx] == colour
               for yy in range(max(0, y - 1), min(HEIGHT, y + 2))
               for xx in range(max(0, x - 1), min(WIDTH, x + 2)))


png = pixels(sys.argv[1])
rendered = pixels(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1)
problems = []
foreign = {p for p in rendered if p not in PALETTE}
if foreign:
    problems.append(f"colours outside the palette: {sorted(foreign)[:5]}")
lime = 0
for y in range(HEIGHT):
    for x in range(WIDTH):
        a, b = png[y * WIDTH + x], rendered[y * WIDTH + x]
        if a == LIME or b == LIME:
            lime += 1
            if (a == LIME and not near(rendered, x, y, LIME)) or \
                    (b == LIME and not near(png, x, y, LIME)):
                problems.append(f"curve pixel {x},{y}: {a} in the PNG, {b} rendered")
        elif a != b and not near(png, x, y, LIME):
            problems.append(f"pixel {x},{y}: {a} in the PNG, {b} rendered")
print(f"{sys.argv[2]}: {lime} curve pixels, {len(problems)} differences")
for problem in problems[:10]:
    print("  " + problem)
if problems:
    sys.exit(1)
