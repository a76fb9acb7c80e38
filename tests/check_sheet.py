"""Checks a printed sheet (PDF) as paper shows it: rasterized at 300 dpi (pdftocairo, which
places images on whole dots; pdftoppm puts an A4 page, 3508.33 dots high, a third of a dot
off and blends every image it draws), it is one
A4 page held portrait; its plot area, found by its black, is 15 cm wide and sharp: inside it
only the palette's colours, and the axes round(300 / 96) = 3 dots wide along their whole
length; its text (pdftotext) holds the heading and each entry line given. Exits 1 on the first
check that fails.
  check_sheet.py SHEET.pdf LINE..."""
import subprocess
import sys

DPI = 300
pdf, lines = sys.argv[1], sys.argv[2:]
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


BLACK, YELLOW, LIME = (0, 0, 0), (255, 255, 0), (0, 255, 0)
PALETTE = {BLACK, (255, 255, 255), YELLOW, LIME}


def colour(x, y):
    """The pixel's colour, as the palette's colour it stands for where a colour-managed PDF
    (an ICC-based image, as Chromium writes) has moved it by a step or two."""
    i = 3 * (y * width + x)
    value = tuple(pixels[i:i + 3])
    for entry in PALETTE:
        if all(abs(a - b) <= 2 for a, b in zip(value, entry)):
            return entry
    return value
# The plot area: the rows and columns that hold long runs of black.
rows = [y for y in range(height) if sum(colour(x, y) == BLACK for x in range(0, width, 8)) > 100]
columns = [x for x in range(width) if sum(colour(x, y) == BLACK for y in range(0, height, 8)) > 60]
if not rows or not columns:
    sys.exit("FAIL: no plot area on the sheet")
top, bottom, left, right = rows[0], rows[-1], columns[0], columns[-1]
expected = round(15 / 2.54 * DPI)
if abs((right - left) - expected) > expected / 50:  # the black, within its frame
    sys.exit(f"FAIL: the plot area's black is {right - left} dots wide, the area {expected}")
foreign = {colour(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)} - PALETTE
if foreign:
    sys.exit(f"FAIL: colours outside the palette in the plot area: {sorted(foreign)[:5]}")
# The vertical axis, across rows spread over its length, and the horizontal one down columns.
pen = round(DPI / 96)


def axis_runs(positions, across, across_point):
    """The yellow run across each of `positions` (rows for the vertical axis), skipping the
    other axis and the places where a curve crosses or touches the axis."""
    runs = {p: [q for q in across if colour(*across_point(p, q)) == YELLOW] for p in positions}
    runs = {p: run for p, run in runs.items() if len(run) < 50}  # not along the other axis
    starts = sorted(run[0] for run in runs.values() if run)
    if not starts:
        sys.exit("FAIL: no axis found")
    middle = starts[len(starts) // 2]
    return {p: run for p, run in runs.items()
            if not any(colour(*across_point(p, q)) == LIME for q in across if abs(q - middle) < 20)}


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
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                      text=True).stdout
for wanted in ["Parabola"] + lines:
    if wanted not in text:
        sys.exit(f"FAIL: the sheet's text lacks {wanted!r}:\n{text}")
print(f"sheet: A4 at {DPI} dpi, plot area {right - left + 1} x {bottom - top + 1} dots, "
      f"axes {pen} dots, {len(lines)} entry lines")
