// The plot area's picture copied to the clipboard or saved, as a file of one of the program's
// picture file types that the page writes.
import { report, showModal } from './dialogs.js';

const $ = (id) => document.getElementById(id);

function pictureBlob(plot) {
  const picture = plot.picture();
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  canvas.getContext('2d').putImageData(picture, 0, 0);
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

// The page's writer of each type it writes, by suffix.
const writers = {
  png: pictureBlob,
  svg: async (plot) => new Blob([plot.svg()], { type: 'image/svg+xml' }),
};

// The save dialog's choice of type: a button for each type of the table that the page writes,
// the first chosen.
export function fillSaveTypes(plot) {
  const types = plot.constants.fileTypes.filter((type) => type.suffix in writers);
  $('save-types').replaceChildren(...types.map((type, i) => {
    const label = document.createElement('label');
    const input = document.createElement('input');
    Object.assign(input, { type: 'radio', name: 'type', value: type.suffix, checked: i === 0 });
    label.append(input, ` ${type.filter}`);
    return label;
  }));
}

// "Kopírovat obrázek": the picture, as PNG, on the clipboard; true where it is there. A refusal
// is reported with what to do instead.
export async function copyPicture(plot) {
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob(plot) })]);
    return true;
  } catch (error) {
    await report('warning', plot.constants.pictureNotCopied, plot.constants.clipboardRefused);
    return false;
  }
}

// "Uložit obrázek…": the picture as a PNG, or as an SVG drawing of the same shapes, by the
// type chosen in the page's dialog; the browser's download puts it where it puts files.
export async function savePicture(plot) {
  const dialog = $('save-dialog');
  if (await showModal(dialog, dialog.querySelector('input[name="type"]:checked')) !== 'save') return;
  const type = dialog.querySelector('input[name="type"]:checked').value;
  download(await writers[type](plot), `parabola.${type}`);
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
