// A page's data folder lasts across reloads (tests/web/pages/SavesPage.cpp):
// a file closed after writing reaches the browser's IndexedDB at once, one
// still open when the page is hidden; a reload reads both back.
'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');

const {closeBrowser, launchBrowser, openPage, servePages} = require('./browser');

const SAVES_PAGE = 'vantrel-web-saves-page.html';
const DATA_HOME = '/home/web_user/.local/share';
const FOLDER = `${DATA_HOME}/vantrel-saves-page/`;
const TIMEOUT_MS = 30000;
const POLL_MS = 50;

let server;
let browser;
let page;
const problems = [];
const messages = [];

async function waitUntil(check, what) {
  const deadline = Date.now() + TIMEOUT_MS;
  while (!(await check())) {
    if (Date.now() > deadline) {
      assert.fail(`never saw ${what}; the console said:\n${messages.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
}

function waitForMessage(text) {
  return waitUntil(() => messages.includes(text), `"${text}"`);
}

// Runs in the page: the text of `path` as the saved files' database holds it,
// null when it holds none.
function storedText(databaseName, path) {
  return new Promise((resolve) => {
    const opening = indexedDB.open(databaseName);
    opening.onerror = () => resolve(null);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) {
        database.close();
        resolve(null);
        return;
      }
      const reading = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      reading.onerror = () => {
        database.close();
        resolve(null);
      };
      reading.onsuccess = () => {
        database.close();
        const entry = reading.result;
        resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
      };
    };
  });
}

function waitForStored(name, text) {
  return waitUntil(async () => (await page.evaluate(storedText, DATA_HOME, FOLDER + name)) === text,
      `${name} stored as ${JSON.stringify(text)}`);
}

// Runs in the page: tells it that it is hidden, as a tab switched away from is.
function hidePage() {
  Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
  document.dispatchEvent(new Event('visibilitychange'));
}

before(async () => {
  server = await servePages();
  browser = await launchBrowser();
  page = await openPage(browser, server, SAVES_PAGE, problems, messages);
});

after(async () => {
  if (browser) {
    await closeBrowser(browser);
  }
  server?.close();
});

test('the data folder is kept in IndexedDB and read back after a reload', async () => {
  await waitForMessage('saves: wrote 1');
  assert.ok(messages.includes(`saves: folder ${FOLDER}`), messages.join('\n'));
  assert.ok(messages.includes('saves: read closed 0 open 0'), messages.join('\n'));
  // Closed after writing: written back without the page doing anything more.
  await waitForStored('closed.txt', '1\n');
  // Still open: written back when the page is hidden.
  await page.evaluate(hidePage);
  await waitForStored('open.txt', '1\n');

  messages.length = 0;
  await page.reload();
  await waitForMessage('saves: wrote 2');
  assert.ok(messages.includes('saves: read closed 1 open 1'), messages.join('\n'));
  assert.deepEqual(problems, []);
});
