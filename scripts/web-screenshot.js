// Makes the README's picture of the game in a browser, docs/web-game.png: the
// game page's canvas in headless chromium, a moment into a game with the
// player running and swinging the sword. After ./web.sh:
//   NODE_PATH=.node/node_modules VN_WEB_PAGES=build-web/pages node scripts/web-screenshot.js
'use strict';

const path = require('node:path');

const {closeBrowser, launchBrowser, openPage, servePages} = require('../tests/web/browser');

const PICTURE = path.join(__dirname, '../docs/web-game.png');
const SPLASH_MS = 3000;
const MENU_MS = 1000;
const PLAY_MS = 350;

function pause(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

(async () => {
  const server = await servePages();
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser, server, 'vantrel-game.html', []);
    await pause(SPLASH_MS);
    await page.keyboard.press('KeyX');
    await pause(MENU_MS);
    await page.keyboard.down('KeyD');
    await page.keyboard.down('Space');
    await page.keyboard.press('KeyP');
    await pause(PLAY_MS);
    await (await page.$('#canvas')).screenshot({path: PICTURE});
    console.log(`Picture written: ${PICTURE}`);
  } finally {
    await closeBrowser(browser);
    server.close();
  }
})();
