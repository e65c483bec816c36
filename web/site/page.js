// The page around the game: the canvas letterboxed in landscape, the notice
// to turn the phone, touches as the game's pointer, the page's visibility,
// the back gesture and the network state as device events, the saved games
// kept in the browser's database, and the closing screen.
'use strict';

const STAGE_WIDTH = 960;
const STAGE_HEIGHT = 640;
// Drawing costs grow with the pixels drawn: at most this many device pixels
// for each CSS pixel (docs/web.md has the measurements behind it; ?density=N
// tries another).
const MOST_PIXELS_PER_CSS_PIXEL = Number(new URLSearchParams(location.search).get('density')) || 2;
const SAVE_FOLDER = '/save';

const canvas = document.getElementById('stage');
const context = canvas.getContext('2d', {alpha: false});
const testing = new URLSearchParams(location.search).has('test');
let started = false;

function show(id, shown) { document.getElementById(id).hidden = !shown; }
function call(name, ...args) { if (started) Module['_' + name](...args); }

const SixRoomsPage = {
  showPixels(rgba, x, y, width, height) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), x, y);
  },
  // True when the tab opened. With "noopener" window.open always answers
  // null, so the new tab is cut off from this page by hand instead.
  openInNewTab(url) {
    try {
      const tab = window.open(url, '_blank');
      if (!tab) return false;
      tab.opener = null;
      return true;
    } catch (error) {
      console.error('sixrooms: the page could not be opened:', url, error);
      return false;
    }
  },
  showClosingScreen() {
    show('closed', true);
    releaseWakeLock();
  },
  keepScreenOn(on) { if (on) requestWakeLock(); else releaseWakeLock(); },
  persistSaveFolder() {
    FS.syncfs(false, (error) => {
      if (error) console.error('sixrooms: the saved game was not kept:', error);
      Module.ccall('webPersisted', null, ['string'], [error ? String(error.name || error) : '']);
    });
  },
  gameStarted() {
    started = true;
    layOut();
    call('webShown', document.hidden ? 0 : 1);
  },
  firstPictureShown() {
    performance.mark('sixrooms-first-picture');
    show('loading', false);
  },
};

// ---- The canvas: the stage's shape, as large as the screen allows, centred.
function portrait() { return window.innerHeight > window.innerWidth; }

function layOut() {
  const scale = Math.min(window.innerWidth / STAGE_WIDTH, window.innerHeight / STAGE_HEIGHT);
  const width = Math.round(STAGE_WIDTH * scale), height = Math.round(STAGE_HEIGHT * scale);
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  canvas.style.left = Math.floor((window.innerWidth - width) / 2) + 'px';
  canvas.style.top = Math.floor((window.innerHeight - height) / 2) + 'px';
  const density = Math.min(window.devicePixelRatio || 1, MOST_PIXELS_PER_CSS_PIXEL);
  const pixelsWide = Math.round(width * density), pixelsHigh = Math.round(height * density);
  if (canvas.width !== pixelsWide || canvas.height !== pixelsHigh) {
    canvas.width = pixelsWide;
    canvas.height = pixelsHigh;
  }
  call('webResize', pixelsWide, pixelsHigh);
  const turned = portrait();
  show('turn', turned);
  call('webHeld', turned ? 1 : 0);
}

// ---- Touch: the first finger down is the pointer; others are ignored.
function stagePoint(clientX, clientY) {
  const box = canvas.getBoundingClientRect();
  return [(clientX - box.left) * STAGE_WIDTH / box.width, (clientY - box.top) * STAGE_HEIGHT / box.height];
}

const DOWN = 0, MOVE = 1, UP = 2;
let finger = null;

function touched(phase, touch) {
  const [x, y] = stagePoint(touch.clientX, touch.clientY);
  call('webTouch', phase, x, y);
}

function fingerIn(list) {
  for (const touch of list) if (touch.identifier === finger) return touch;
  return null;
}

canvas.addEventListener('touchstart', (event) => {
  event.preventDefault();
  startSound();
  if (finger !== null) return;
  const touch = event.changedTouches[0];
  finger = touch.identifier;
  touched(DOWN, touch);
}, {passive: false});

canvas.addEventListener('touchmove', (event) => {
  event.preventDefault();
  const touch = fingerIn(event.changedTouches);
  if (touch) touched(MOVE, touch);
}, {passive: false});

function fingerLifted(event) {
  event.preventDefault();
  const touch = fingerIn(event.changedTouches);
  if (!touch) return;
  finger = null;
  touched(UP, touch);
}
canvas.addEventListener('touchend', fingerLifted, {passive: false});
canvas.addEventListener('touchcancel', fingerLifted, {passive: false});

// A mouse, where there is one, is the pointer too.
let mouseDown = false;
canvas.addEventListener('mousedown', (event) => {
  if (event.button !== 0) return;
  startSound();
  mouseDown = true;
  call('webTouch', DOWN, ...stagePoint(event.clientX, event.clientY));
});
window.addEventListener('mousemove', (event) => {
  call('webTouch', MOVE, ...stagePoint(event.clientX, event.clientY));
});
window.addEventListener('mouseup', (event) => {
  if (event.button !== 0 || !mouseDown) return;
  mouseDown = false;
  call('webTouch', UP, ...stagePoint(event.clientX, event.clientY));
});
document.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- Sound starts with the first touch: browsers allow it no earlier.
function startSound() {
  const sdl = Module.SDL2;
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}

// ---- The device: hiding the page, the back gesture, the network.
document.addEventListener('visibilitychange', () => call('webShown', document.hidden ? 0 : 1));
window.addEventListener('pagehide', () => call('webShown', 0));
window.addEventListener('pageshow', () => call('webShown', document.hidden ? 0 : 1));

// One entry of the page's history is kept in hand: going back takes it and
// reaches the game as the back key, and it is put back at once.
function holdHistory() { history.pushState({sixrooms: true}, ''); }
window.addEventListener('popstate', () => {
  holdHistory();
  call('webBack');
});

window.addEventListener('online', () => call('webNetwork'));
window.addEventListener('offline', () => call('webNetwork'));
window.addEventListener('resize', layOut);

let wakeLock = null;
function requestWakeLock() {
  if (!navigator.wakeLock || wakeLock) return;
  navigator.wakeLock.request('screen').then((lock) => { wakeLock = lock; }, () => {});
}
function releaseWakeLock() {
  if (wakeLock) wakeLock.release();
  wakeLock = null;
}

document.getElementById('playOn').addEventListener('click', () => location.reload());

// ---- The program: the data package, then the saved games from the database.
var Module = {
  noExitRuntime: true,
  preRun: [() => {
    FS.mkdir(SAVE_FOLDER);
    FS.mount(IDBFS, {}, SAVE_FOLDER);
    Module.addRunDependency('saved games');
    FS.syncfs(true, (error) => {
      if (error) console.error('sixrooms: the saved games could not be read:', error);
      Module.removeRunDependency('saved games');
    });
  }],
  setStatus(text) {
    const parts = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text);
    if (parts) document.getElementById('loaded').style.width = (100 * parts[1] / parts[3]) + '%';
  },
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort(why) {
    show('failed', true);
    document.getElementById('failedWhy').textContent = String(why);
  },
};

if (testing) {
  // For the browser test only: the driver's queries and tap points, and the clock.
  window.sixroomsTest = {
    check: (line) => JSON.parse(Module.ccall('webTestCheck', 'string', ['string'], [line])),
    tapPoint: (path) => JSON.parse(Module.ccall('webTestTapPoint', 'string', ['string'], [path])),
    playedMs: () => Module._webPlayedMs(),
    holdClock: (held) => Module._webTestHoldClock(held ? 1 : 0),
    savesKept: () => Module._webTestSavesKept() === 1,
    savedGame: () => JSON.parse(FS.readFile('/save/tarnix.json', {encoding: 'utf8'})),
    meanDrawMs: () => Module._webMeanDrawMs(),
    wholeDrawMs: (times) => Module._webWholeDrawMs(times),
    started: () => started,
    clientPoint(x, y) {
      const box = canvas.getBoundingClientRect();
      return [box.left + x * box.width / STAGE_WIDTH, box.top + y * box.height / STAGE_HEIGHT];
    },
  };
}

holdHistory();
layOut();
if ('serviceWorker' in navigator && !testing) navigator.serviceWorker.register('sw.js');
