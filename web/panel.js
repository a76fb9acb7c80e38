// "Kresli › Popis křivky" in the page: what the module's view says of the curve, shown in the
// panel beside the window (below it on a phone). Every text comes from the module.
const $ = (id) => document.getElementById(id);

// Writes `text` where it differs, so that a screen reader in the panel is not interrupted.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// The panel shown with the view's content, or hidden.
export function showPanel(view) {
  const panel = $('popis');
  panel.hidden = !view.panel;
  if (!view.panel) return;
  const { formula, sentence, spoken, rows, curves } = view.panelContent;
  setText($('popis-formula'), formula);
  $('popis-formula').hidden = !formula;
  setText($('popis-sentence'), sentence);
  setText($('popis-spoken'), spoken);
  $('popis-table').hidden = rows.length === 0;
  const body = $('popis-rows');
  const cells = rows.map(([parent, image]) => `${parent}|${image}`).join(';');
  if (body.dataset.cells !== cells) {
    body.dataset.cells = cells;
    body.replaceChildren(...rows.map((row) => {
      const tr = document.createElement('tr');
      for (const text of row) {
        const td = document.createElement('td');
        td.textContent = text;
        tr.append(td);
      }
      return tr;
    }));
  }
  const list = $('popis-curves');
  list.hidden = curves.length === 0;
  const listed = curves.join(';');
  if (list.dataset.curves !== listed) {
    list.dataset.curves = listed;
    list.replaceChildren(...curves.map((curve) => {
      const item = document.createElement('li');
      item.textContent = curve;
      return item;
    }));
  }
}
