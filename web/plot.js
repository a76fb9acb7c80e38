// The plot module: the program's own C++ in WebAssembly (parabola.js and parabola.wasm), which
// paints the plot area, keeps what is drawn and builds every text about it. This wraps its
// functions by name; the page shows what they leave.

// Why the module could not be had, for the status bar: what to do about it.
export class LoadFailure extends Error {}

// Loads the module; throws a LoadFailure that says why not.
export async function loadPlot() {
  if (typeof WebAssembly !== 'object') {
    throw new LoadFailure('Tento prohlížeč neumí WebAssembly, a tak Parabola nemůže kreslit. ' +
                          'Otevřete stránku v novějším prohlížeči.');
  }
  if (typeof createPlotModule !== 'function') {
    throw new LoadFailure('Program pro kreslení se nepodařilo stáhnout. ' +
                          'Zkontrolujte připojení k síti a načtěte stránku znovu.');
  }
  try {
    return new Plot(await createPlotModule());
  } catch (error) {
    throw new LoadFailure('Program pro kreslení se nepodařilo spustit. Načtěte stránku znovu; ' +
                          'pokud to nepomůže, otevřete ji v novějším prohlížeči.');
  }
}

// The keys of the module's table, by the names that keydown events give them.
const KeyNames = {
  h: 'h', H: 'h', ArrowLeft: 'left', ArrowRight: 'right', Home: 'home', End: 'end',
  ArrowUp: 'up', ArrowDown: 'down', ContextMenu: 'menu', F10: 'f10', PageUp: 'pageUp',
  PageDown: 'pageDown', z: 'z', Z: 'z', F1: 'f1', s: 's', S: 's', p: 'p', P: 'p', c: 'c', C: 'c',
};

export class Plot {
  constructor(module) {
    this.module = module;
    // The picture's size, the exploring steps, the keys and what they ask for, the rest before
    // an announcement, the texts shown as they are, and the picture file types.
    this.constants = JSON.parse(this.text(module._PlotConstants()));
    // The menus' commands by their items' ids, for choose().
    this.constants.command = Object.fromEntries(
      this.constants.commands.map(({ id }, command) => [id, command]).filter(([id]) => id));
    // The screen as the page last set it, and its size in device pixels.
    const { pictureWidth: width, pictureHeight: height } = this.constants;
    this.screen = { width, height, focused: false, leastFontPixels: -1 };
    this.shown = { width, height };
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }
  json(pointer) {
    return JSON.parse(this.text(pointer));
  }
  // What the page tells the module (constants.inputs), with two numbers and four texts as it
  // needs them: whether the status bar changed.
  input(name, first = 0, second = 0, texts = ['', '', '', '']) {
    return Boolean(this.module.ccall('PlotInput', 'number',
      ['number', 'number', 'number', 'string', 'string', 'string', 'string'],
      [this.constants.inputs[name], first, second, ...texts]));
  }

  // RGBA bytes of the module's memory, copied out; or (`view`) seen in place, for a use at
  // once, before the module runs again.
  rgba(pointer, width, height, view = false) {
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, pointer, width * height * 4);
    return new ImageData(view ? bytes : bytes.slice(), width, height);
  }

  // --- The commands: each leaves a view() to show ---------------------------------------

  // A menu's command (constants.command) chosen with the four entry texts, where its item is
  // enabled and the module runs it: whether it ran.
  choose(command, texts) {
    return Boolean(this.module.ccall('PlotChoose', 'number',
      ['number', ...texts.map(() => 'string')], [command, ...texts]));
  }
  // "Vymaž": the plot area painted again, no curves; "Konec": the plotting look gone.
  showArea() { this.input('clear'); }
  close() { this.input('close'); }
  // "Kresli" on the four entry texts.
  draw(texts) { this.input('draw', 0, 0, texts); }
  // Whether a link's fragment opens anything: a task, curves, or a problem to report; and it
  // opened with the four entry texts, the task set or each curve drawn as draw() draws it: the
  // texts the fields show after it, or null where they stay.
  linkOpens(fragment) {
    return Boolean(this.module.ccall('PlotLinkOpens', 'number', ['string'], [fragment]));
  }
  openLink(fragment, texts) {
    return this.json(this.module.ccall('PlotOpenLink', 'number',
      ['string', ...texts.map(() => 'string')], [fragment, ...texts]));
  }
  // The four entry texts edited: the preview follows them where it is on, else the guides may.
  entriesEdited(texts) { this.input('edited', 0, 0, texts); }
  // The mouse pointer over the plot area's column and row, or gone: whether the status bar
  // changed.
  pointerAt(column, row) { return this.input('pointerAt', column, row); }
  pointerLeft() { return this.input('pointerLeft'); }
  // Exploring by a step (constants.steps).
  explore(step) { this.input('explore', step); }
  // The main button pressed (`pressed`) or held at the plot area's column and row: whether it
  // explored a column.
  pointerDown(column, row, pressed) {
    return this.input(pressed ? 'pointerDown' : 'pointerHeld', column, row);
  }
  // The cursor on the next (or, `previous`, the previous) point of interest.
  jump(previous) { this.input('jump', previous ? 1 : 0); }

  // The plot area lost the focus; what a command of the page said (a copy, a share).
  focusLeft() { this.input('focusLeft'); }
  say(text) { this.input('say', 0, 0, [text, '', '', '']); }

  // What the views show after the last command: { status, description, announcement, atRest,
  // pointColumn, point, explored, curves, previewing, practice, level, solution, taskFragment,
  // fields, fragment, address, items, report }, fields null or the four texts the command set,
  // items each command's { enabled, checked }, report null or { kind: 'warning' | 'critical',
  // message, explanation, field }.
  view() { return this.json(this.module._PlotView()); }

  // What a key (a keydown event) asks for on the plot area or in a field (`inField`), or
  // (`inField` 'window') anywhere, a dialog open or not, as the module's table says:
  // { kind (constants.actions), step, up, large, command (constants.commands) }.
  key(inField, { key: name, shiftKey, ctrlKey, altKey, metaKey }, dialog = false) {
    const key = this.constants.keys[KeyNames[name]] ?? this.constants.keys.other;
    const held = (shiftKey ? 1 : 0) | (ctrlKey ? 2 : 0) | (altKey ? 4 : 0) | (metaKey ? 8 : 0);
    const where = inField === 'window' ? (dialog ? 3 : 2) : inField ? 1 : 0;
    return this.json(this.module._PlotKey(where, key, held));
  }
  // A wheel's turn over a field, in notches (away from the user positive): the whole steps
  // that the turns so far add up to.
  wheel(notches) { return this.module._PlotWheel(notches); }
  // Up or Down in field `field` (0..3: a, b, c, scale) of the four entry texts, ten steps where
  // `large`: the stepped text, or null where the text is malformed; the preview on.
  step(field, texts, up, large) {
    const stepped = this.text(this.module.ccall('PlotStep', 'number',
      ['number', 'number', 'number', 'string', 'string', 'string', 'string'],
      [field, up ? 1 : 0, large ? 1 : 0, ...texts]));
    return stepped || null;
  }

  // --- The screen ------------------------------------------------------------------------

  // The plot area at the display's resolution: made again at `width` x `height` device pixels.
  setDeviceSize(width, height) { this.setScreen({ width, height }); }
  // Whether the plot area has the focus, and the least font size of labels in device pixels.
  setFocused(focused) { this.setScreen({ focused }); }
  setLeastFontPixels(leastFontPixels) { this.setScreen({ leastFontPixels }); }
  setScreen(changes) {
    Object.assign(this.screen, changes);
    const { width, height, focused, leastFontPixels } = this.screen;
    this.shown = this.json(this.module._PlotSetScreen(width, height, focused ? 1 : 0,
                                                      leastFontPixels));
  }
  shownSize() { return this.shown; }
  // What the screen shows, composed again where it changed (`all`: everywhere): { left, top,
  // width, height } of what changed, `picture`, what changed as ImageData seen in place (to be
  // shown at once; null for nothing), and the labels to write over the screen, each { text,
  // left, top, width, height, fontPixels, alignRight, color } in device pixels.
  takeChanged(all) {
    const { pixels, changed, labels } = this.json(this.module._PlotTakeChanged(all ? 1 : 0));
    const { width, height } = changed;
    const picture = width > 0 && height > 0 ? this.rgba(pixels, width, height, true) : null;
    return { ...changed, labels, picture };
  }

  // --- Pictures ------------------------------------------------------------------------

  // The picture of the plot area at the program's own size, as ImageData.
  picture() { return this.pictureOf(0); }
  // A picture of the module's (PlotPicture), as ImageData.
  pictureOf(kind, width = 0, dpi = 0, paper = false) {
    const { pixels, width: across, height } =
      this.json(this.module._PlotPicture(kind, width, dpi, paper ? 1 : 0));
    return this.rgba(pixels, across, height);
  }
  // The plot area for the printed sheet, `width` dots wide at `dpi`, in the screen's colours
  // or (`paper`) the paper sheet's.
  printed(width, dpi, paper) { return this.pictureOf(1, width, dpi, paper); }
  sheetLines() { return this.json(this.module._PlotSheetLines(0)); }
  // The same for the task's sheets ("Soubor › Tisk úlohy…"), and their lines: { pupil,
  // teacher }.
  taskPrinted(width, dpi, paper) { return this.pictureOf(2, width, dpi, paper); }
  taskSheetLines() { return this.json(this.module._PlotSheetLines(1)); }
  svg() { return this.text(this.module._PlotSvg()); }
}
