// The plot area, in the WAI-ARIA slider pattern: its value is the column of the point
// explored, which screen readers read as its text; its keys (one switch, as the module's table
// says), the pointer over it and its focus are its own. The page shows it through its view
// (PlotView) and tells it what each command left (show).
import { watchPointer } from './pointer.js';

export class PlotArea {
  // `view`: the PlotView that paints it; `commands`: what it asks the page for: `present()`,
  // `openMenu(x, y, byPress)`, `run(id)` for a menu's item, `play(since)`, and `status(text)`.
  constructor(view, commands) {
    this.view = view;
    this.canvas = view.canvas;
    this.commands = commands;
    this.plot = null;
    this.noPoint = this.canvas.getAttribute('aria-valuetext');
    this.canvas.addEventListener('keydown', (event) => this.key(event));
    // The point explored stays in the status bar while the plot area has the focus.
    this.canvas.addEventListener('blur', () => {
      if (!this.plot) return;
      this.plot.focusLeft();
      commands.present();
    });
    watchPointer(view, {
      explore: (column, row, pressed) => {
        if (this.plot && this.plot.pointerDown(column, row, pressed)) commands.present();
      },
      openMenu: commands.openMenu,
      hover: (column, row) => {
        if (this.plot && this.plot.pointerAt(column, row)) commands.status(this.plot.view().status);
      },
      left: () => {
        if (this.plot && this.plot.pointerLeft()) commands.status(this.plot.view().status);
      },
    });
  }

  attach(plot) {
    this.plot = plot;
    this.view.attach(plot);
    this.canvas.setAttribute('aria-valuemax', String(plot.constants.pictureWidth - 1));
  }

  // The slider's value as a view state has it, and the screen painted where it changed.
  show({ pointColumn, point }) {
    const set = (name, value) => {
      if (this.canvas.getAttribute(name) !== value) this.canvas.setAttribute(name, value);
    };
    set('aria-valuenow', String(Math.max(pointColumn, 0)));
    set('aria-valuetext', pointColumn < 0 ? this.noPoint : point);
    this.view.show();
  }

  // Its menu, H to play, the arrows, Home and End to explore, PageUp and PageDown to jump
  // along the curve's points of interest, Ctrl+Z to take back the last curve.
  key(event) {
    if (!this.plot) return;
    const { kind, step, up, command } = this.plot.key(false, event);
    const { actions, commands } = this.plot.constants;
    switch (kind) {
    case actions.openMenu: {
      const bounds = this.canvas.getBoundingClientRect();
      this.commands.openMenu(bounds.left + 8, bounds.top + 8, false);
      break;
    }
    case actions.command:
      if (commands[command].id === 'play') this.commands.play(event.timeStamp);
      else this.commands.run(commands[command].id);
      break;
    case actions.explore:
      this.plot.explore(step);
      this.commands.present();
      break;
    case actions.jump:
      this.plot.jump(up);
      this.commands.present();
      break;
    default:
      return;
    }
    event.preventDefault(); // the page does not scroll
  }
}
