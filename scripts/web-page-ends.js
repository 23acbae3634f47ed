// Plays a page in headless chromium until its program ends; exits 1 when it
// does not end in time, ends with a status other than 0, or the console, the
// page or a request reports an error. The page comes from the server that
// VN_WEB_ORIGIN names ("http://127.0.0.1:8000"), or else from the pages folder
// VN_WEB_PAGES names. Usage: VN_WEB_PAGES=<pages folder> node scripts/web-page-ends.js <page>
'use strict';

const path = require('node:path');

const {closeBrowser, launchBrowser, openPage, servePages} =
    require(path.join(__dirname, '../tests/web/browser'));

const END_TIMEOUT_MS = 30000;

async function main(name) {
  const server = process.env.VN_WEB_ORIGIN || await servePages();
  const browser = await launchBrowser();
  const problems = [];
  try {
    const page = await openPage(browser, server, name, problems);
    // The status line the moment it tells of the end, read in the same look.
    const ended = await page.waitForFunction(() => {
      const status = document.getElementById('status').textContent;
      return status.includes('ended') && status;
    }, {timeout: END_TIMEOUT_MS});
    const ending = await ended.jsonValue();
    if (!ending.includes('has ended')) {
      problems.push(ending);
    }
  } finally {
    await closeBrowser(browser);
    if (typeof server !== 'string') {
      server.close();
    }
  }
  if (problems.length > 0) {
    throw new Error(problems.join('\n'));
  }
  console.log(`${name} ran to its end`);
}

main(process.argv[2]).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
