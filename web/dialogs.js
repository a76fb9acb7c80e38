// The page's dialogs: the reports of a rejected entry or a fault, and any other modal dialog
// shown until it closes.

const $ = (id) => document.getElementById(id);

// Shows a dialog until it closes (with the focus on `first`, if given), then gives the focus
// back; resolves to the value of the button that closed it ('' for Escape). A close event
// comes a task after its closing, maybe once the dialog is open again, so each one ends the
// oldest showing still waiting.
const showings = new Map(); // a dialog -> its showings waiting for their close, oldest first
export function showModal(dialog, first) {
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

// A report as the desktop's message box shows it: 'warning' or 'critical', the message and,
// beneath it, the explanation (none where empty).
export function report(kind, message, explanation) {
  const dialog = $('report');
  $('report-icon').className = `icon ${kind}`;
  $('report-message').textContent = message;
  $('report-explanation').textContent = explanation;
  $('report-explanation').hidden = !explanation;
  dialog.setAttribute('role', kind === 'critical' ? 'alertdialog' : 'dialog');
  return showModal(dialog);
}
