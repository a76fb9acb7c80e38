// A finger, a pen or the mouse on the plot area: the main button held explores the column under
// it; a long press of a finger or pen opens the plot area's menu, where the browser opens none
// of its own (iOS), as the browser's own context menu does elsewhere.

const PressMs = 500, PressSlop = 10; // a long press: how long, and how far it may wander

// `area`: the PlotView; `explore(column, row, pressed)`: the main button pressed there, or held
// as the pointer moves (the module decides what it explores); `openMenu(x, y, byPress)`: the
// menu at a point of the page;
// `hover(column, row)`, `left()`: the mouse over a pixel of the plot area, and gone from it.
export function watchPointer(area, { explore, openMenu, hover, left }) {
  const canvas = area.canvas;
  let exploring = null; // the pointer that explores, while it is down
  let press = null;
  const endPress = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  canvas.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    const byPress = Boolean(press); // a long press that the browser reports itself
    endPress();
    openMenu(event.clientX, event.clientY, byPress);
  });
  canvas.addEventListener('pointerdown', (event) => {
    endPress();
    if (event.button === 0) {
      exploring = event.pointerId;
      explore(area.columnAt(event), area.rowAt(event), true);
    }
    if (event.pointerType === 'mouse') return;
    const { clientX: x, clientY: y } = event;
    press = { x, y, timer: setTimeout(() => {
      press = null;
      openMenu(x, y, true);
    }, PressMs) };
  });
  canvas.addEventListener('pointermove', (event) => {
    if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > PressSlop) endPress();
    if (event.pointerType === 'mouse') hover(area.columnAt(event), area.rowAt(event));
    if (event.pointerId === exploring) explore(area.columnAt(event), area.rowAt(event), false);
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
    canvas.addEventListener(type, (event) => {
      endPress();
      if (type !== 'pointerleave' && event.pointerId === exploring) exploring = null;
      if (type === 'pointerleave' && event.pointerType === 'mouse') left();
    });
  }
}
