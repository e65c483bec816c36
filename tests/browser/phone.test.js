// The phone page's tests: the way into a game and a save kept across a
// reload, hiding the page, the back gesture, a page that will not open, and
// the whole golden path, all by touch (phone.js has the phone and the script player).
//   node --test phone.test.js
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {Phone, launch, playLine, playScript, repo, serve, site, sleep} from './phone.js';

// ---- The cases.
let server, browser, address, skipped;

before(async () => {
  if (!fs.existsSync(path.join(site, 'sixrooms.wasm'))) throw new Error(`no site in ${site}: run scripts/dev web`);
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/?test`;
  const started = await launch();
  browser = started.browser;
  skipped = started.why;
  if (skipped) console.log(`# browser tests skipped: ${skipped}`);
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function phoneOrSkip(t) {
  if (skipped) {
    t.skip(skipped);
    return null;
  }
  return Phone.open(browser, address);
}

async function withPhone(t, body) {
  const phone = await phoneOrSkip(t);
  if (!phone) return;
  try {
    await body(phone);
    assert.deepEqual(phone.errors, [], 'the page met no error');
  } finally {
    await phone.page.close();
  }
}

describe('Six Rooms on a phone', () => {
  test('from the loader into the first room; an item picked up is still held after a reload', (t) =>
    withPhone(t, async (phone) => {
      await phone.until('expect label . == "playpage"', 30000);
      await playLine(phone, 'new-game', 'new game');
      await phone.until('expect label . == "main"');
      await phone.tapClip('holder/dor/m9');
      await phone.played(20);
      await phone.tapClip('@Symbol208_206/w1');
      await phone.tapClip('@Symbol208_206/sk');
      await phone.until('expect flag redstone_taken == true');
      await phone.until('expect field array == [9]');
      await phone.savedAndKept('(saved) => saved.array.includes(9)');

      await phone.reload();
      await phone.until('expect label . == "playpage"', 30000);
      await phone.tapClip('loadbtn');
      await phone.until('expect label . == "main"');
      await phone.until('expect field array == [9]');
      await phone.until('expect flag redstone_taken == true');
    }));

  test('hiding the page saves the game and stops its clock; showing it plays on', (t) =>
    withPhone(t, async (phone) => {
      await playLine(phone, 'new-game', 'new game');
      await phone.until('expect label . == "main"');
      await phone.played(1500);
      const other = await browser.newPage();  // the player switches to another app
      await phone.page.waitForFunction(() => document.hidden);
      const hiddenAt = await phone.playedMs();
      // The save of the first room held no played seconds; hiding saves the clock too.
      const seconds = Number((await phone.check('let seconds field timerunss')).actual);
      assert.ok(seconds >= 1, `the play clock ran before the page was hidden (${seconds} s)`);
      await phone.savedAndKept(`(saved) => saved.lastFrame === 4 && saved.timerunss === ${seconds}`);
      await sleep(1500);
      assert.equal(await phone.playedMs(), hiddenAt, 'the clock stood while the page was hidden');
      await other.close();
      await phone.page.bringToFront();
      await phone.page.waitForFunction(() => !document.hidden);
      await phone.played(100);
      assert.ok((await phone.playedMs()) > hiddenAt, 'the clock runs again');
    }));

  test('the back gesture opens the exit dialog; yes leaves the closing screen, which plays on', (t) =>
    withPhone(t, async (phone) => {
      await playLine(phone, 'new-game', 'new game');
      await phone.until('expect label . == "main"');
      const before = phone.page.url();
      await phone.page.goBack();
      await phone.until('expect shown ext_level == true');
      assert.equal(phone.page.url(), before, 'one back stays on the page');
      await phone.tapClip('ext_level/exYes');
      await phone.page.waitForSelector('#closed:not([hidden])');
      await phone.page.tap('#playOn');
      await phone.page.waitForFunction(() => window.sixroomsTest && sixroomsTest.started(), {timeout: 60000});
      await phone.until('expect label . == "playpage"', 30000);
      await phone.tapClip('loadbtn');
      await phone.until('expect label . == "main"');
    }));

  test('a page the browser will not open gives a notice with its full address', (t) =>
    withPhone(t, async (phone) => {
      await playLine(phone, 'new-game', 'new game');
      await phone.until('expect label . == "main"');
      await phone.page.evaluate(() => { window.open = () => null; });  // a blocked pop-up
      await phone.tapClip('walk_btn');
      await phone.until('expect shown pageNotice == true');
      const address = new URL('pages/walkthrough.html', phone.page.url()).href;
      await phone.until(`expect text pageNotice/address_txt == ${JSON.stringify(address)}`);
      await phone.tapClip('pageNotice/closeBtn');
      await phone.until('expect shown pageNotice == false');
    }));

  test('the whole golden path by touch, to the level-complete screen and its score', {timeout: 30 * 60 * 1000},
       (t) => withPhone(t, async (phone) => {
         await playScript(phone, path.join(repo, 'tests/scenarios/playthrough/golden_path.script'));
       }));
});
