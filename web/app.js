// The page's window: the desktop program's menus, panel, plot area and reports, on the plot
// module that paints with the program's own code, keeps what is drawn, plays it, and builds
// every text about it. Each command of the module leaves a view state, which present() shows.
import { report } from './dialogs.js';
import { addressWith, shareLink, showInAddress } from './links.js';
import { MenuBar } from './menubar.js';
import { showPanel } from './panel.js';
import { watchForUpdates } from './offline.js';
import { copyPicture, fillSaveTypes, savePicture } from './pictures.js';
import { loadPlot } from './plot.js';
import { PreviewControl } from './preview.js';
import { watchPointer } from './pointer.js';
import { watchPrinting } from './sheet.js';
import { WebAudioOutput } from './sound.js';
import { PlotView } from './view.js';

const $ = (id) => document.getElementById(id);
const fields = ['a', 'b', 'c', 'scale'].map($);
const entryTexts = () => fields.map((field) => field.value);
const Defaults = Object.fromEntries(fields.map((field) => [field.id, field.defaultValue]));
const client = $('client'), panel = $('panel'), status = $('status'), canvas = $('plot');
const area = new PlotView(canvas, $('plot-box'));
const preview = new PreviewControl({
  fields, item: $('nahled'), steppers: { down: $('step-down'), up: $('step-up') },
  show: () => present(),
});

let plot = null; // the module, once loaded
let plotting = false;
let shown = null; // the view state shown last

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
  plot.module.audio = new WebAudioOutput();
  area.attach(plot);
  preview.attach(plot);
  canvas.setAttribute('aria-valuemax', String(plot.constants.pictureWidth - 1));
  fillSaveTypes(plot);
  document.documentElement.dataset.ready = 'true';
  performance.mark('parabola-ready');
})();

// --- What a command left ---------------------------------------------------------------

// A text or attribute changed only where it differs: a live region speaks at each change.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}
function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// Told to screen readers once, in the one live region: at once, or once the entries rest.
let resting = 0;
function announce({ announcement, atRest }) {
  clearTimeout(resting);
  if (!announcement) return;
  if (!atRest) setText($('said'), announcement);
  else resting = setTimeout(() => setText($('said'), announcement), plot.constants.restMilliseconds);
}

// The plot area is a slider along its columns (WAI-ARIA), whose value is the point explored:
// screen readers in browse mode then hand it the arrow keys.
const NoPoint = canvas.getAttribute('aria-valuetext');

// Shows the module's view state: the status bar, the plot area and its description, the
// point explored, the menu items, the address, and what is told; the report it ended in, if
// any, in a box, the rejected field taking the focus afterwards. Resolves to the view state.
async function present(view = plot.view()) {
  shown = view;
  setText(status, view.status);
  setText($('plot-description'), view.description);
  setAttribute(canvas, 'aria-valuenow', String(Math.max(view.pointColumn, 0)));
  setAttribute(canvas, 'aria-valuetext', view.pointColumn < 0 ? NoPoint : view.point);
  area.show();
  updateMenuItems();
  if (plotting) showInAddress(view.address);
  if (view.fields) fields.forEach((field, i) => { field.value = view.fields[i]; });
  announce(view);
  showPanel(view);
  if (view.report) {
    const { kind, message, explanation, field } = view.report;
    await report(kind, message, explanation);
    if (fields[field]) {
      fields[field].focus();
      fields[field].select();
    }
  }
  return view;
}

function updateMenuItems() {
  const off = (usable) => String(!plot || !plotting || !usable);
  setAttribute($('play'), 'aria-disabled', off(shown && shown.curves));
  setAttribute($('odebrat'), 'aria-disabled', off(shown && shown.takeBack));
  setAttribute($('link'), 'aria-disabled', off(shown && shown.fragment));
  setAttribute($('paper'), 'aria-disabled', off(true));
  for (const [id, on] of [['cisla', shown && shown.numbers], ['mrizka', shown && shown.grid],
                          ['zakladni', shown && shown.parent],
                          ['popis-item', shown && shown.panel],
                          ['najdi', shown && shown.practice],
                          ...[1, 2, 3].map((level) => [`uroven-${level}`,
                                                       shown ? shown.level === level : level === 1])]) {
    setAttribute($(id), 'aria-disabled', off(true));
    setAttribute($(id), 'aria-checked', String(Boolean(on)));
  }
  setAttribute($('dalsi'), 'aria-disabled', off(shown && shown.practice));
  setAttribute($('reseni'), 'aria-disabled', off(shown && shown.solution));
  setAttribute($('odkaz-ulohy'), 'aria-disabled', off(shown && shown.practice));
  setAttribute($('tisk-ulohy'), 'aria-disabled', off(shown && shown.practice));
  preview.update(plotting, Boolean(shown && shown.previewing));
}

// --- Commands --------------------------------------------------------------------------

async function parabolaClick() {
  await ready;
  if (!plot) return;
  $('formula').hidden = true;
  client.classList.add('plotting');
  panel.hidden = false;
  canvas.hidden = false;
  area.fit();
  plotting = true;
  plot.showArea();
  present();
  $('kresli').focus();
}

function clearClick() {
  if (!plotting) return;
  plot.showArea();
  present();
}

// "Kresli": true where the curve was drawn whole; a rejected entry or a fault is reported.
async function drawClick() {
  await ready;
  if (!plot) return false;
  const start = performance.now();
  plot.draw(entryTexts());
  const view = present();
  performance.measure('parabola-draw', { start, end: performance.now() }); // for bench/web
  if (area.touchLayout.matches) canvas.scrollIntoView({ block: 'nearest' });
  return !(await view).report;
}

// Opening an address with curves in its fragment (#2,-2,-2,25;1,0,0,30), or a task's
// (#uloha=1,8412394107,25): the plotting look,
// and each curve drawn in turn, as "Kresli" draws it, up to the first that is rejected or
// faults; the fields hold the entries of the curve it ended on.
async function openLink() {
  const fragment = location.hash;
  await ready;
  if (plot && plot.linkIsTask(fragment)) { // a task's link: practice, on its task
    if (!plotting) await parabolaClick();
    plot.openTask(fragment, entryTexts());
    await present();
    return;
  }
  if (!plot || !plot.linkHasCurves(fragment)) return;
  if (plotting) plot.showArea(); else await parabolaClick();
  plot.drawLink(fragment);
  const entries = plot.linkEntries();
  if (entries) fields.forEach((field, i) => { field.value = entries[i]; });
  await present();
}

// "Soubor › Nápověda" and F1: the guide, a page of the site (kept offline with the page), in a
// tab of its own, so that what is drawn stays.
function helpClick() {
  window.open('napoveda.html', 'napoveda');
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
    for (const field of fields) field.value = Defaults[field.id];
    if (plot) {
      if (shown && shown.previewing) plot.previewOff();
      plot.showArea();
      present();
    }
    status.textContent = loadFailure;
    setText($('plot-description'), '');
    setText($('said'), '');
    showInAddress('');
  }, 50);
}

// --- Pictures, links and sound ---------------------------------------------------------

// "Kopírovat odkaz": the address of the curves drawn since "Vymaž".
async function copyLinkClick() {
  if (!shown || !shown.fragment) return;
  const said = await shareLink(addressWith(shown.fragment), area.touchLayout.matches,
                               plot.constants);
  if (!said) return;
  plot.say(said);
  present();
}

// "Kopírovat obrázek", and the status bar's word on where the picture went.
async function copyPictureClick() {
  const { pictureCopied, pictureNotCopied } = plot.constants;
  plot.say(await copyPicture(plot) ? pictureCopied : pictureNotCopied);
  present();
}

const printing = watchPrinting(() => ({ plot, plotting, practice: shown && shown.practice }));

// "Přehrát křivku" and H play the curves drawn, or stop them. `since`: when the key or click
// that asked for the sound came (for bench/web).
function playClick(since = performance.now()) {
  if (!plotting || !shown.curves) return;
  const start = performance.now();
  plot.playOrStop();
  const end = performance.now();
  present();
  performance.measure('parabola-sound', { start, end }); // the samples made and handed over
  performance.measure('parabola-key-to-sound', { start: since, end });
}

// Left, Right, Home and End on the plot area, or a finger or the mouse along it, explore the
// last curve column by column.
function exploreAt(column, again) {
  if (column === shown.pointColumn && !again) return;
  plot.exploreAt(column);
  present();
}

// "Soubor › Kopírovat odkaz na úlohu": the address of the task shown, for a whole class.
async function copyTaskLinkClick() {
  if (!plotting || !shown || !shown.practice) return;
  const { taskLinkShared, taskLinkCopied, linkNotCopied } = plot.constants;
  const said = await shareLink(addressWith(shown.taskFragment), area.touchLayout.matches,
                               { linkShared: taskLinkShared, linkCopied: taskLinkCopied,
                                 linkNotCopied });
  if (!said) return;
  plot.say(said);
  present();
}

// "Kresli › Najdi křivku" and its items: what they do is the module's.
function practiceClick(command) {
  if (!plotting || !shown) return;
  command();
  present();
}

// "Kresli › Čísla na osách", "Kresli › Mřížka" and "Kresli › Základní křivka": on or off;
// without the preview, every edit of a field goes to the module, whose views follow it.
function switchGuides(name, on) {
  if (!plotting) return;
  plot[name](on, entryTexts());
  present();
}
for (const field of fields) {
  field.addEventListener('input', () => {
    if (plotting && shown && !shown.previewing) { // what follows the fields is the module's
      plot.entriesEdited(entryTexts());
      present();
    }
  });
}

// --- Wiring ----------------------------------------------------------------------------

const menus = new MenuBar({
  tops: [$('menu-soubor'), $('menu-kresli')],
  plotMenu: $('plot-menu'),
  plot: canvas,
  client,
  actions: {
    napoveda: helpClick, link: copyLinkClick, paper: printing.paper, 'tisk-ulohy': printing.task, konec: quitClick, parabola: parabolaClick,
    nahled: () => preview.toggle(),
    cisla: () => switchGuides('setNumbers', !shown.numbers),
    mrizka: () => switchGuides('setGrid', !shown.grid),
    zakladni: () => switchGuides('setParent', !shown.parent),
    'popis-item': () => { if (plotting) { plot.setPanel(!shown.panel); present(); } },
    najdi: () => practiceClick(() => plot.setPractice(!shown.practice, entryTexts())),
    'uroven-1': () => practiceClick(() => plot.setLevel(1)),
    'uroven-2': () => practiceClick(() => plot.setLevel(2)),
    'uroven-3': () => practiceClick(() => plot.setLevel(3)),
    dalsi: () => practiceClick(() => plot.nextTask()),
    reseni: () => practiceClick(() => plot.showSolution()),
    'odkaz-ulohy': copyTaskLinkClick,
    play: () => playClick(),
    odebrat: () => takeBackClick(),
    copy: copyPictureClick, save: () => savePicture(plot),
  },
  canOpenPlotMenu: () => plotting,
});

document.addEventListener('keydown', (event) => {
  if (plot && plot.key('window', event).kind === plot.constants.actions.help) {
    event.preventDefault(); // the browser's own help
    menus.closeMenus();
    helpClick();
    return;
  }
  if (document.querySelector('dialog[open]')) return;
  if ((event.key === 's' || event.key === 'S') && (event.ctrlKey || event.metaKey) &&
      !event.altKey && plotting) {
    event.preventDefault();
    menus.closeMenus();
    savePicture(plot);
  }
});

// "Kresli › Odebrat poslední křivku" (Ctrl+Z on the plot area): the last curve taken back.
function takeBackClick() {
  if (!plotting || !shown || !shown.takeBack) return;
  plot.takeBack();
  present();
}

// The plot area's keys, as the module's table says: its menu, H to play, the arrows, Home and
// End to explore, PageUp and PageDown to jump along the curve's points of interest, Ctrl+Z to
// take back the last curve.
canvas.addEventListener('keydown', (event) => {
  if (!plot) return;
  const { kind, step, up } = plot.key(false, event);
  const { actions } = plot.constants;
  if (kind === actions.openMenu) {
    event.preventDefault();
    const bounds = canvas.getBoundingClientRect();
    menus.openPlotMenu(bounds.left + 8, bounds.top + 8);
  } else if (plotting && kind === actions.play) {
    event.preventDefault();
    playClick(event.timeStamp);
  } else if (plotting && kind === actions.explore) {
    event.preventDefault();
    plot.explore(step);
    present();
  } else if (plotting && kind === actions.jump) {
    event.preventDefault(); // the page does not scroll
    plot.jump(up);
    present();
  } else if (kind === actions.takeBack) {
    event.preventDefault();
    takeBackClick();
  }
});

watchPointer(area, {
  explore: exploreAt,
  openMenu: (x, y, byPress) => {
    menus.openPlotMenu(x, y);
    if (byPress) menus.openedByPress();
  },
  usable: () => plotting,
  hover: (column, row) => plot.pointerAt(column, row) && setText(status, plot.view().status),
  left: () => plot && plot.pointerLeft() && setText(status, plot.view().status),
});

// The point explored stays in the status bar while the plot area has the focus.
canvas.addEventListener('blur', () => {
  if (!plot) return;
  plot.focusLeft();
  present();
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
