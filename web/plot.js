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

// A colour given as 0xRRGGBB, as CSS writes it.
const color = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

export class Plot {
  constructor(module) {
    this.module = module;
    // The picture's size, the draws' results, the sound's rate, the exploring steps, the
    // texts shown as they are, and the picture file types.
    this.constants = JSON.parse(this.text(module._PlotConstants()));
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }

  // RGBA bytes of the module's memory, copied out; or (`view`) seen in place, for a use at
  // once, before the module runs again.
  rgba(pointer, width, height, view = false) {
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, pointer, width * height * 4);
    return new ImageData(view ? bytes : bytes.slice(), width, height);
  }

  // --- The commands --------------------------------------------------------------------

  // "Parabola" and "Vymaž": the plot area painted again, no curves.
  showArea() { this.module._PlotShowArea(); }
  // "Kresli" on the four entry texts: constants.drawn, .faulted or .rejected.
  draw(texts) {
    return this.module.ccall('PlotDraw', 'number', ['string', 'string', 'string', 'string'], texts);
  }
  // Whether a link's fragment holds curves, and the draw of them, as draw() ends.
  linkHasCurves(fragment) {
    return Boolean(this.module.ccall('PlotLinkHasCurves', 'number', ['string'], [fragment]));
  }
  drawLink(fragment) {
    return this.module.ccall('PlotDrawLink', 'number', ['string'], [fragment]);
  }
  // The texts of the curve the link's draw ended on, or null where it ended before any.
  linkEntries() {
    if (!this.module._PlotEntry(0)) return null;
    return [0, 1, 2, 3].map((field) => this.text(this.module._PlotEntry(field)));
  }

  // "Kresli › Náhled": the preview of the four entry texts shown (constants.drawn where it
  // shows a curve, .faulted or .rejected where status() says why it cannot), or none.
  preview(texts) {
    return this.module.ccall('PlotPreview', 'number', ['string', 'string', 'string', 'string'],
                             texts);
  }
  previewOff() { this.module._PlotPreviewOff(); }
  previewing() { return Boolean(this.module._PlotPreviewing()); }
  // The vertex's label over the picture, { text, side: 'left' | 'below' | 'above', x, y,
  // color } in pixels of the picture, or null.
  previewLabel() {
    const place = new Int32Array(this.module.HEAPU8.buffer, this.module._PlotPreviewLabelPlace(), 4);
    if (place[0] < 0) return null;
    return { text: this.text(this.module._PlotPreviewLabel()),
             side: ['left', 'below', 'above'][place[0]], x: place[1], y: place[2],
             color: color(place[3]) };
  }
  // What a screen reader is told of the preview at rest, or ''.
  previewAnnouncement() { return this.text(this.module._PlotPreviewAnnouncement()); }
  // Up or Down in field `field` (0..3: a, b, c, scale) on `text`, ten steps where `large`:
  // the stepped text, or null where the text is malformed.
  step(field, text, up, large) {
    const stepped = this.text(this.module.ccall('PlotStep', 'number',
      ['number', 'string', 'number', 'number'], [field, text, up ? 1 : 0, large ? 1 : 0]));
    return stepped || null;
  }

  // --- What a draw ended in ------------------------------------------------------------

  message() { return this.text(this.module._PlotMessage()); }
  explanation() { return this.text(this.module._PlotExplanation()); }
  // The status bar's line: the prompt, or the last word of a command, or the point explored.
  status() { return this.text(this.module._PlotStatus()); }
  // What a command of the page said (a copy, a share), for the status bar's line.
  say(text) { this.module.ccall('PlotSay', null, ['string'], [text]); }
  // The plot area lost the focus: the point explored leaves the status bar's line.
  focusLeft() { this.module._PlotFocusLeft(); }
  // Whether the sound just played had an audio output, for the status bar's line.
  soundOutput(found) { this.module._PlotSoundOutput(found ? 1 : 0); }
  // The index of the rejected field (a, b, c, scale), or -1.
  rejectedField() { return this.module._PlotRejectedField(); }

  // --- What is drawn -------------------------------------------------------------------

  description() { return this.text(this.module._PlotDescription()); }
  curveCount() { return this.module._PlotCurveCount(); }
  sheetLines() {
    return Array.from({ length: this.curveCount() }, (_, i) => this.text(this.module._PlotSheetLine(i)));
  }
  // The fragment of a link to the curves drawn whole (without '#').
  fragment() { return this.text(this.module._PlotFragment()); }
  svg() { return this.text(this.module._PlotSvg()); }

  // --- Pictures ------------------------------------------------------------------------

  // The picture of the plot area at the program's own size, as ImageData.
  picture() {
    const { pictureWidth: width, pictureHeight: height } = this.constants;
    return this.rgba(this.module._PlotPictureRgba(), width, height);
  }
  // The plot area at the display's resolution: made again at `width` x `height` device pixels.
  setDeviceSize(width, height) { this.module._PlotSetDeviceSize(width, height); }
  // The device picture seen in place: to be shown at once.
  device() {
    const width = this.module._PlotDeviceWidth(), height = this.module._PlotDeviceHeight();
    return this.rgba(this.module._PlotDeviceRgba(), width, height, true);
  }
  // The marks shown over the device picture, `width` x `height`: the cursor on `column` (-1:
  // none) and, where `focused`, the focus ring; each { left, top, width, height, color }.
  screenMarks(column, focused, width, height) {
    const pointer = this.module._PlotScreenMarks(column, focused ? 1 : 0, width, height);
    const values = new Int32Array(this.module.HEAPU8.buffer, pointer);
    return Array.from({ length: values[0] }, (_, i) => {
      const [left, top, across, down, rgb] = values.subarray(1 + 5 * i, 6 + 5 * i);
      return { left, top, width: across, height: down, color: color(rgb) };
    });
  }
  // The plot area for the printed sheet, `width` dots wide at `dpi`, in the screen's colours
  // or (`paper`) the paper sheet's.
  printed(width, dpi, paper) {
    const pointer = this.module._PlotPrintRgba(width, dpi, paper ? 1 : 0);
    return this.rgba(pointer, width, this.module._PlotPrintHeight());
  }

  // --- Sound ---------------------------------------------------------------------------

  hasCurves() { return Boolean(this.module._PlotHasCurves()); }
  // Makes the curves' samples; samples() then holds them.
  curvesSound() { this.module._PlotCurvesSound(); }
  // The exploring cursor moved by a step (constants.steps) or put on a column: its column,
  // or -1 while there is no curve; samples() then holds the column's tone, pointText() what a
  // screen reader says.
  explore(step) { return this.module._PlotExplore(step); }
  exploreAt(column) { return this.module._PlotExploreAt(column); }
  pointText() { return this.text(this.module._PlotPointText()); }
  // Puts the point in the status bar's line; `found`: its tone had an audio output.
  showPoint(found) { this.module._PlotShowPoint(found ? 0 : 1); }
  // The last sound's samples: 16 bits, two channels interleaved, at constants.sampleRate.
  samples() {
    return new Int16Array(this.module.HEAPU8.buffer, this.module._PlotSoundSamples(),
                          this.module._PlotSoundSampleCount());
  }
}
