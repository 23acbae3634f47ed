// Shared by the browser tests: the pages served on 127.0.0.1, headless
// Debian chromium driven by puppeteer-core, and what the canvas shows.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const PAGES_DIR = process.env.VN_WEB_PAGES || path.join(__dirname, '../../build-web/pages');
const CHROMIUM = '/usr/bin/chromium';
const VIEWPORT = {width: 1100, height: 860};
const CONTENT_TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

/** Serves the pages folder on 127.0.0.1, on a port the system picks. */
async function servePages() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(PAGES_DIR, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': CONTENT_TYPES[path.extname(name)] || 'text/plain'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

// The fresh profile of each browser launched, removed when it is closed.
const profiles = new Map();

/** Chromium as the tests run it: headless, no GPU, audio allowed, a fresh profile. */
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu',
      '--autoplay-policy=no-user-gesture-required', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run',
      `--user-data-dir=${profile}`],
  });
  profiles.set(browser, profile);
  return browser;
}

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(profiles.get(browser), {recursive: true, force: true, maxRetries: 5});
  profiles.delete(browser);
}

/**
 * Opens `name` in a new tab from `server`, one of servePages() or the origin
 * of another ("http://127.0.0.1:8000"); `problems` collects every console
 * error, page error and failed request, and `messages` the text of every
 * console message.
 */
async function openPage(browser, server, name, problems, messages = []) {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  page.on('console', (message) => {
    messages.push(message.text());
    if (message.type() === 'error') {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request: ${request.url()}`));
  const origin =
      typeof server === 'string' ? server : `http://127.0.0.1:${server.address().port}`;
  await page.goto(`${origin}/${name}`);
  return page;
}

module.exports = {closeBrowser, launchBrowser, openPage, servePages};
