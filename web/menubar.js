// The menu bar and the plot area's menu, shaped like the WAI-ARIA Authoring Practices' menubar:
// one keydown handler for the menu bar's items and one for the items of a menu. Alt alone or
// F10 goes to the menu bar, as in the desktop window; a long press of a finger or pen opens the
// plot area's menu.

const $ = (id) => document.getElementById(id);

// The item `step` places from `index` in `items`, round the end (1 on, -1 back).
const stepped = (items, index, step) => items[(index + (step > 0 ? 1 : items.length - 1)) % items.length];

// A command's items: the menu bar's (`id`), and the plot area's menu's ("plot-" and the id).
const PlotMenuPrefix = 'plot-';
function itemsWith(id) {
  return id ? [$(id), $(PlotMenuPrefix + id)].filter(Boolean) : [];
}
// The command's id of an item in either menu.
function commandId(id) {
  return id.startsWith(PlotMenuPrefix) && $(id.slice(PlotMenuPrefix.length))
    ? id.slice(PlotMenuPrefix.length) : id;
}

export class MenuBar {
  // `tops`: the menu bar's items, each controlling its menu; `plotMenu`: the plot area's menu,
  // opened over `plot` within `client`; `actions`: an item's id -> the page's own command;
  // `choose(id)`: the command of any other item, which the plot module runs.
  constructor({ tops, plotMenu, plot, client, actions, choose }) {
    Object.assign(this, { tops, plotMenu, plot, client, actions, choose });
    this.returnFocus = null; // where leaving the menus puts the focus back
    // The finger that opened the plot area's menu by a long press lifts over it: a click that
    // did not start in the menu, just after that, is not a choice.
    this.openedAt = -Infinity;
    this.pressedInMenu = false;
    for (const top of tops) {
      // One item of the menu bar is in the Tab order: the one last focused.
      top.addEventListener('focus', () => {
        for (const other of tops) other.tabIndex = other === top ? 0 : -1;
      });
      top.addEventListener('click', () => this.onMenubarClick(top));
      top.addEventListener('keydown', (event) => this.onMenubarKeydown(event, top));
    }
    for (const menu of document.querySelectorAll('[role="menu"]')) {
      menu.addEventListener('pointerdown', () => { this.pressedInMenu = true; });
      menu.addEventListener('click', (event) => {
        const item = event.target.closest('[role^="menuitem"]');
        if (item && (this.pressedInMenu || performance.now() - this.openedAt > 600)) this.activate(item);
      });
      menu.addEventListener('keydown', (event) => this.onMenuKeydown(event, menu));
    }
    this.watchKeys();
  }

  itemsOf(menu) { return [...menu.querySelectorAll('[role^="menuitem"]')]; }
  popupOf(top) { return $(top.getAttribute('aria-controls')); }
  // The menu bar's item whose menu `menu` is; none for the plot area's.
  topOf(menu) { return this.tops.find((top) => this.popupOf(top) === menu); }
  onMenubar() { return this.tops.includes(document.activeElement); }

  closeMenus() {
    for (const top of this.tops) {
      top.setAttribute('aria-expanded', 'false');
      this.popupOf(top).hidden = true;
    }
    this.plotMenu.hidden = true;
  }

  // Closes the menus and gives the focus back to where it was before them.
  leaveMenus() {
    this.closeMenus();
    const target = this.returnFocus && this.returnFocus !== document.body &&
      document.contains(this.returnFocus) ? this.returnFocus : null;
    this.returnFocus = null;
    if (target) target.focus();
    else document.activeElement.blur(); // focus on nothing, as before the menu bar
  }

  // Tab leaves the menus where they are in the Tab order and goes on from there: from the
  // menu bar, or from the plot area for its menu.
  tabOut(from) {
    this.closeMenus();
    this.returnFocus = null;
    if (from) from.focus();
  }

  openMenu(top, focusFirst) {
    this.closeMenus();
    top.setAttribute('aria-expanded', 'true');
    const popup = this.popupOf(top);
    popup.hidden = false;
    (focusFirst ? this.itemsOf(popup)[0] : top).focus();
  }

  enterMenuBar() {
    if (!this.returnFocus && !this.onMenubar()) this.returnFocus = document.activeElement;
    this.tops[0].focus();
  }

  // Alt alone and F10 go to the menu bar, or back from it.
  toggleMenuBar() {
    if (this.onMenubar()) this.leaveMenus(); else this.enterMenuBar();
  }

  // The items made from the module's table of commands (constants.commands): each caption, its
  // role, and its key for screen readers and, where it works anywhere, to be read beside it.
  fillItems(commands) {
    const roles = { plain: 'menuitem', check: 'menuitemcheckbox', radio: 'menuitemradio' };
    for (const { id, caption, kind, keys, shown } of commands) {
      for (const item of itemsWith(id)) {
        item.textContent = caption;
        item.setAttribute('role', roles[kind]);
        if (keys) item.setAttribute('aria-keyshortcuts', keys);
        if (!shown) continue;
        const key = document.createElement('span');
        key.className = 'shortcut';
        key.setAttribute('aria-hidden', 'true'); // aria-keyshortcuts tells it
        key.textContent = shown;
        item.append(key);
      }
    }
  }

  // Every item's state, as a view state's `items` gives them, in one loop.
  showItems(commands, items) {
    commands.forEach(({ id, kind }, command) => {
      const { enabled, checked } = items[command];
      for (const item of itemsWith(id)) {
        const set = (name, value) => {
          if (item.getAttribute(name) !== value) item.setAttribute(name, value);
        };
        set('aria-disabled', String(!enabled));
        if (kind !== 'plain') set('aria-checked', String(checked));
      }
    });
  }

  enabled(id) { return $(commandId(id)).getAttribute('aria-disabled') !== 'true'; }

  // The command of the item `id`, where it is enabled, as its key gives it: the menus and the
  // focus stay as they are.
  run(id) {
    if (!this.enabled(id)) return;
    const action = this.actions[id];
    if (action) action(); else this.choose(id);
  }

  activate(item) {
    if (!this.enabled(item.id)) return; // stays open, as a menu does
    this.leaveMenus();
    this.run(commandId(item.id));
  }

  // The plot area's menu at the client point (x, y), kept within the window's client area.
  openPlotMenu(x, y) {
    if (!this.enabled('copy')) return; // the plot area has its menu in the plotting look
    this.closeMenus();
    this.returnFocus = this.plot;
    const menu = this.plotMenu;
    const bounds = this.client.getBoundingClientRect();
    this.pressedInMenu = false;
    menu.hidden = false;
    menu.style.left = `${Math.max(0, Math.min(x - bounds.left, bounds.width - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y - bounds.top, bounds.height - menu.offsetHeight))}px`;
    this.itemsOf(menu)[0].focus();
  }

  // A long press opened the plot area's menu just now.
  openedByPress() {
    this.openedAt = performance.now();
  }

  onMenubarClick(top) {
    if (top.getAttribute('aria-expanded') === 'true') {
      this.leaveMenus();
    } else {
      if (!this.returnFocus) this.returnFocus = document.activeElement;
      this.openMenu(top, false);
    }
  }

  onMenubarKeydown(event, top) {
    const { tops } = this;
    const open = top.getAttribute('aria-expanded') === 'true';
    switch (event.key) {
    case 'Tab':
      this.tabOut(null);
      return;
    case 'ArrowRight':
    case 'ArrowLeft': {
      const next = stepped(tops, tops.indexOf(top), event.key === 'ArrowRight' ? 1 : -1);
      if (open) this.openMenu(next, true); else next.focus();
      break;
    }
    case 'ArrowDown':
    case 'ArrowUp':
    case 'Enter':
    case ' ':
      this.openMenu(top, true);
      break;
    case 'Escape':
      if (open) this.closeMenus(); else this.leaveMenus();
      break;
    case 'Home':
    case 'End':
      tops[event.key === 'Home' ? 0 : tops.length - 1].focus();
      break;
    default:
      return;
    }
    event.preventDefault();
  }

  onMenuKeydown(event, menu) {
    const items = this.itemsOf(menu);
    const index = items.indexOf(document.activeElement);
    const top = this.topOf(menu);
    switch (event.key) {
    case 'Tab':
      this.tabOut(top || this.plot);
      return;
    case 'ArrowDown':
    case 'ArrowUp':
      stepped(items, index, event.key === 'ArrowDown' ? 1 : -1).focus();
      break;
    case 'Home':
    case 'End':
      items[event.key === 'Home' ? 0 : items.length - 1].focus();
      break;
    case 'Enter':
    case ' ':
      if (index >= 0) this.activate(items[index]);
      break;
    case 'Escape':
      if (top) {
        this.closeMenus();
        top.focus();
      } else {
        this.leaveMenus();
      }
      break;
    case 'ArrowRight':
    case 'ArrowLeft':
      if (!top) return;
      this.openMenu(stepped(this.tops, this.tops.indexOf(top), event.key === 'ArrowRight' ? 1 : -1), true);
      break;
    default:
      return;
    }
    event.preventDefault();
  }

  // Alt alone anywhere but in a dialog (F10 is the module's, as the window's keys); a click
  // outside the menus closes them, and the focus stays where the click put it.
  watchKeys() {
    let altAlone = false;
    document.addEventListener('keydown', (event) => {
      altAlone = event.key === 'Alt' && !event.repeat && !document.querySelector('dialog[open]');
    });
    document.addEventListener('keyup', (event) => {
      if (event.key === 'Alt' && altAlone) {
        event.preventDefault();
        this.toggleMenuBar();
      }
      altAlone = false;
    });
    document.addEventListener('pointerdown', (event) => {
      if (!event.target.closest('[role="menu"], [role="menubar"]')) {
        this.closeMenus();
        this.returnFocus = null;
      }
    });
  }
}
