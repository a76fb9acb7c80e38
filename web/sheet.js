// The sheet that the browser prints in the plotting look: the plot area painted again at
// 300 dpi (the page cannot know the printer's) onto the sheet's canvas, 15 cm wide, white
// below the plot, and the curves' entries.

const $ = (id) => document.getElementById(id);
const SheetDpi = 300;

// Makes the sheet for `plot`, in the screen's colours or (`paper`) the paper sheet's, or none
// where nothing is plotted.
export function prepareSheet(plot, plotting, paper) {
  document.body.classList.toggle('has-sheet', plotting && Boolean(plot));
  if (!plotting || !plot) return;
  const canvas = $('sheet-plot');
  const sheet = canvas.getContext('2d');
  sheet.fillStyle = '#ffffff';
  sheet.fillRect(0, 0, canvas.width, canvas.height);
  sheet.putImageData(plot.printed(canvas.width, SheetDpi, paper), 0, 0);
  $('sheet-entries').replaceChildren(...plot.sheetLines().map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
}

// The browser's printing takes the screen's colours; "Soubor › Tisk pro papír…" prints once in
// the paper sheet's (a white area, black frame and axes, dark green curves), saving toner.
// `state()` gives { plot, plotting } as they are when the browser prints; the result prints
// for paper.
export function watchPrinting(state) {
  let paper = false;
  addEventListener('beforeprint', () => {
    const { plot, plotting } = state();
    prepareSheet(plot, plotting, paper);
  });
  addEventListener('afterprint', () => { paper = false; });
  return () => {
    if (!state().plotting) return;
    paper = true;
    window.print();
  };
}
