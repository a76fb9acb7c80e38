// The plot area on screen: the module's picture painted on the canvas at the display's own
// resolution, its size on touch screens, and the exploring cursor over it.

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
    this.cursor = -1; // the column of the exploring cursor, or -1
    this.touchLayout = matchMedia('(pointer: coarse), (max-width: 464px)');
    for (const type of ['focus', 'blur']) {
      canvas.addEventListener(type, () => { if (this.plot) this.show(); });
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
  }

  // Paints the module's device picture with the preview over it and the preview's label, and
  // over them (never part of the picture) the cursor and, while the plot area has the focus,
  // the focus ring on its edge, as the module places them (a CSS outline lies under a
  // composited canvas in WebKit).
  show() {
    const picture = this.plot.device();
    const { width, height } = picture;
    if (this.canvas.width !== width) this.canvas.width = width;
    if (this.canvas.height !== height) this.canvas.height = height;
    this.context.putImageData(picture, 0, 0);
    this.showPreviewLabel(width / this.width);
    for (const { left, top, width: across, height: down, color } of
      this.plot.screenMarks(this.cursor, document.activeElement === this.canvas, width, height)) {
      this.context.fillStyle = color;
      this.context.fillRect(left, top, across, down);
    }
  }

  // The preview's vertex label, where the module places it, in the page's font at the size of
  // the window's (11 px), `ratio` device pixels to the picture's pixel.
  showPreviewLabel(ratio) {
    const label = this.plot.previewLabel();
    if (!label) return;
    const context = this.context;
    context.font = `${Math.round(11 * ratio)}px ${getComputedStyle(this.canvas).fontFamily}`;
    context.fillStyle = label.color;
    context.textAlign = label.side === 'left' ? 'right' : 'left';
    context.textBaseline = { left: 'middle', below: 'top', above: 'bottom' }[label.side];
    context.fillText(label.text, label.x * ratio, label.y * ratio);
  }

  // The module's picture made again at the display's resolution, after a paint of the area.
  repaint() {
    this.plot.setDeviceSize(this.device.width, this.device.height);
    this.show();
  }

  // The plot area's column under a pointer.
  columnAt(event) {
    const bounds = this.canvas.getBoundingClientRect();
    return Math.floor((event.clientX - bounds.left) * this.width / bounds.width);
  }

  setDeviceSize(width, height) {
    if (width < 1 || height < 1 || (width === this.device.width && height === this.device.height)) {
      return;
    }
    this.device = { width, height };
    if (this.plot) {
      this.plot.setDeviceSize(width, height);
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
