// "Kresli › Náhled" in the page: the curve that the fields would draw, shown as they change;
// the keys and the wheel stepping a field, as the module's table says. The plot module keeps
// and paints the preview and says what it shows; this reads the fields and hands them over.

const HoldMs = 400, RepeatMs = 100; // a held stepper: its first repeat, and the next ones
const WheelNotch = 100; // a wheel's notch in CSS pixels, as browsers report it
const WheelLine = 33; // a line of a wheel's turn where it is reported in lines

export class PreviewControl {
  // `fields`: a, b, c and the scale; `item`: the menu item; `steppers`: the touch layout's −
  // and + buttons; `show()`: what the module's command left, shown.
  constructor({ fields, item, steppers, show }) {
    this.fields = fields;
    this.target = fields[1]; // the field the steppers step: the last with the focus, first b
    this.steppers = steppers;
    this.item = item;
    this.show = show;
    this.plot = null;
    this.previewing = false; // "Kresli › Náhled" is checked
    for (const field of fields) {
      field.addEventListener('input', (event) => this.changed(event.timeStamp));
      field.addEventListener('keydown', (event) => this.key(field, event));
      field.addEventListener('wheel', (event) => this.wheel(field, event), { passive: false });
      field.addEventListener('focus', () => this.aim(field));
    }
    for (const [button, up] of [[steppers.down, false], [steppers.up, true]]) this.holdable(button, up);
  }

  // The steppers step `field` from now on, and say so.
  aim(field) {
    this.target = field;
    const name = field.labels[0].textContent.replace(':', '').trim();
    this.steppers.down.textContent = `− ${name}`;
    this.steppers.up.textContent = `+ ${name}`;
    if (!this.plot) return; // the labels of b, as the page starts
    const [down, up] = this.plot.constants.stepperLabels[this.fields.indexOf(field)];
    this.steppers.down.setAttribute('aria-label', down);
    this.steppers.up.setAttribute('aria-label', up);
  }

  // A stepper steps once when pressed and again while held; a key (Enter, Space) steps once.
  holdable(button, up) {
    let timer = 0;
    const release = () => clearTimeout(timer);
    const repeat = (delay) => {
      timer = setTimeout(() => {
        this.step(this.target, up, false);
        repeat(RepeatMs);
      }, delay);
    };
    button.addEventListener('pointerdown', (event) => {
      if (!this.usable || event.button !== 0) return;
      event.preventDefault(); // the field keeps its place, and no click follows
      release();
      this.step(this.target, up, false, event.timeStamp);
      repeat(HoldMs);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      button.addEventListener(type, release);
    }
    button.addEventListener('click', (event) => {
      if (event.detail === 0 && this.usable) this.step(this.target, up, false);
    });
  }

  attach(plot) {
    this.plot = plot;
    this.aim(this.target);
  }
  get usable() { return Boolean(this.plot) && this.item.getAttribute('aria-disabled') !== 'true'; }
  texts() { return this.fields.map((field) => field.value); }

  // A field edited: the preview follows it where it is on (`previewing`, as the page shows the
  // menu item), else what follows the fields without it.
  changed(since) {
    if (!this.plot) return;
    this.plot.entriesEdited(this.texts());
    this.show();
    if (this.previewing) performance.measure('parabola-preview', { start: since, end: performance.now() });
  }

  // A field's value stepped up or down (ten steps where `large`), the preview on and showing it.
  // `since`: when the step came (for bench/web: the time from a key to the preview painted).
  step(field, up, large, since = performance.now()) {
    const stepped = this.plot.step(this.fields.indexOf(field), this.texts(), up, large);
    if (stepped !== null) field.value = stepped;
    this.plot.entriesEdited(this.texts());
    this.show();
    performance.measure('parabola-preview', { start: since, end: performance.now() });
  }

  key(field, event) {
    if (!this.usable) return;
    const { kind, up, large } = this.plot.key(true, event);
    if (kind !== this.plot.constants.actions.stepField) return;
    event.preventDefault();
    this.step(field, up, large, event.timeStamp);
  }

  // A notch of the wheel a step; the turns of a touchpad add up to notches.
  wheel(field, event) {
    if (!this.usable) return;
    event.preventDefault(); // the page does not scroll under the field
    const turn = event.deltaY || event.deltaX; // Shift turns some wheels sideways
    const pixels = turn * (event.deltaMode === WheelEvent.DOM_DELTA_LINE ? WheelLine : 1);
    const steps = this.plot.wheel(-pixels / WheelNotch);
    for (let i = 0; i < Math.abs(steps); i++) this.step(field, steps > 0, event.shiftKey);
  }
}
