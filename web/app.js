// The page's window: the desktop program's menus, panel, plot area and reports, on the plot
// module that paints with the program's own code and builds every text about what it drew.
import { report } from './dialogs.js';
import { addressWith, shareLink, showInAddress } from './links.js';
import { MenuBar } from './menubar.js';
import { watchForUpdates } from './offline.js';
import { copyPicture, fillSaveTypes, savePicture } from './pictures.js';
import { loadPlot } from './plot.js';
import { PreviewControl } from './preview.js';
import { prepareSheet } from './sheet.js';
import { Sound } from './sound.js';
import { PlotView } from './view.js';

const $ = (id) => document.getElementById(id);
const fields = ['a', 'b', 'c', 'scale'].map($);
const Defaults = Object.fromEntries(fields.map((field) => [field.id, field.defaultValue]));
const client = $('client'), panel = $('panel'), status = $('status'), canvas = $('plot');
const view = new PlotView(canvas, $('plot-box'));
const preview = new PreviewControl({
  fields, item: $('nahled'), said: $('preview-said'),
  steppers: { down: $('step-down'), up: $('step-up') },
  show: () => { view.show(); showStatus(); },
});

let plot = null; // the module, once loaded
let sound = null;
let plotting = false;

// --- Loading ---------------------------------------------------------------------------

// Where the plot module cannot load, the status bar says why and what to do; the commands
// then do nothing else.
let loadFailure = '';
const ready = (async () => {
  try {
    plot = await loadPlot();
  } catch (failure) {
    loadFailure = failure.message;
    status.textContent = loadFailure;
    status.classList.add('failure');
    document.documentElement.dataset.ready = 'failed';
    return;
  }
  sound = new Sound(plot);
  view.attach(plot);
  preview.attach(plot);
  canvas.setAttribute('aria-valuemax', String(plot.constants.pictureWidth - 1));
  fillSaveTypes(plot);
  document.documentElement.dataset.ready = 'true';
  performance.mark('parabola-ready');
})();

// --- The plot area ---------------------------------------------------------------------

function describe(text) {
  $('plot-description').textContent = text;
}

// The status bar shows the plot module's status line.
function showStatus() {
  status.textContent = plot.status();
}

// The plot area is a slider along its columns (WAI-ARIA), whose value is the point explored:
// screen readers in browse mode then hand it the arrow keys.
const NoPoint = canvas.getAttribute('aria-valuetext');
function showPoint(column, text) {
  canvas.setAttribute('aria-valuenow', String(column));
  canvas.setAttribute('aria-valuetext', text);
}

function paintPlotArea() {
  sound.stop();
  view.cursor = -1;
  showPoint(0, NoPoint);
  plot.showArea();
  view.repaint();
  describe(plot.description());
  showStatus();
  updateMenuItems();
  showInAddress('');
}

// What a draw left: the picture, the menu items, the description, and the status bar's word
// on a curve that lies wholly outside the plot area.
function present() {
  view.show();
  updateMenuItems();
  describe(plot.description());
  showStatus();
  showInAddress(plot.fragment());
}

// The report of a draw that ended in `code`, with the focus on the rejected field afterwards;
// true where the curve was drawn.
async function reportOutcome(code) {
  const { drawn, rejected } = plot.constants;
  if (code === drawn) return true;
  if (code === rejected) {
    const field = fields[plot.rejectedField()];
    await report('warning', plot.message(), '');
    if (field) {
      field.focus();
      field.select();
    }
  } else {
    await report('critical', plot.message(), plot.explanation());
  }
  return false;
}

function updateMenuItems() {
  $('play').setAttribute('aria-disabled', String(!plot || !plotting || !plot.hasCurves()));
  $('link').setAttribute('aria-disabled', String(!plot || !plotting || !plot.curveCount()));
  $('paper').setAttribute('aria-disabled', String(!plot || !plotting));
  preview.update(plotting);
}

// --- Commands --------------------------------------------------------------------------

async function parabolaClick() {
  await ready;
  if (!plot) return;
  $('formula').hidden = true;
  client.classList.add('plotting');
  panel.hidden = false;
  canvas.hidden = false;
  view.fit();
  paintPlotArea();
  plotting = true;
  updateMenuItems();
  $('kresli').focus();
}

function clearClick() {
  if (plotting) paintPlotArea();
}

// "Kresli": true where the curve was drawn whole; a rejected entry or a fault is reported.
async function drawClick() {
  await ready;
  if (!plot) return false;
  const start = performance.now();
  const code = plot.draw(fields.map((field) => field.value));
  if (code !== plot.constants.rejected) {
    present();
    performance.measure('parabola-draw', { start, end: performance.now() }); // for bench/web
    if (view.touchLayout.matches) canvas.scrollIntoView({ block: 'nearest' });
  }
  return reportOutcome(code);
}

// Opening an address with curves in its fragment (#2,-2,-2,25;1,0,0,30): the plotting look,
// and each curve drawn in turn, as "Kresli" draws it, up to the first that is rejected or
// faults; the fields hold the entries of the curve it ended on.
async function openLink() {
  const fragment = location.hash;
  await ready;
  if (!plot || !plot.linkHasCurves(fragment)) return;
  if (plotting) paintPlotArea(); else await parabolaClick();
  const code = plot.drawLink(fragment);
  const entries = plot.linkEntries();
  if (entries) fields.forEach((field, i) => { field.value = entries[i]; });
  present();
  await reportOutcome(code);
}

// "Konec": a tab that the page did not open cannot be closed by it, so the page then starts
// again as the program does, with the formula and the first entries.
function quitClick() {
  window.close();
  setTimeout(() => {
    plotting = false;
    $('formula').hidden = false;
    client.classList.remove('plotting');
    panel.hidden = true;
    canvas.hidden = true;
    status.textContent = loadFailure;
    for (const field of fields) field.value = Defaults[field.id];
    describe('');
    view.cursor = -1;
    showPoint(0, NoPoint);
    if (plot) {
      sound.stop();
      preview.reset();
      plot.showArea();
    }
    updateMenuItems();
    showInAddress('');
  }, 50);
}

// --- Pictures and links ----------------------------------------------------------------

// "Kopírovat odkaz": the address of the curves drawn since "Vymaž".
async function copyLinkClick() {
  if (!plot.curveCount()) return;
  const said = await shareLink(addressWith(plot.fragment()), view.touchLayout.matches);
  if (!said) return;
  plot.say(said);
  showStatus();
}

// "Kopírovat obrázek", and the status bar's word on where the picture went.
async function copyPictureClick() {
  const { pictureCopied, pictureNotCopied } = plot.constants;
  plot.say(await copyPicture(plot) ? pictureCopied : pictureNotCopied);
  showStatus();
}

// The browser's printing takes the screen's colours; "Soubor › Tisk pro papír…" prints once in
// the paper sheet's (a white area, black frame and axes, dark green curves), saving toner.
let paperSheet = false;
addEventListener('beforeprint', () => prepareSheet(plot, plotting, paperSheet));
addEventListener('afterprint', () => { paperSheet = false; });
function printPaperClick() {
  if (!plotting) return;
  paperSheet = true;
  window.print();
}

// --- Sound -----------------------------------------------------------------------------

// "Přehrát křivku" and H play the curves drawn (and stop them); Left, Right, Home and End on
// the plot area, or a finger or the mouse along it, explore the last curve column by column.
function reportSoundOutput(found) {
  plot.soundOutput(found);
  showStatus();
}

// `since`: when the key or click that asked for the sound came (for bench/web).
function playClick(since = performance.now()) {
  if (!plotting || !plot.hasCurves()) return;
  if (sound.playingCurves) {
    sound.stop();
    return;
  }
  const start = performance.now();
  plot.curvesSound();
  reportSoundOutput(sound.play(true));
  const end = performance.now();
  performance.measure('parabola-sound', { start, end }); // the samples made and handed over
  performance.measure('parabola-key-to-sound', { start: since, end });
}

// The cursor moved to `column` (-1: no curve to explore): its marker, its point as the
// slider's value and in the status bar, its column's tone.
function explored(column) {
  if (column < 0) return;
  view.cursor = column;
  view.show();
  showPoint(column, plot.pointText());
  plot.showPoint(sound.play(false));
  showStatus();
}

// --- Wiring ----------------------------------------------------------------------------

const menus = new MenuBar({
  tops: [$('menu-soubor'), $('menu-kresli')],
  plotMenu: $('plot-menu'),
  plot: canvas,
  client,
  actions: {
    link: copyLinkClick, paper: printPaperClick, konec: quitClick, parabola: parabolaClick,
    nahled: () => preview.toggle(),
    play: () => playClick(),
    copy: copyPictureClick, save: () => savePicture(plot),
  },
  canOpenPlotMenu: () => plotting,
});

document.addEventListener('keydown', (event) => {
  if (document.querySelector('dialog[open]')) return;
  if ((event.key === 's' || event.key === 'S') && (event.ctrlKey || event.metaKey) &&
      !event.altKey && plotting) {
    event.preventDefault();
    menus.closeMenus();
    savePicture(plot);
  }
});

// The plot area's keys: its menu, H to play, the arrows, Home and End to explore.
const Steps = { ArrowLeft: 'left', ArrowRight: 'right', Home: 'home', End: 'end' };
canvas.addEventListener('keydown', (event) => {
  if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
    event.preventDefault();
    const bounds = canvas.getBoundingClientRect();
    menus.openPlotMenu(bounds.left + 8, bounds.top + 8);
    return;
  }
  if (!plotting || event.ctrlKey || event.altKey || event.metaKey) return;
  if (event.key === 'h' || event.key === 'H') {
    event.preventDefault();
    playClick(event.timeStamp);
  } else if (event.key in Steps) {
    event.preventDefault();
    explored(plot.explore(plot.constants.steps[Steps[event.key]]));
  }
});

// A long press of a finger or pen opens the plot area's menu, where the browser opens none of
// its own (iOS).
let press = null;
const endPress = () => {
  if (press) clearTimeout(press.timer);
  press = null;
};
canvas.addEventListener('contextmenu', (event) => {
  event.preventDefault();
  if (press) menus.openedByPress(); // a long press that the browser reports itself
  endPress();
  menus.openPlotMenu(event.clientX, event.clientY);
});
// A finger or the mouse (its main button) on the plot area explores the column under it.
let exploring = null; // the pointer that explores, while it is down
canvas.addEventListener('pointerdown', (event) => {
  if (plotting && event.button === 0) {
    exploring = event.pointerId;
    explored(plot.exploreAt(view.columnAt(event)));
  }
});
canvas.addEventListener('pointermove', (event) => {
  if (event.pointerId !== exploring) return;
  const column = Math.max(0, Math.min(view.width - 1, view.columnAt(event)));
  if (column !== view.cursor) explored(plot.exploreAt(column));
});
for (const type of ['pointerup', 'pointercancel']) {
  canvas.addEventListener(type, (event) => { if (event.pointerId === exploring) exploring = null; });
}
canvas.addEventListener('pointerdown', (event) => {
  endPress();
  if (event.pointerType === 'mouse') return;
  const { clientX: x, clientY: y } = event;
  press = { x, y, timer: setTimeout(() => {
    press = null;
    menus.openPlotMenu(x, y);
    menus.openedByPress();
  }, 500) };
});
canvas.addEventListener('pointermove', (event) => {
  if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10) endPress();
});
for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
  canvas.addEventListener(type, endPress);
}

// The point explored stays in the status bar while the plot area has the focus.
canvas.addEventListener('blur', () => {
  if (!plot) return;
  plot.focusLeft();
  showStatus();
});

panel.addEventListener('submit', (event) => {
  event.preventDefault(); // Enter in a field, or "Kresli"
  drawClick();
});
$('vymaz').addEventListener('click', clearClick);
// Curves in the address: drawn on opening, and again when the fragment alone changes (a link
// followed within the page, or one typed into the address bar).
openLink();
addEventListener('hashchange', openLink);

// Offline use: the service worker keeps the page's files.
watchForUpdates(ready, () => Boolean(plot));
