// Offline use: the service worker keeps the page's files. A new version waits until this page
// has loaded all that it runs on (`ready`), then takes over for the next visit; a page that
// was still loading (`loaded` false) when another one let it take over starts again, whole in
// the new version.
export function watchForUpdates(ready, loaded) {
  if (!('serviceWorker' in navigator)) return;
  const controlled = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled && !loaded()) location.reload();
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
