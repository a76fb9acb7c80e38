// Links to what is drawn: the page's address with the curves in its fragment, copied to the
// clipboard or shared.
import { report } from './dialogs.js';

// This page's address with `fragment` (without '#').
export const addressWith = (fragment) =>
  `${location.origin}${location.pathname}${location.search}#${fragment}`;

// Puts `link` on the clipboard; on a phone or tablet (`touch`) the system's share sheet, where
// the browser offers one. A refusal is reported with the link, to copy by hand.
export async function shareLink(link, touch) {
  if (touch && navigator.share) {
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
