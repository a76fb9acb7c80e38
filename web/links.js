// Links to what is drawn: the page's address with the curves in its fragment, copied to the
// clipboard or shared.
import { report } from './dialogs.js';

// This page's address with `fragment` (without '#').
export const addressWith = (fragment) =>
  `${location.origin}${location.pathname}${location.search}#${fragment}`;

// Puts `fragment` (without '#') in the page's address in place of the one it holds, without a
// new entry in the history, so that a reload or the address bar gives what is drawn; no
// fragment at all where `fragment` is empty.
export function showInAddress(fragment) {
  const address = fragment ? addressWith(fragment) : `${location.pathname}${location.search}`;
  if (new URL(address, location.href).href !== location.href) {
    history.replaceState(history.state, '', address);
  }
}

// Puts `link` on the clipboard; on a phone or tablet (`touch`) the system's share sheet, where
// the browser offers one. A refusal is reported with the link, to copy by hand. Resolves to
// what the status bar says of it ('' where the user closed the share sheet), in the module's
// `texts` (its constants).
export async function shareLink(link, touch, texts) {
  if (touch && navigator.share) {
    try {
      await navigator.share({ title: 'Parabola', url: link });
      return texts.linkShared;
    } catch (error) {
      if (error.name === 'AbortError') return ''; // the user closed the sheet
    }
  }
  try {
    await navigator.clipboard.writeText(link);
    return texts.linkCopied;
  } catch (error) {
    await report('warning', texts.linkNotCopied, link);
    return texts.linkNotCopied;
  }
}
