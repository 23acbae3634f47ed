// The caves example as a page: the cave of the default seed drawn as the @
// sees it, and cells remembered once the @ has walked on.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');
const {PageWatch} = require('./PageWatch');

const CAVES_PAGE = 'vantrel-example-caves.html';
const LOAD_TIMEOUT_MS = 30000;

let server;
let browser;
let page;
const problems = [];

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  page = await openPage(browser, server, CAVES_PAGE, problems);
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

test('the caves example page shows the @ in its view and remembers cells as it walks', async () => {
  const watch = new PageWatch(page);
  // Seen walls are yellow, the @ cyan; nothing is remembered (blue) yet.
  await watch.see('the @ in its cave',
      (screen) => screen.shows('cyan') && screen.shows('yellow') && !screen.shows('blue'),
      LOAD_TIMEOUT_MS);
  for (const key of ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown']) {
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press(key);
    }
  }
  await watch.see('cells remembered out of view', (screen) => screen.shows('blue'));
  assert.deepEqual(problems, []);
});
