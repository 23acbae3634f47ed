// Watches a page's canvas for a sight, reading it again and again until the
// sight shows or the time is up.
'use strict';

const assert = require('node:assert/strict');

const {Screen} = require('./Screen');

const SIGHT_TIMEOUT_MS = 10000;
const POLL_MS = 50;

class PageWatch {
  constructor(page) {
    this.page = page;
    this.lastScreen = new Screen([]);
  }

  /** The first screen `check` accepts within `timeout` ms; null if none. */
  async waitFor(check, timeout = SIGHT_TIMEOUT_MS) {
    const deadline = Date.now() + timeout;
    do {
      this.lastScreen = await Screen.of(this.page);
      if (check(this.lastScreen)) {
        return this.lastScreen;
      }
      await new Promise((resolve) => setTimeout(resolve, POLL_MS));
    } while (Date.now() < deadline);
    return null;
  }

  /** Fails, showing the last screen, unless `check` accepts one in time. */
  async see(what, check, timeout) {
    assert.ok(await this.waitFor(check, timeout),
        `never saw ${what}:\n${this.lastScreen.describe()}`);
  }
}

PageWatch.SIGHT_TIMEOUT_MS = SIGHT_TIMEOUT_MS;

module.exports = {PageWatch};
