// Prints the browser page's frame pacing and key latency for BENCHMARKS.md,
// measured in headless chromium on the walker example's page (an @ moved by
// the arrow keys, a step counter in the top left corner that only a key
// moves, and a frame counter in the top right, which changes the picture
// every frame: the page puts only what changed), as ./web.sh builds it:
//   NODE_PATH=.node/node_modules VN_WEB_PAGES=build-web/pages node scripts/web-pacing.js \
//     [--read-input-early] [--presses N]
// --read-input-early gives the page a vn-config.txt with read_input_early:true.
//
// Key latency: from each arrow key's event (its timeStamp, when the browser
// took the key in) to the first canvas put after it that changes the
// counter's corner of the canvas. Pictures: each frame's puts are matched to
// the display refresh that first shows them (the canvas as it stands when a
// refresh has been painted), and a picture stays up from its refresh to the
// next picture's; the figure is the share of pictures that stay up for
// other than the frame's number of refreshes (33 ms rounded to whole ones),
// those never shown included.
'use strict';

const {closeBrowser, launchBrowser, servePages} = require('../tests/web/browser');

const PAGE = 'vantrel-example-walker.html';
const FRAME_MS = 33;
const PAUSE_MS = 150; // between presses, plus up to a frame more at random
const COUNTER_CORNER = {width: 320, height: 96};
const START_TIMEOUT_MS = 60000;

function parseArguments() {
  const args = process.argv.slice(2);
  const presses = args.indexOf('--presses');
  return {
    readInputEarly: args.includes('--read-input-early'),
    presses: presses >= 0 ? Number(args[presses + 1]) : 200,
  };
}

// Runs in the page before its own scripts.
function watchPage(corner, config) {
  window.vantrelWatch = {puts: [], changes: [], keys: [], shown: []};
  const watch = window.vantrelWatch;
  let corner_before = '';
  // The puts of one frame's changed parts, made in one go, are one picture.
  let picture_open = false;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    const result = put.apply(this, args);
    const time = performance.now();
    if (!picture_open) {
      picture_open = true;
      watch.puts.push(time);
      queueMicrotask(() => {
        picture_open = false;
      });
    }
    const pixels = this.getImageData(0, 0, corner.width, corner.height).data;
    const now = pixels.join(',');
    if (corner_before && now !== corner_before) {
      watch.changes.push(time);
    }
    corner_before = now;
    return result;
  };
  window.addEventListener('keydown', (event) => watch.keys.push(event.timeStamp), true);
  // After each refresh is painted: how many puts it shows.
  const channel = new MessageChannel();
  channel.port1.onmessage = (message) => watch.shown.push([message.data, watch.puts.length]);
  const onRefresh = (time) => {
    channel.port2.postMessage(time);
    requestAnimationFrame(onRefresh);
  };
  requestAnimationFrame(onRefresh);
  if (config) {
    // The shell defines Module; its files are written before the program starts.
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.preRun = [() => FS.writeFile('/vn-config.txt', config)];
      },
    });
  }
}

function percentile(sorted, share) {
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

function median(sorted) {
  return sorted[sorted.length >> 1];
}

function latencies(keys, changes) {
  const found = [];
  for (const key of keys) {
    const change = changes.find((time) => time > key);
    if (change !== undefined) {
      found.push(change - key);
    }
  }
  return found.sort((a, b) => a - b);
}

/** The refreshes each picture stayed up for, and the refresh period. */
function pictureRefreshes(shown) {
  const periods = shown.slice(1).map(([time], index) => time - shown[index][0]);
  const period = median([...periods].sort((a, b) => a - b));
  // The refresh that first showed each put.
  const firstShown = [];
  for (let refresh = 0; refresh < shown.length; refresh++) {
    while (firstShown.length < shown[refresh][1]) {
      firstShown.push(refresh);
    }
  }
  const stays = [];
  for (let picture = 0; picture + 1 < firstShown.length; picture++) {
    stays.push(firstShown[picture + 1] - firstShown[picture]);
  }
  return {stays, period};
}

async function measure(browser, server, options) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watchPage, COUNTER_CORNER,
      options.readInputEarly ? 'read_input_early:true,\n' : '');
  await page.setViewport({width: 1100, height: 860});
  await page.goto(`http://127.0.0.1:${server.address().port}/${PAGE}`);
  await page.waitForFunction(() => window.vantrelWatch.puts.length > 30,
      {timeout: START_TIMEOUT_MS});
  await page.focus('#canvas');
  const start = await page.evaluate(() => performance.now());
  for (let press = 0; press < options.presses; press++) {
    await page.keyboard.press(press % 2 === 0 ? 'ArrowRight' : 'ArrowLeft');
    await new Promise((resolve) => setTimeout(resolve, PAUSE_MS + Math.random() * FRAME_MS));
  }
  const watch = await page.evaluate(() => window.vantrelWatch);
  await page.close();

  const keyLatencies = latencies(watch.keys, watch.changes);
  const shownInPlay = watch.shown.filter(([time]) => time >= start);
  const {stays, period} = pictureRefreshes(shownInPlay.map(([time, puts]) => [time,
    puts - shownInPlay[0][1]]));
  const frameRefreshes = Math.max(1, Math.round(FRAME_MS / period));
  const counts = new Map();
  for (const stay of stays) {
    counts.set(stay, (counts.get(stay) || 0) + 1);
  }
  const other = stays.filter((stay) => stay !== frameRefreshes).length;
  const order = options.readInputEarly ? 'input read early' : 'input read late';
  console.log(`${order}: key event to the canvas change (${keyLatencies.length} presses): ` +
      `median ${median(keyLatencies).toFixed(1)} ms, p99 ${percentile(keyLatencies, 0.99)
          .toFixed(1)} ms, max ${keyLatencies[keyLatencies.length - 1].toFixed(1)} ms`);
  const spread = [...counts.entries()].sort((a, b) => a[0] - b[0])
      .map(([refreshes, count]) => `${refreshes}: ${count}`).join(', ');
  console.log(`${order}: refresh period ${period.toFixed(2)} ms, ${stays.length} pictures, ` +
      `${(100 * other / stays.length).toFixed(2)} % up for other than ${frameRefreshes} ` +
      `refreshes (refreshes: pictures ${spread})`);
}

(async () => {
  const options = parseArguments();
  const server = await servePages();
  const browser = await launchBrowser();
  try {
    await measure(browser, server, options);
  } finally {
    await closeBrowser(browser);
    server.close();
  }
})();
