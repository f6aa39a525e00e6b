// The page around the game: the loading message, the first tap (full screen, landscape, sound)
// and the service worker that keeps the game playable offline.
'use strict';

// Sound contexts made by the game; browsers start them suspended until a gesture.
const audioContexts = [];
for (const name of ['AudioContext', 'webkitAudioContext']) {
  const Original = window[name];
  if (!Original) continue;
  window[name] = class extends Original {
    constructor(...options) {
      super(...options);
      audioContexts.push(this);
    }
  };
}

// A touch that arrives while a frame is still being worked on is handed to the page as one it
// may no longer cancel; cancelling it does nothing then, but the browser logs a complaint each
// time the game's input handler tries.
const preventDefault = Event.prototype.preventDefault;
Event.prototype.preventDefault = function () {
  if (this.cancelable) preventDefault.call(this);
};

const statusBox = document.getElementById('status');

// ?scene=Nivel5 starts in that scene, as the desktop game's --scene does.
const startScene = new URLSearchParams(location.search).get('scene');

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: startScene ? ['--scene', startScene] : [],
  setStatus(text) {
    // Emscripten reports the download as "Downloading data... (done/total)" and clears it at the end.
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) {
      statusBox.textContent = 'Loading… ' + Math.round((100 * progress[1]) / progress[2]) + ' %';
    } else if (text) {
      statusBox.textContent = text;
    }
  },
  onRuntimeInitialized() {
    statusBox.classList.add('gone');
  },
};

// Full screen and landscape need a gesture too: they come with the end of the first tap, after
// the game has had it, so that the tap lands where it was aimed.
function onFirstTap() {
  for (const type of ['touchend', 'mouseup', 'keydown']) window.removeEventListener(type, onFirstTap);
  for (const context of audioContexts) if (context.state === 'suspended') context.resume();
  const page = document.documentElement;
  if (!document.fullscreenEnabled || document.fullscreenElement) return;
  page.requestFullscreen({ navigationUI: 'hide' })
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
    .catch(() => {}); // a desktop browser cannot turn its screen: the game plays as it is
}
for (const type of ['touchend', 'mouseup', 'keydown']) window.addEventListener(type, onFirstTap);

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('offline play unavailable: ' + error);
    });
  });
}
