// The plot area on screen: the module's picture painted on the canvas at the display's own
// resolution, its size on touch screens.

export class PlotView {
  // `canvas` shows the plot; `box` is the room the touch layout gives it.
  constructor(canvas, box) {
    this.canvas = canvas;
    this.box = box;
    this.context = canvas.getContext('2d');
    this.plot = null; // the module, once it has loaded
    this.width = canvas.width; // the picture's size (the canvas's until the module says)
    this.height = canvas.height;
    this.device = { width: this.width, height: this.height };
    this.touchLayout = matchMedia('(pointer: coarse), (max-width: 464px), (max-height: 479px)');
    for (const type of ['focus', 'blur']) {
      canvas.addEventListener(type, () => {
        if (!this.plot) return;
        this.plot.setFocused(document.activeElement === canvas);
        this.show();
      });
    }
    this.watchDevicePixels();
  }

  // The module to show; the device pixels it paints are the display's from then on.
  attach(plot) {
    this.plot = plot;
    this.width = plot.constants.pictureWidth;
    this.height = plot.constants.pictureHeight;
    plot.setDeviceSize(this.device.width, this.device.height);
    this.fit();
    this.setLeastFont();
  }

  // Labels on the plot area are in the page's font, and never smaller than the page's text
  // beside it: its size in CSS pixels, in the canvas's own pixels.
  setLeastFont() {
    const style = getComputedStyle(this.canvas);
    this.fontFamily = style.fontFamily;
    const size = parseFloat(style.fontSize) || 11;
    const across = this.canvas.getBoundingClientRect().width;
    const ratio = across > 0 ? this.device.width / across : devicePixelRatio;
    this.plot.setLeastFontPixels(Math.round(size * ratio));
  }

  // Paints what the module's screen shows where it changed: the picture, the preview over it
  // and the marks over both (the point explored and, while the plot area has the focus, the
  // ring on its edge; a CSS outline lies under a composited canvas in WebKit), and writes its
  // labels where it places them, in the page's font.
  show() {
    const { width, height } = this.plot.shownSize();
    let all = false; // a canvas given a new size is cleared
    if (this.canvas.width !== width) { this.canvas.width = width; all = true; }
    if (this.canvas.height !== height) { this.canvas.height = height; all = true; }
    this.paint(this.plot.takeChanged(all));
  }

  paint({ left, top, width, height, picture, labels }) {
    if (!picture) return;
    const context = this.context;
    context.putImageData(picture, left, top);
    for (const label of labels) {
      if (label.left >= left + width || label.left + label.width <= left ||
          label.top >= top + height || label.top + label.height <= top) continue;
      context.font = `${label.fontPixels}px ${this.fontFamily}`;
      context.fillStyle = label.color;
      context.textAlign = label.alignRight ? 'right' : 'left';
      context.textBaseline = 'middle';
      context.fillText(label.text, label.alignRight ? label.left + label.width : label.left,
                       label.top + label.height / 2);
    }
  }

  // The plot area's column under a pointer, and its row from the canvas's top.
  columnAt(event) {
    const bounds = this.canvas.getBoundingClientRect();
    return Math.floor((event.clientX - bounds.left) * this.width / bounds.width);
  }
  rowAt(event) {
    const bounds = this.canvas.getBoundingClientRect();
    return Math.floor((event.clientY - bounds.top) * this.height / bounds.height);
  }

  setDeviceSize(width, height) {
    if (width < 1 || height < 1 || (width === this.device.width && height === this.device.height)) {
      return;
    }
    this.device = { width, height };
    if (this.plot) {
      this.plot.setDeviceSize(width, height);
      this.setLeastFont();
      this.show();
    }
  }

  setDeviceSizeFromCss(width, height) {
    this.setDeviceSize(Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio));
  }

  // The canvas holds as many pixels as the display gives the plot area, so that each is one
  // of the screen's own: at 150 % the 457 x 286 area is 686 x 429 of them. Browsers that do
  // not report the box in device pixels get the CSS box times the ratio, which the layout
  // keeps whole.
  watchDevicePixels() {
    const devicePixels = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      if (box) this.setDeviceSize(box.inlineSize, box.blockSize);
      else this.setDeviceSizeFromCss(entry.contentRect.width, entry.contentRect.height);
    });
    let deviceBoxes = true;
    try {
      devicePixels.observe(this.canvas, { box: 'device-pixel-content-box' });
    } catch {
      deviceBoxes = false;
      devicePixels.observe(this.canvas);
    }
    new ResizeObserver(() => this.fit()).observe(this.box);
    this.touchLayout.addEventListener('change', () => this.fit());
    // A new ratio (zoom, another screen) does not always resize the boxes in CSS pixels.
    const watchRatio = () => {
      // One device pixel in CSS pixels, for the sizes style.css rounds up to whole ones.
      document.documentElement.style.setProperty('--device-px', `${1 / devicePixelRatio}px`);
      matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
        this.fit();
        if (!deviceBoxes && !this.canvas.hidden) {
          this.setDeviceSizeFromCss(this.canvas.clientWidth, this.canvas.clientHeight);
        }
        watchRatio();
      }, { once: true });
    };
    watchRatio();
  }

  // On touch screens and narrow windows the plot area is as large as the room below the
  // fields (beside them in landscape) allows, at the picture's proportions and on whole
  // device pixels.
  fit() {
    const style = this.canvas.style;
    if (!this.touchLayout.matches) {
      style.width = style.height = '';
      return;
    }
    const ratio = devicePixelRatio;
    const room = Math.min(Math.floor(this.box.clientWidth * ratio),
                          Math.floor(this.box.clientHeight * ratio * this.width / this.height));
    const width = Math.max(room, 1), height = Math.max(Math.round(width * this.height / this.width), 1);
    style.width = `${width / ratio}px`;
    style.height = `${height / ratio}px`;
  }
}
