"""Checks a printed sheet (PDF) as paper shows it: rasterized at 300 dpi (pdftocairo, which
places images on whole dots; pdftoppm puts an A4 page, 3508.33 dots high, a third of a dot
off and blends every image it draws), it is one
A4 page held portrait; its plot area, found by its black, is 15 cm wide and sharp: inside it
only the palette's colours, and the axes round(300 / 96) = 3 dots wide along their whole
length, its black exactly as large as the frame leaves it and in the page's middle; its text
(pdftotext) holds the heading and each entry line given, in their sizes. With --paper, the
sheet for paper: the area white inside its black frame, the axes black, the curves dark green,
and outside the area no colour but the text's greys. With --guides, the numbers on the axes and
the grid beneath the drawing: the grid's lines as wide as the axes along the area, in its grey
(light on paper), and the numbers in theirs (black on paper). Exits 1 on the first check that
fails.
  check_sheet.py [--paper] [--guides] SHEET.pdf LINE..."""
import re
import subprocess
import sys

DPI = 300
arguments = sys.argv[1:]
paper = "--paper" in arguments
guides = "--guides" in arguments
arguments = [argument for argument in arguments if argument not in ("--paper", "--guides")]
pdf, lines = arguments[0], arguments[1:]
png = subprocess.run(["pdftocairo", "-r", str(DPI), "-png", "-singlefile", pdf, "-"],
                     check=True, capture_output=True).stdout
size = subprocess.run(["identify", "-format", "%w %h", "png:-"], input=png, check=True,
                      capture_output=True).stdout.split()
width, height = int(size[0]), int(size[1])
pixels = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png, check=True,
                        capture_output=True).stdout
if abs(width - 2480) > 1 or abs(height - 3508) > 1:
    sys.exit(f"FAIL: the page is {width} x {height} dots, not A4 portrait at {DPI} dpi")
info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
pages = [line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")]
if pages != ["1"]:
    sys.exit(f"FAIL: the sheet is not one page:\n{info}")


BLACK, WHITE = (0, 0, 0), (255, 255, 255)
# The area, its frame, the axes and the curves.
if paper:
    AREA, FRAME, AXES, CURVE = WHITE, BLACK, BLACK, (0, 100, 0)
else:
    AREA, FRAME, AXES, CURVE = BLACK, WHITE, (255, 255, 0), (0, 255, 0)
PALETTE = {AREA, FRAME, AXES, CURVE}
# The guides' grid and numbers.
GRID, NUMBER = ((200, 200, 200), BLACK) if paper else ((64, 64, 64), (192, 192, 192))
if guides:
    PALETTE |= {GRID, NUMBER}


def colour(x, y):
    """The pixel's colour, as the palette's colour it stands for where a colour-managed PDF
    (an ICC-based image, as Chromium writes) has moved it by a step or two."""
    i = 3 * (y * width + x)
    value = tuple(pixels[i:i + 3])
    for entry in PALETTE:
        if all(abs(a - b) <= 2 for a, b in zip(value, entry)):
            return entry
    return value
# The plot area: the rows and columns that hold long runs of black (on paper, its frame's, and
# the area is the white within).
rows = [y for y in range(height) if sum(colour(x, y) == BLACK for x in range(0, width, 8)) > 100]
columns = [x for x in range(width) if sum(colour(x, y) == BLACK for y in range(0, height, 8)) > 60]
if not rows or not columns:
    sys.exit("FAIL: no plot area on the sheet")
top, bottom, left, right = rows[0], rows[-1], columns[0], columns[-1]
if paper:
    x, y = left + 50, top + 50  # clear of the axes and the curves' ends
    top = next(row for row in range(top, bottom) if colour(x, row) != FRAME)
    bottom = next(row for row in range(bottom, top, -1) if colour(x, row) != FRAME)
    left = next(column for column in range(left, right) if colour(column, y) != FRAME)
    right = next(column for column in range(right, left, -1) if colour(column, y) != FRAME)
# The desktop's area is 15 cm, 1772 dots, for 457 pixels: r = 3.877 dots a pixel, its 286 rows
# 1109 dots. The frame's pen is round(3 * 300 / 96) = 9 dots, centred on the edge pixels'
# scaled centres: it covers dots 1 to 9 at the top, and at the sides and the bottom, whose
# outer pixel lies outside the picture, 6 dots of it show. The black between is 1772 - 12 =
# 1760 dots wide and 1109 - 10 - 6 = 1093 high. The page's area is 568 CSS pixels, 1775 dots
# (r = 3.884, 1111 rows): the bottom pixel row's pen covers dots 1104 to 1112, of which 7
# show, and the black is 1763 x 1094.
black = (right - left + 1, bottom - top + 1)  # the area's, between its frame's lines
expected = min([(1760, 1093), (1763, 1094)], key=lambda size: abs(size[0] - black[0]))
if abs(black[0] - expected[0]) > 1 or abs(black[1] - expected[1]) > 1:
    sys.exit(f"FAIL: the plot area's black is {black[0]} x {black[1]} dots, not "
             f"{expected[0]} x {expected[1]}")
if abs((left + right) / 2 - (width - 1) / 2) > 6:  # half a millimetre
    sys.exit(f"FAIL: the plot area is off the page's middle: its black spans {left} to {right} "
             f"of {width} dots")
foreign = {colour(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)} - PALETTE
if foreign:
    sys.exit(f"FAIL: colours outside the palette in the plot area: {sorted(foreign)[:5]}")
for corner in [(10, 10), (width - 10, 10), (10, height - 10), (width - 10, height - 10)]:
    if colour(*corner) != WHITE:  # the paper around the sheet
        sys.exit(f"FAIL: the paper at {corner} is {colour(*corner)}, not white")
if paper:  # nothing but black, white and the text's greys anywhere on the sheet
    coloured = {value for value in (pixels[i:i + 3] for i in range(0, len(pixels), 3))
                if max(value) - min(value) > 4} - {bytes(CURVE)}
    if coloured:
        sys.exit(f"FAIL: colours on the paper sheet: {sorted(coloured)[:5]}")
# The vertical axis, across rows spread over its length, and the horizontal one down columns.
pen = round(DPI / 96)


def contiguous(points):
    """The runs of neighbouring points in `points` (sorted)."""
    runs = []
    for point in points:
        if runs and point == runs[-1][-1] + 1:
            runs[-1].append(point)
        else:
            runs.append([point])
    return runs


def axis_runs(positions, across, across_point):
    """The yellow run across each of `positions` (rows for the vertical axis), skipping the
    other axis and the places where a curve crosses or touches the axis; with the guides, the
    run nearest the axis (the numbers may share its colour), and not where a tick crosses."""
    runs = {p: [q for q in across if colour(*across_point(p, q)) == AXES] for p in positions}
    if guides:
        widest = {p: max(contiguous(run), key=len) for p, run in runs.items() if run}
        starts = sorted(run[0] for run in widest.values())
        axis = starts[len(starts) // 2] if starts else 0
        runs = {p: min(contiguous(run), key=lambda part: abs(part[0] - axis))
                for p, run in runs.items() if run}
        runs = {p: run for p, run in runs.items() if len(run) <= pen}  # ticks cross there
    runs = {p: run for p, run in runs.items() if len(run) < 50}  # not along the other axis
    starts = sorted(run[0] for run in runs.values() if run)
    if not starts:
        sys.exit("FAIL: no axis found")
    middle = starts[len(starts) // 2]
    return {p: run for p, run in runs.items()
            if not any(colour(*across_point(p, q)) == CURVE for q in across if abs(q - middle) < 20)}


checked = 0
for name, positions, across, across_point in [
        ("vertical axis on row", range(top + 40, bottom - 40, 37), range(left, right),
         lambda p, q: (q, p)),
        ("horizontal axis in column", range(left + 40, right - 40, 41), range(top, bottom),
         lambda p, q: (p, q))]:
    for position, run in axis_runs(positions, across, across_point).items():
        checked += 1
        if len(run) != pen or run[-1] - run[0] != pen - 1:
            sys.exit(f"FAIL: the {name} {position} is {len(run)} dots across, not {pen}")
if checked < 40:
    sys.exit(f"FAIL: the axes were found in only {checked} places")
if guides:
    # The grid's vertical lines along a row near the area's top, each as wide as a pen; the
    # numbers somewhere in the area.
    y = top + 20
    lines_across = contiguous([x for x in range(left, right) if colour(x, y) == GRID])
    if len(lines_across) < 10 or any(len(line) != pen for line in lines_across):
        sys.exit(f"FAIL: the grid's lines on row {y}: {[len(line) for line in lines_across]} "
                 f"dots wide, not {pen} each")
    numbers = sum(colour(x, yy) == NUMBER for yy in range(top, bottom, 2) for x in range(left, right, 2))
    if numbers < 200:
        sys.exit(f"FAIL: {numbers} dots of the numbers in the area")
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                      text=True).stdout
for wanted in ["Parabola"] + lines:
    if wanted not in text:
        sys.exit(f"FAIL: the sheet's text lacks {wanted!r}:\n{text}")
# The type's sizes: the heading 20 points, the formula 14 and the entries 11. A word's box is
# the font's ascent and descent high, 1.1 to 1.25 times its size in sans serif faces.
boxes = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True,
                       text=True).stdout
words = [(float(y1) - float(y0), word) for y0, y1, word in
         re.findall(r'yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>', boxes)]
for word, points in [("Parabola", 20), ("+", 14), ("měřítko", 11)]:
    heights = [height for height, text in words if text == word]
    if not heights:
        sys.exit(f"FAIL: no word {word!r} on the sheet")
    for height in heights:
        if not 1.05 <= height / points <= 1.3:
            sys.exit(f"FAIL: {word!r} is {height:.1f} points high, not set in {points} points")
print(f"sheet{' for paper' if paper else ''}: A4 at {DPI} dpi, plot area {right - left + 1} x {bottom - top + 1} dots, "
      f"axes {pen} dots, {len(lines)} entry lines")
