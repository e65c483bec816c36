// Six Rooms in Debian's Chromium as on a phone: 844 x 390 CSS pixels,
// mobile, touch, driven by real touch events through the DevTools protocol.
// The page is served from build-web/site (scripts/dev web builds it). The
// page's test view answers the driver's queries and tap points, so a test
// waits on the game's own state, never on fixed times.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const site = process.env.SIXROOMS_SITE || path.join(repo, 'build-web/site');
const STAGE = {width: 960, height: 640};
const PHONE = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const TICK_MS = 1000 / 30;

// ---- The site, served on the loopback address.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream'};

export function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.SIXROOMS_CHROMIUM) return process.env.SIXROOMS_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {}
  }
  return null;
}

export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) return {why: 'no chromium on PATH (set SIXROOMS_CHROMIUM)'};
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
                '--disable-background-networking', '--disable-component-update',
                '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  try {
    return {browser: await puppeteer.launch({executablePath, headless: true, args,
                                             userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'sixrooms-'))})};
  } catch (error) {
    return {why: `chromium (${executablePath}) did not start: ${error.message.split('\n')[0]}`};
  }
}

// ---- One phone: a page with touch, and the game's view for tests.
export class Phone {
  static async open(browser, address) {
    const page = await browser.newPage();
    const phone = new Phone(page, await page.createCDPSession());
    page.on('pageerror', (error) => phone.errors.push(error.message));
    await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
    await phone.cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await phone.load(address);
    return phone;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    this.pointer = {x: 0, y: 0};
    this.down = false;
    // A script holds the game's clock between its lines, as the driver's
    // virtual time stands between them: only waits move it.
    this.scriptTime = false;
  }

  async load(address) {
    await this.page.goto(address);
    await this.page.waitForFunction(() => window.sixroomsTest && sixroomsTest.started(), {timeout: 60000});
  }

  // Waits until the saved game holds what `holds` looks for and is kept in
  // the browser's database: what a reload or a killed browser finds.
  async savedAndKept(holds) {
    await this.page.waitForFunction(`sixroomsTest.savesKept() && (${holds})(sixroomsTest.savedGame())`,
                                    {timeout: 15000});
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.sixroomsTest && sixroomsTest.started(), {timeout: 60000});
  }

  // The driver's line ("expect ..." or "let ...") on the game as it is now.
  check(line) { return this.page.evaluate((l) => sixroomsTest.check(l), line); }
  playedMs() { return this.page.evaluate(() => sixroomsTest.playedMs()); }

  // Waits until an expectation holds; fails with what the game showed.
  async until(line, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (let first = true; ; first = false) {
      const answer = await this.check(line);
      if (answer.error) assert.fail(`${line}: ${answer.error}`);
      if (answer.holds) return this.rest().then(() => answer);
      if (Date.now() > end) assert.fail(`${line} did not come: the game shows ${answer.actual}`);
      if (first) await this.holdClock(false);
      await sleep(20);
    }
  }

  // Lets the game's own clock run on by `ms`.
  async played(ms) {
    await this.holdClock(false);
    const end = (await this.playedMs()) + ms;
    while ((await this.playedMs()) < end) await sleep(Math.min(50, ms));
    await this.rest();
  }

  // The game's clock stands while held; touches are still heard. The test
  // holds it from its look at the game to the end of its touch, so the two
  // meet in one instant, as they do under the driver.
  holdClock(held) { return this.page.evaluate((h) => sixroomsTest.holdClock(h), held); }
  // Back to the clock between lines: held under a script, else running.
  rest() { return this.holdClock(this.scriptTime); }

  // Where a finger touches a clip: the driver's tap point, once the clip is
  // shown and the game takes input. The clock is left held.
  async tapPointOf(clipPath, {whileLocked = false, timeoutMs = 15000} = {}) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      await this.holdClock(true);
      const point = await this.page.evaluate((p) => sixroomsTest.tapPoint(p), clipPath);
      const locked = !whileLocked && (await this.check('expect locked == true')).holds;
      if (Array.isArray(point) && !locked) return {x: point[0], y: point[1]};
      await this.holdClock(false);
      if (Date.now() > end) assert.fail(`cannot tap ${clipPath}: ${point.error || 'the input stays locked'}`);
      await sleep(20);
    }
  }

  async touch(type, at) {
    const [x, y] = await this.page.evaluate((sx, sy) => sixroomsTest.clientPoint(sx, sy), at.x, at.y);
    const touchPoints = type === 'touchEnd' ? [] : [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
    this.pointer = at;
  }

  async press(at) {
    await this.touch('touchStart', at);
    this.down = true;
  }

  async release() {
    await this.touch('touchEnd', this.pointer);
    this.down = false;
  }

  async tap(at) {
    await this.press(at);
    await this.release();
  }

  async tapClip(clipPath) {
    await this.tap(await this.tapPointOf(clipPath));
    await this.rest();
  }

  // A finger travels in a straight line, a move every 4 stage pixels, as the
  // driver's move does. A finger up has nothing to move: a touch screen has no hover.
  async moveTo(to) {
    const from = this.pointer;
    const steps = Math.max(1, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / 4));
    for (let k = 1; k <= steps; ++k) {
      const at = {x: from.x + (to.x - from.x) * k / steps, y: from.y + (to.y - from.y) * k / steps};
      if (this.down) await this.touch('touchMove', at);
      else this.pointer = at;
    }
  }
}

export function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

// ---- The driver's script lines, played by touch.
function words(line) { return line.trim().split(/\s+/); }

export async function playLine(phone, line, where) {
  const [command, ...rest] = words(line);
  switch (command) {
    case 'new-game':  // as the driver opens a new game
      for (const opening of ['wait 8000', 'tap play_btn', 'wait 900', 'tap next_btn']) {
        await playLine(phone, opening, where);
      }
      return;
    case 'tap': return phone.tapClip(rest[0]);
    case 'press':
      await phone.press(await phone.tapPointOf(rest[0]));
      return phone.rest();
    case 'release': return phone.release();
    case 'move':
      await phone.moveTo(await phone.tapPointOf(rest[0], {whileLocked: true}));
      return phone.rest();
    case 'move-to': return phone.moveTo({x: Number(rest[0]), y: Number(rest[1])});
    case 'wait': return phone.played(Number(rest[0]));
    case 'ticks': return phone.played(Number(rest[0]) * TICK_MS);
    case 'expect': return phone.until(line);
    case 'let': {
      const answer = await phone.check(line);
      if (answer.error) assert.fail(`${where}: ${answer.error}`);
      return;
    }
    case 'repeat':
      for (let k = 0; k < Number(rest[0]); ++k) await playLine(phone, rest.slice(1).join(' '), where);
      return;
    default: assert.fail(`${where}: the browser test does not play ${command}`);
  }
}

// A drag (press, moves, release) is traced as the player saw it when the
// finger went down: its points are all found first, and the clock stands
// until the finger is lifted, as under the driver.
function dragAt(lines, n) {
  if (words(lines[n])[0] !== 'press') return null;
  const drag = [lines[n]];
  for (let k = n + 1; k < lines.length; ++k) {
    const command = words(lines[k])[0];
    if (command === 'release') return drag.concat(lines[k]);
    if (command !== 'move' && command !== 'move-to') return null;
    drag.push(lines[k]);
  }
  return null;
}

async function playDrag(phone, drag) {
  const points = [];
  for (const line of drag.slice(0, -1)) {
    const [command, ...rest] = words(line);
    points.push(command === 'move-to' ? {x: Number(rest[0]), y: Number(rest[1])}
                                      : await phone.tapPointOf(rest[0], {whileLocked: command === 'move'}));
  }
  await phone.press(points[0]);
  for (const point of points.slice(1)) await phone.moveTo(point);
  await phone.release();
  await phone.rest();
}

export async function playScript(phone, file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim())
                  .filter((l) => l && !l.startsWith('#'));
  phone.scriptTime = true;
  await phone.rest();
  for (let n = 0; n < lines.length; ++n) {
    const drag = dragAt(lines, n);
    if (drag) {
      await playDrag(phone, drag);
      n += drag.length - 1;
    } else {
      await playLine(phone, lines[n], `${path.basename(file)}: ${lines[n]}`);
    }
  }
}

