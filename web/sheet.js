// The sheet that the browser prints in the plotting look: the plot area painted again at
// 300 dpi (the page cannot know the printer's) onto the sheet's canvas, 15 cm wide, white
// below the plot, and the curves' entries; or a practice task's two sheets, the pupil's and
// the teacher's.

const $ = (id) => document.getElementById(id);

// The sheet laid out as the module's layout says (constants.sheet): its places, relative to
// the sheet's top left corner where they lie within it, its texts' sizes, and its canvases.
function layOut(sheet) {
  const set = (name, value, unit) =>
    document.documentElement.style.setProperty(`--sheet-${name}`, `${value}${unit}`);
  set('left', sheet.left, 'px');
  set('top', sheet.top, 'px');
  set('formula-top', sheet.formulaTop - sheet.top, 'px');
  set('plot-top', sheet.plotTop - sheet.top, 'px');
  set('plot-width', sheet.plotWidth, 'px');
  set('plot-height', sheet.plotHeight, 'px');
  set('lines-top', sheet.linesTop - sheet.top, 'px');
  set('title-size', sheet.titlePoints, 'pt');
  set('formula-size', sheet.formulaPoints, 'pt');
  set('exponent-size', sheet.exponentPoints, 'pt');
  set('line-size', sheet.linePoints, 'pt');
  for (const canvas of document.querySelectorAll('.sheet-plot')) {
    canvas.width = sheet.plotDots;
    canvas.height = sheet.plotRows;
  }
}

// A sheet's plot area and its lines.
function fillSheet(canvasId, entriesId, picture, lines) {
  const canvas = $(canvasId);
  const sheet = canvas.getContext('2d');
  sheet.fillStyle = '#ffffff';
  sheet.fillRect(0, 0, canvas.width, canvas.height);
  sheet.putImageData(picture(canvas.width), 0, 0);
  $(entriesId).replaceChildren(...lines.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
}

// Makes the sheet for `plot`, in the screen's colours or (`paper`) the paper sheet's, or none
// where it has nothing `printable`; or (`task`) the task's two sheets.
export function prepareSheet(plot, printable, paper, task = false) {
  document.body.classList.toggle('has-sheet', printable && Boolean(plot));
  document.body.classList.toggle('has-task', task);
  if (!printable || !plot) return;
  const { dpi } = plot.constants.sheet;
  layOut(plot.constants.sheet);
  if (!task) {
    fillSheet('sheet-plot', 'sheet-entries', (width) => plot.printed(width, dpi, paper),
              plot.sheetLines());
    return;
  }
  const { pupil, teacher } = plot.taskSheetLines();
  const picture = (width) => plot.taskPrinted(width, dpi, paper);
  fillSheet('sheet-plot', 'sheet-entries', picture, pupil);
  fillSheet('sheet-answers-plot', 'sheet-answers-entries', picture, teacher);
}

// The browser's printing takes the screen's colours; "Soubor › Tisk pro papír…" prints once in
// the paper sheet's (a white area, black frame and axes, dark green curves), saving toner.
// "Soubor › Tisk úlohy…" prints a practice task's two sheets, also for paper. `state()` gives
// { plot, paper, task } as they are when the browser prints: the module, and whether it has a
// sheet and a task's sheets to print; the result's `paper` and `task` print.
export function watchPrinting(state) {
  let paper = false, task = false;
  addEventListener('beforeprint', () => {
    const { plot, paper: printable } = state();
    prepareSheet(plot, printable, paper, task);
  });
  addEventListener('afterprint', () => { paper = task = false; });
  const printing = (forTask) => () => {
    if (!state().paper || (forTask && !state().task)) return;
    paper = true;
    task = forTask;
    window.print();
  };
  return { paper: printing(false), task: printing(true) };
}
