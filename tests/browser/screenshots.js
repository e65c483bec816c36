// Screenshots of the phone page for looking at: the menu in landscape, the
// notice in portrait, the first room, the exit dialog.
//   node screenshots.js FOLDER
import path from 'node:path';
import {Phone, launch, playLine, serve, site} from './phone.js';

const folder = process.argv[2] || '.';
const server = await serve(site);
const {browser, why} = await launch();
if (!browser) {
  console.error(`no screenshots: ${why}`);
  process.exit(2);
}
try {
  const phone = await Phone.open(browser, `http://127.0.0.1:${server.address().port}/?test`);
  const shot = (name) => phone.page.screenshot({path: path.join(folder, `${name}.png`)});
  await phone.until('expect label . == "playpage"', 30000);
  await phone.played(1500);
  await shot('landscape-menu');
  await phone.page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await phone.page.waitForSelector('#turn:not([hidden])');
  await shot('portrait-notice');
  await phone.page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                                isLandscape: true});
  await phone.page.waitForSelector('#turn', {hidden: true});
  await playLine(phone, 'new-game', 'new game');
  await phone.until('expect label . == "main"');
  await phone.played(2500);
  await shot('room');
  await phone.page.goBack();
  await phone.until('expect shown ext_level == true');
  await phone.played(800);
  await shot('exit-dialog');
} finally {
  await browser.close();
  server.close();
}
