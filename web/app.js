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
import { PlotArea } from './plotarea.js';
import { watchPrinting } from './sheet.js';
import { WebAudioOutput } from './sound.js';
import { PlotView } from './view.js';

const $ = (id) => document.getElementById(id);
const fields = ['a', 'b', 'c', 'scale'].map($);
const entryTexts = () => fields.map((field) => field.value);
const Defaults = Object.fromEntries(fields.map((field) => [field.id, field.defaultValue]));
const client = $('client'), panel = $('panel'), status = $('status'), canvas = $('plot');
const plotView = new PlotView(canvas, $('plot-box'));
const area = new PlotArea(plotView, {
  present: () => present(),
  openMenu: (x, y, byPress) => {
    menus.openPlotMenu(x, y);
    if (byPress) menus.openedByPress();
  },
  run: (id) => menus.run(id),
  play: (since) => playClick(since),
  status: (text) => setText(status, text),
});
const preview = new PreviewControl({
  fields, item: $('nahled'), steppers: { down: $('step-down'), up: $('step-up') },
  show: () => present(),
});

let plot = null; // the module, once loaded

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
  menus.fillItems(plot.constants.commands);
  menus.showItems(plot.constants.commands, plot.view().items);
  area.attach(plot);
  preview.attach(plot);
  fillSaveTypes(plot);
  document.documentElement.dataset.ready = 'true';
  performance.mark('parabola-ready');
})();

// --- What a command left ---------------------------------------------------------------

// A text changed only where it differs: a live region speaks at each change.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// Told to screen readers once, in the one live region: at once, or once the entries rest.
let resting = 0;
function announce({ announcement, atRest }) {
  clearTimeout(resting);
  if (!announcement) return;
  if (!atRest) setText($('said'), announcement);
  else resting = setTimeout(() => setText($('said'), announcement), plot.constants.restMilliseconds);
}

// Shows the module's view state: the status bar, the plot area and its description, the
// point explored, the menu items, the address, and what is told; the report it ended in, if
// any, in a box, the rejected field taking the focus afterwards. Resolves to the view state.
async function present(view = plot.view()) {
  setText(status, view.status);
  setText($('plot-description'), view.description);
  area.show(view);
  menus.showItems(plot.constants.commands, view.items);
  preview.previewing = view.items[plot.constants.command.nahled].checked;
  showInAddress(view.address);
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

// --- Commands --------------------------------------------------------------------------

// A menu's command that the module runs, with the fields' texts, where its item is enabled.
function choose(id) {
  if (plot.choose(plot.constants.command[id], entryTexts())) present();
}

async function parabolaClick() {
  await ready;
  if (!plot) return;
  $('formula').hidden = true;
  client.classList.add('plotting');
  panel.hidden = false;
  canvas.hidden = false;
  plotView.fit();
  choose('parabola');
  $('kresli').focus();
}

function clearClick() {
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
  if (plotView.touchLayout.matches) canvas.scrollIntoView({ block: 'nearest' });
  return !(await view).report;
}

// Opening an address with curves in its fragment (#2,-2,-2,25;1,0,0,30), or a task's
// (#uloha=1,8412394107,25): the plotting look, and the task set, or each curve drawn in turn, as
// "Kresli" draws it, up to the first that is rejected or faults; the fields hold what the module
// says they show.
async function openLink() {
  const fragment = location.hash;
  await ready;
  if (!plot || !plot.linkOpens(fragment)) return;
  if (canvas.hidden) await parabolaClick();
  const entries = plot.openLink(fragment, entryTexts());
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
    $('formula').hidden = false;
    client.classList.remove('plotting');
    panel.hidden = true;
    canvas.hidden = true;
    for (const field of fields) field.value = Defaults[field.id];
    if (plot) {
      plot.close();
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
  const said = await shareLink(addressWith(plot.view().fragment), plotView.touchLayout.matches,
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

const printing = watchPrinting(() => ({
  plot, paper: menus.enabled('paper'), task: menus.enabled('tisk-ulohy'),
}));

// "Přehrát křivku" and H play the curves drawn, or stop them. `since`: when the key or click
// that asked for the sound came (for bench/web).
function playClick(since = performance.now()) {
  const start = performance.now();
  if (!plot.choose(plot.constants.command.play, entryTexts())) return;
  const end = performance.now();
  present();
  performance.measure('parabola-sound', { start, end }); // the samples made and handed over
  performance.measure('parabola-key-to-sound', { start: since, end });
}

// "Soubor › Kopírovat odkaz na úlohu": the address of the task shown, for a whole class.
async function copyTaskLinkClick() {
  const { taskLinkShared, taskLinkCopied, linkNotCopied } = plot.constants;
  const said = await shareLink(addressWith(plot.view().taskFragment), plotView.touchLayout.matches,
                               { linkShared: taskLinkShared, linkCopied: taskLinkCopied,
                                 linkNotCopied });
  if (!said) return;
  plot.say(said);
  present();
}

// --- Wiring ----------------------------------------------------------------------------

const menus = new MenuBar({
  tops: [$('menu-soubor'), $('menu-kresli')],
  plotMenu: $('plot-menu'),
  plot: canvas,
  client,
  actions: {
    napoveda: helpClick, link: copyLinkClick, paper: printing.paper, 'tisk-ulohy': printing.task, konec: quitClick, parabola: parabolaClick,
    'odkaz-ulohy': copyTaskLinkClick, play: () => playClick(),
    copy: copyPictureClick, save: () => savePicture(plot),
  },
  choose, // the module's own commands
});

// The window's keys, as the module's table says: the guide's anywhere, a dialog open or not;
// the other items' and the menu bar's outside dialogs.
document.addEventListener('keydown', (event) => {
  if (!plot) return;
  const dialog = Boolean(document.querySelector('dialog[open]'));
  const { kind, command } = plot.key('window', event, dialog);
  const { actions, commands } = plot.constants;
  if (kind === actions.menuBar) {
    event.preventDefault();
    menus.toggleMenuBar();
  } else if (kind === actions.command && commands[command].id) {
    event.preventDefault(); // the browser's own help, save or print
    menus.closeMenus();
    menus.run(commands[command].id);
  }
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
