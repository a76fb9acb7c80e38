// The page's window: the desktop program's menus, panel, plot area and reports, on the plot
// module that paints with the program's own code.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const Prompt = 'Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).';
  const EmptyPlot = 'Prázdná oblast grafu s osou x a osou y.';
  const Width = 457, Height = 286; // the picture of the plot area
  const Defaults = { a: '2', b: '-2', c: '-2', scale: '25' };
  const Drawn = 0, Rejected = 2; // what PlotDraw ends in (1: a fault ended the draw)
  const fields = ['a', 'b', 'c', 'scale'].map($);
  const client = $('client'), panel = $('panel'), plot = $('plot'), status = $('status');
  const context = plot.getContext('2d');

  let module = null;
  let plotting = false;
  let curves = []; // the entries of the curves drawn, for the description
  let linked = []; // the texts of the curves drawn whole, for their link
  let cursor = -1; // the column of the cursor that explores the last curve, or -1
  let device = { width: Width, height: Height };

  // --- Loading -------------------------------------------------------------------------

  // Where the plot module cannot load, the status bar says why and what to do; the commands
  // then do nothing else.
  let loadFailure = '';
  function failLoading(text) {
    loadFailure = text;
    status.textContent = text;
    status.classList.add('failure');
    document.documentElement.dataset.ready = 'failed';
  }
  const ready = (async () => {
    if (typeof WebAssembly !== 'object' || typeof createPlotModule !== 'function') {
      failLoading(typeof WebAssembly !== 'object'
        ? 'Tento prohlížeč neumí WebAssembly, a tak Parabola nemůže kreslit. ' +
          'Otevřete stránku v novějším prohlížeči.'
        : 'Program pro kreslení se nepodařilo stáhnout. ' +
          'Zkontrolujte připojení k síti a načtěte stránku znovu.');
      return;
    }
    try {
      module = await createPlotModule();
    } catch (error) {
      failLoading('Program pro kreslení se nepodařilo spustit. Načtěte stránku znovu; ' +
                  'pokud to nepomůže, otevřete ji v novějším prohlížeči.');
      return;
    }
    module._PlotSetDeviceSize(device.width, device.height);
    document.documentElement.dataset.ready = 'true';
    performance.mark('parabola-ready');
  })();

  // --- The plot area -------------------------------------------------------------------

  function imageData(pointer, width, height) {
    const bytes = new Uint8ClampedArray(module.HEAPU8.buffer, pointer, width * height * 4);
    return new ImageData(bytes.slice(), width, height);
  }

  function show() {
    const width = module._PlotDeviceWidth(), height = module._PlotDeviceHeight();
    if (plot.width !== width) plot.width = width;
    if (plot.height !== height) plot.height = height;
    context.putImageData(imageData(module._PlotDeviceRgba(), width, height), 0, 0);
    if (cursor >= 0) { // the exploring cursor: shown over the picture, never part of it
      const ratio = width / Width;
      context.fillStyle = '#00ffff';
      context.fillRect(Math.floor(cursor * ratio), Math.round(ratio), Math.max(1, Math.round(ratio)),
        height - Math.round(ratio));
    }
  }

  function setDeviceSize(width, height) {
    if (width < 1 || height < 1 || (width === device.width && height === device.height)) return;
    device = { width, height };
    if (module) {
      module._PlotSetDeviceSize(width, height);
      show();
    }
  }

  const setDeviceSizeFromCss = (width, height) =>
    setDeviceSize(Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio));

  // The canvas holds as many pixels as the display gives the plot area, so that each is one
  // of the screen's own: at 150 % the 457 x 286 area is 686 x 429 of them. Browsers that do
  // not report the box in device pixels get the CSS box times the ratio, which the layout
  // keeps whole.
  const devicePixels = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    if (box) setDeviceSize(box.inlineSize, box.blockSize);
    else setDeviceSizeFromCss(entry.contentRect.width, entry.contentRect.height);
  });
  let deviceBoxes = true;
  try {
    devicePixels.observe(plot, { box: 'device-pixel-content-box' });
  } catch {
    deviceBoxes = false;
    devicePixels.observe(plot);
  }

  // On touch screens and narrow windows the plot area is as large as the room below the
  // fields (beside them in landscape) allows, at 457 : 286 and on whole device pixels.
  const touchLayout = matchMedia('(pointer: coarse), (max-width: 464px)');
  const plotBox = $('plot-box');
  function fitPlot() {
    if (!touchLayout.matches) {
      plot.style.width = plot.style.height = '';
      return;
    }
    const ratio = devicePixelRatio;
    const room = Math.min(Math.floor(plotBox.clientWidth * ratio),
                          Math.floor(plotBox.clientHeight * ratio * Width / Height));
    const width = Math.max(room, 1), height = Math.max(Math.round(width * Height / Width), 1);
    plot.style.width = `${width / ratio}px`;
    plot.style.height = `${height / ratio}px`;
  }
  new ResizeObserver(fitPlot).observe(plotBox);
  touchLayout.addEventListener('change', fitPlot);
  // A new ratio (zoom, another screen) does not always resize the boxes in CSS pixels.
  (function watchRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      fitPlot();
      if (!deviceBoxes && !plot.hidden) setDeviceSizeFromCss(plot.clientWidth, plot.clientHeight);
      watchRatio();
    }, { once: true });
  })();

  function describe(text) {
    $('plot-description').textContent = text;
  }

  // An entry as reports show it: a long text cut short after whole characters, by the core.
  const shown = (text) =>
    module.UTF8ToString(module.ccall('PlotShownText', 'number', ['string'], [text]));

  function curvesDescription() {
    return curves.length ? `Křivka y = a·(x − b)^(2/3) + c pro ${curves.join('; pro ')}.` : '';
  }

  function paintPlotArea() {
    stopSound();
    cursor = -1;
    module._PlotShowArea();
    module._PlotSetDeviceSize(device.width, device.height);
    show();
    curves = [];
    linked = [];
    describe(EmptyPlot);
    updateMenuItems();
  }

  // --- Commands ------------------------------------------------------------------------

  async function parabolaClick() {
    await ready;
    if (!module) return;
    $('formula').hidden = true;
    client.classList.add('plotting');
    panel.hidden = false;
    plot.hidden = false;
    fitPlot();
    paintPlotArea();
    status.textContent = Prompt;
    plotting = true;
    $('kresli').focus();
  }

  function clearClick() {
    if (plotting) paintPlotArea();
  }

  // "Kresli": true where the curve was drawn whole; a rejected entry or a fault is reported.
  async function drawClick() {
    await ready;
    if (!module) return false;
    const texts = fields.map((field) => field.value);
    const start = performance.now();
    const code = module.ccall('PlotDraw', 'number', ['string', 'string', 'string', 'string'], texts);
    const message = module.UTF8ToString(module._PlotMessage());
    if (code === Rejected) {
      const field = fields[module._PlotRejectedField()];
      await report('warning', message, '');
      field.focus();
      field.select();
      return false;
    }
    show();
    updateMenuItems();
    performance.measure('parabola-draw', { start, end: performance.now() }); // for bench/web
    if (touchLayout.matches) plot.scrollIntoView({ block: 'nearest' });
    if (code === Drawn) {
      const [a, b, c, scale] = texts.map(shown);
      curves.push(`a = ${a}, b = ${b}, c = ${c}, měřítko ${scale}`);
      linked.push(texts);
      updateMenuItems();
      describe(curvesDescription());
      return true;
    }
    const explanation = module.UTF8ToString(module._PlotExplanation());
    const drawn = curvesDescription();
    describe(`${drawn ? drawn + ' ' : ''}Kreslení skončilo chybou: ${message} ${explanation}`);
    await report('critical', message, explanation);
    return false;
  }

  // "Konec": a tab that the page did not open cannot be closed by it, so the page then
  // starts again as the program does, with the formula and the first entries.
  function quitClick() {
    window.close();
    setTimeout(() => {
      plotting = false;
      $('formula').hidden = false;
      client.classList.remove('plotting');
      panel.hidden = true;
      plot.hidden = true;
      status.textContent = loadFailure;
      for (const field of fields) field.value = Defaults[field.id];
      curves = [];
      linked = [];
      describe('');
      stopSound();
      cursor = -1;
      if (module) module._PlotShowArea();
      updateMenuItems();
    }, 50);
  }

  function pictureBlob() {
    const canvas = document.createElement('canvas');
    canvas.width = Width;
    canvas.height = Height;
    canvas.getContext('2d').putImageData(imageData(module._PlotPictureRgba(), Width, Height), 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }

  async function copyClick() {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
    } catch (error) {
      await report('warning', 'Obrázek se nepodařilo zkopírovat do schránky.',
        'Prohlížeč stránce schránku nepovolil; obrázek lze uložit volbou „Uložit obrázek…“.');
    }
  }

  // "Uložit obrázek…": the picture as a PNG, or as an SVG drawing of the same shapes, by the
  // type chosen in the page's dialog; the browser's download puts it where it puts files.
  async function saveClick() {
    const dialog = $('save-dialog');
    if (await showModal(dialog, dialog.querySelector('input[name="type"]:checked')) !== 'save') return;
    const type = dialog.querySelector('input[name="type"]:checked').value;
    const svg = () => new Blob([module.UTF8ToString(
      module.ccall('PlotSvg', 'number', ['string'], [curves.join('\n')]))], { type: 'image/svg+xml' });
    download(type === 'svg' ? svg() : await pictureBlob(), `parabola.${type}`);
  }

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // --- Sound ---------------------------------------------------------------------------

  // The curves as sound, made by the module, played through Web Audio: "Přehrát křivku" and H
  // play the curves drawn (and stop them); Left, Right, Home and End on the plot area, or a
  // finger or the mouse along it, explore the last curve column by column.
  const SampleRate = 44100;
  const NoSoundOutput = 'Nebyl nalezen žádný zvukový výstup, zvuk nelze přehrát.';
  const Steps = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3 }; // PlotExplore's steps
  let audio = null; // the AudioContext, made by the first sound (a key or a touch allows it)
  let playing = null; // { source, curves } while a sound plays

  function stopSound() {
    if (!playing) return;
    playing.source.onended = null;
    playing.source.stop();
    playing = null;
  }

  // Plays the module's sound (PlotSoundSamples: 16-bit, two channels, 44,100 Hz) in place of
  // whatever plays; false where the browser has no audio output.
  function playSound(curvesSound) {
    stopSound();
    const count = module._PlotSoundSampleCount();
    if (count === 0) return true; // a column without the curve: silence
    const AudioOutput = window.AudioContext || window.webkitAudioContext;
    if (!AudioOutput) return false;
    try {
      if (!audio) audio = new AudioOutput();
      if (audio.state === 'suspended') audio.resume();
      const samples = new Int16Array(module.HEAPU8.buffer, module._PlotSoundSamples(), count);
      const frames = count / 2;
      const buffer = audio.createBuffer(2, frames, SampleRate);
      for (let channel = 0; channel < 2; channel++) {
        const data = buffer.getChannelData(channel);
        for (let i = 0; i < frames; i++) data[i] = samples[2 * i + channel] / 32768;
      }
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      const sound = { source, curves: curvesSound };
      source.onended = () => { if (playing === sound) playing = null; };
      source.start();
      playing = sound;
      return true;
    } catch (error) {
      return false;
    }
  }

  function reportSoundOutput(found) {
    if (!found) status.textContent = NoSoundOutput;
    else if (status.textContent === NoSoundOutput) status.textContent = Prompt;
  }

  function updateMenuItems() {
    const none = !module || !plotting || !module._PlotHasCurves();
    $('play').setAttribute('aria-disabled', String(none));
    $('link').setAttribute('aria-disabled', String(!plotting || linked.length === 0));
  }

  // `since`: when the key or click that asked for the sound came (for bench/web).
  function playClick(since = performance.now()) {
    if (!plotting || !module._PlotHasCurves()) return;
    if (playing && playing.curves) {
      stopSound();
      return;
    }
    const start = performance.now();
    module._PlotCurvesSound();
    reportSoundOutput(playSound(true));
    const end = performance.now();
    performance.measure('parabola-sound', { start, end }); // the samples made and handed over
    performance.measure('parabola-key-to-sound', { start: since, end });
  }

  // The cursor moved to `column` (-1: no curve to explore): its marker, its point read out, its
  // column's tone.
  function explored(column) {
    if (column < 0) return;
    cursor = column;
    show();
    describe(module.UTF8ToString(module._PlotPointText()));
    reportSoundOutput(playSound(false));
  }

  // The plot area's column under a pointer.
  function columnAt(event) {
    const bounds = plot.getBoundingClientRect();
    return Math.floor((event.clientX - bounds.left) * Width / bounds.width);
  }

  // --- Links ---------------------------------------------------------------------------

  // The address's fragment holds curves: a, b, c and the scale with commas between them,
  // semicolons between curves, each text percent-encoded where it must be
  // (#2,-2,-2,25;1,0,0,30).
  function curvesOf(fragment) {
    const text = fragment.replace(/^#/, '');
    if (!text) return [];
    const decoded = (part) => {
      try {
        return decodeURIComponent(part);
      } catch {
        return part; // a stray % stands for itself, and the entry's check reports it
      }
    };
    return text.split(';').map((curve) => curve.split(',').map(decoded));
  }

  function linkOf(list) {
    const fragment = list.map((texts) => texts.map(encodeURIComponent).join(',')).join(';');
    return `${location.origin}${location.pathname}${location.search}#${fragment}`;
  }

  // Opening an address with curves: the plotting look, and each curve drawn in turn, as
  // "Kresli" draws it, up to the first that is rejected or faults.
  async function openLink() {
    const list = curvesOf(location.hash);
    if (list.length === 0) return;
    await ready;
    if (!module) return;
    if (plotting) paintPlotArea(); else await parabolaClick();
    for (const texts of list) {
      if (texts.length !== 4) {
        await report('warning', `Křivka v odkazu má ${texts.length} údajů; každá má čtyři: ` +
                     'a, b, c a měřítko, oddělené čárkami.', '');
        return;
      }
      fields.forEach((field, i) => { field.value = texts[i]; });
      if (!(await drawClick())) return;
    }
  }

  // "Kopírovat odkaz": the address of the curves drawn since "Vymaž" on the clipboard; on a
  // phone or tablet the system's share sheet, where the browser offers one.
  async function copyLinkClick() {
    if (!linked.length) return;
    const link = linkOf(linked);
    if (touchLayout.matches && navigator.share) {
      try {
        await navigator.share({ title: 'Parabola', url: link });
        return;
      } catch (error) {
        if (error.name === 'AbortError') return; // the user closed the sheet
      }
    }
    try {
      await navigator.clipboard.writeText(link);
    } catch (error) {
      await report('warning', 'Odkaz se nepodařilo zkopírovat do schránky.', link);
    }
  }

  // --- Printing ------------------------------------------------------------------------

  // The sheet that the browser prints in the plotting look: the plot area painted again at
  // 300 dpi (the page cannot know the printer's) onto the sheet's canvas, 1775 dots (15 cm)
  // wide, white below the plot, and the curves' entries.
  const SheetDpi = 300;
  function prepareSheet() {
    document.body.classList.toggle('has-sheet', plotting && Boolean(module));
    if (!plotting || !module) return;
    const sheetPlot = $('sheet-plot');
    const sheet = sheetPlot.getContext('2d');
    const width = sheetPlot.width;
    const pointer = module._PlotPrintRgba(width, SheetDpi);
    sheet.fillStyle = '#ffffff';
    sheet.fillRect(0, 0, width, sheetPlot.height);
    sheet.putImageData(imageData(pointer, width, module._PlotPrintHeight()), 0, 0);
    $('sheet-entries').replaceChildren(...curves.map((curve) => {
      const item = document.createElement('li');
      item.textContent = curve.replaceAll('-', '\u2212');
      return item;
    }));
  }
  addEventListener('beforeprint', prepareSheet);

  // --- Reports -------------------------------------------------------------------------

  function report(kind, message, explanation) {
    const dialog = $('report');
    $('report-icon').className = `icon ${kind}`;
    $('report-message').textContent = message;
    $('report-explanation').textContent = explanation;
    $('report-explanation').hidden = !explanation;
    dialog.setAttribute('role', kind === 'critical' ? 'alertdialog' : 'dialog');
    return showModal(dialog);
  }

  // Shows a dialog until it closes (with the focus on `first`, if given), then gives the focus
  // back; resolves to the value of the button that closed it ('' for Escape). A close event
  // comes a task after its closing, maybe once the dialog is open again, so each one ends the
  // oldest showing still waiting.
  const showings = new Map(); // a dialog -> its showings waiting for their close, oldest first
  function showModal(dialog, first) {
    if (!showings.has(dialog)) {
      showings.set(dialog, []);
      dialog.addEventListener('close', () => {
        const value = dialog.returnValue;
        dialog.returnValue = '';
        showings.get(dialog).shift()?.(value);
      });
    }
    const before = document.activeElement;
    dialog.showModal();
    if (first) first.focus();
    return new Promise((resolve) => showings.get(dialog).push((value) => {
      if (before && before.focus) before.focus();
      resolve(value);
    }));
  }

  // --- Menus ---------------------------------------------------------------------------

  const tops = [$('menu-soubor'), $('menu-kresli')];
  const actions = {
    link: copyLinkClick, konec: quitClick, parabola: parabolaClick, play: () => playClick(),
    copy: copyClick, save: saveClick,
  };
  let returnFocus = null;

  const itemsOf = (menu) => [...menu.querySelectorAll('[role="menuitem"]')];
  const popupOf = (top) => $(top.getAttribute('aria-controls'));

  // One item of the menu bar is in the Tab order: the one last focused.
  for (const top of tops) {
    top.addEventListener('focus', () => {
      for (const other of tops) other.tabIndex = other === top ? 0 : -1;
    });
  }

  function closeMenus() {
    for (const top of tops) {
      top.setAttribute('aria-expanded', 'false');
      popupOf(top).hidden = true;
    }
    $('plot-menu').hidden = true;
  }

  function leaveMenus() {
    closeMenus();
    const target = returnFocus && returnFocus !== document.body && document.contains(returnFocus)
      ? returnFocus : null;
    returnFocus = null;
    if (target) target.focus();
    else document.activeElement.blur(); // focus on nothing, as before the menu bar
  }

  // Tab leaves the menus where they are in the Tab order and goes on from there: from the
  // menu bar, or from the plot area for its menu.
  function tabOut(from) {
    closeMenus();
    returnFocus = null;
    if (from) from.focus();
  }

  function openMenu(top, focusFirst) {
    closeMenus();
    top.setAttribute('aria-expanded', 'true');
    const popup = popupOf(top);
    popup.hidden = false;
    (focusFirst ? itemsOf(popup)[0] : top).focus();
  }

  function enterMenuBar() {
    if (!returnFocus && !tops.includes(document.activeElement)) returnFocus = document.activeElement;
    tops[0].focus();
  }

  // The finger that opened the plot area's menu by a long press lifts over it: a click that
  // did not start in the menu, just after that, is not a choice.
  let openedAt = -Infinity, pressedInMenu = false;
  function activate(item) {
    if (item.getAttribute('aria-disabled') === 'true') return; // stays open, as a menu does
    const action = actions[item.id];
    leaveMenus();
    if (action) action();
  }

  function openPlotMenu(x, y) {
    if (!plotting) return;
    closeMenus();
    returnFocus = plot;
    const menu = $('plot-menu');
    const bounds = client.getBoundingClientRect();
    pressedInMenu = false;
    menu.hidden = false;
    menu.style.left = `${Math.max(0, Math.min(x - bounds.left, bounds.width - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y - bounds.top, bounds.height - menu.offsetHeight))}px`;
    itemsOf(menu)[0].focus();
  }

  for (const top of tops) {
    top.addEventListener('click', () => {
      if (top.getAttribute('aria-expanded') === 'true') leaveMenus();
      else {
        if (!returnFocus) returnFocus = document.activeElement;
        openMenu(top, false);
      }
    });
    top.addEventListener('keydown', (event) => {
      const index = tops.indexOf(top);
      const next = tops[(index + (event.key === 'ArrowLeft' ? tops.length - 1 : 1)) % tops.length];
      const open = top.getAttribute('aria-expanded') === 'true';
      if (event.key === 'Tab') {
        tabOut(null);
        return;
      }
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        if (open) openMenu(next, true);
        else next.focus();
      } else if (['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(event.key)) {
        openMenu(top, true);
      } else if (event.key === 'Escape') {
        if (open) closeMenus(); else leaveMenus();
      } else if (event.key === 'Home' || event.key === 'End') {
        tops[event.key === 'Home' ? 0 : tops.length - 1].focus();
      } else {
        return;
      }
      event.preventDefault();
    });
  }

  for (const menu of document.querySelectorAll('[role="menu"]')) {
    menu.addEventListener('pointerdown', () => { pressedInMenu = true; });
    menu.addEventListener('click', (event) => {
      const item = event.target.closest('[role="menuitem"]');
      if (item && (pressedInMenu || performance.now() - openedAt > 600)) activate(item);
    });
    menu.addEventListener('keydown', (event) => {
      const items = itemsOf(menu);
      const index = items.indexOf(document.activeElement);
      const top = tops.find((t) => popupOf(t) === menu);
      if (event.key === 'Tab') {
        tabOut(top || plot);
        return;
      }
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
        items[(index + step) % items.length].focus();
      } else if (event.key === 'Home' || event.key === 'End') {
        items[event.key === 'Home' ? 0 : items.length - 1].focus();
      } else if (event.key === 'Enter' || event.key === ' ') {
        if (index >= 0) activate(items[index]);
      } else if (event.key === 'Escape') {
        if (top) { closeMenus(); top.focus(); } else leaveMenus();
      } else if ((event.key === 'ArrowRight' || event.key === 'ArrowLeft') && top) {
        const step = event.key === 'ArrowRight' ? 1 : tops.length - 1;
        openMenu(tops[(tops.indexOf(top) + step) % tops.length], true);
      } else {
        return;
      }
      event.preventDefault();
    });
  }

  // Alt alone or F10 goes to the menu bar, as in the desktop window.
  let altAlone = false;
  document.addEventListener('keydown', (event) => {
    if (document.querySelector('dialog[open]')) return;
    altAlone = event.key === 'Alt' && !event.repeat;
    if (event.key === 'F10' && !event.shiftKey) {
      event.preventDefault();
      if (tops.includes(document.activeElement)) leaveMenus(); else enterMenuBar();
    } else if ((event.key === 's' || event.key === 'S') && (event.ctrlKey || event.metaKey) &&
               !event.altKey && plotting) {
      event.preventDefault();
      closeMenus();
      saveClick();
    }
  });
  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone) {
      event.preventDefault();
      if (tops.includes(document.activeElement)) leaveMenus(); else enterMenuBar();
    }
    altAlone = false;
  });
  // A click elsewhere closes the menus, and focus stays where the click put it.
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('[role="menu"], [role="menubar"]')) {
      closeMenus();
      returnFocus = null;
    }
  });

  plot.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (press) openedAt = performance.now(); // a long press that the browser reports itself
    endPress();
    openPlotMenu(event.clientX, event.clientY);
  });
  plot.addEventListener('keydown', (event) => {
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      event.preventDefault();
      const bounds = plot.getBoundingClientRect();
      openPlotMenu(bounds.left + 8, bounds.top + 8);
      return;
    }
    if (!plotting || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'h' || event.key === 'H') {
      event.preventDefault();
      playClick(event.timeStamp);
    } else if (event.key in Steps) {
      event.preventDefault();
      explored(module._PlotExplore(Steps[event.key]));
    }
  });
  // A long press of a finger or pen opens the plot area's menu, where the browser opens none
  // of its own (iOS).
  let press = null;
  const endPress = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  // A finger or the mouse (its main button) on the plot area explores the column under it.
  let exploring = null; // the pointer that explores, while it is down
  plot.addEventListener('pointerdown', (event) => {
    if (plotting && event.button === 0) {
      exploring = event.pointerId;
      explored(module._PlotExploreAt(columnAt(event)));
    }
  });
  plot.addEventListener('pointermove', (event) => {
    if (event.pointerId !== exploring) return;
    const column = Math.max(0, Math.min(Width - 1, columnAt(event)));
    if (column !== cursor) explored(module._PlotExploreAt(column));
  });
  for (const type of ['pointerup', 'pointercancel']) {
    plot.addEventListener(type, (event) => { if (event.pointerId === exploring) exploring = null; });
  }
  plot.addEventListener('pointerdown', (event) => {
    endPress();
    if (event.pointerType === 'mouse') return;
    const { clientX: x, clientY: y } = event;
    press = { x, y, timer: setTimeout(() => {
      press = null;
      openPlotMenu(x, y);
      openedAt = performance.now();
    }, 500) };
  });
  plot.addEventListener('pointermove', (event) => {
    if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10) endPress();
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
    plot.addEventListener(type, endPress);
  }

  panel.addEventListener('submit', (event) => {
    event.preventDefault(); // Enter in a field, or "Kresli"
    drawClick();
  });
  $('vymaz').addEventListener('click', clearClick);
  // Curves in the address: drawn on opening, and again when the fragment alone changes (a link
  // followed within the page, or one typed into the address bar).
  openLink();
  addEventListener('hashchange', openLink);

  // Offline use: the service worker keeps the page's files. A new version waits until this
  // page has loaded all that it runs on, then takes over for the next visit; a page that was
  // still loading when another one let it take over starts again, whole in the new version.
  if ('serviceWorker' in navigator) {
    const controlled = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled && !module) location.reload();
    });
    const takeOver = (worker) => ready.then(() => worker.postMessage('take-over'));
    const watch = (worker) => {
      if (!worker) return;
      const installed = () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) takeOver(worker);
      };
      worker.addEventListener('statechange', installed);
      installed();
    };
    navigator.serviceWorker.register('sw.js').then((registration) => {
      watch(registration.waiting);
      watch(registration.installing);
      registration.addEventListener('updatefound', () => watch(registration.installing));
      // Asks the server for a new version once this one runs (a navigation may not).
      if (navigator.serviceWorker.controller) ready.then(() => registration.update()).catch(() => {});
    }).catch(() => {}); // offline use is a bonus
  }
})();
