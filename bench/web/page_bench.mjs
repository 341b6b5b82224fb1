// The web page's three figures, in Debian's headless Chromium: the one file's size gzipped, the
// time from navigation to ready to type, and a typed will pay's time to updated captions (from
// the page's own performance marks). Usage: node bench/web/page_bench.mjs [STARTS] [TYPINGS]
import {readFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';

import {enter, launch, pagePath, pageUrl, ready} from '../../web/test/browser.mjs';

const starts = Number(process.argv[2] ?? 21);
const typings = Number(process.argv[3] ?? 500);

function quantile(values, q) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1)))];
}

const page = readFileSync(pagePath);
console.log(`size: ${page.length} bytes, ${gzipSync(page, {level: 9}).length} gzipped (goal 100 KB)`);

const browser = await launch();
const startTimes = [];
for (let i = 0; i < starts; ++i) {
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(pageUrl);
    await ready(tab);
    startTimes.push(await tab.evaluate(() => performance.getEntriesByName('tallyrun-ready')[0].startTime));
    await context.close();
}
console.log(`start to ready: median ${quantile(startTimes, 0.5).toFixed(1)} ms, worst ` +
            `${Math.max(...startTimes).toFixed(1)} ms over ${starts} starts (goal 150 ms)`);

const context = await browser.newContext();
const tab = await context.newPage();
await tab.goto(pageUrl);
await ready(tab);
await tab.check('#compared');
await tab.check('#adjust');
await tab.evaluate(() => performance.clearMeasures());
for (let i = 0; i < typings; ++i) await enter(tab, `willPay${(i % 14) + 1}`, String(20 + (i * 37) % 900));
const responses = await tab.evaluate(() =>
    performance.getEntriesByName('tallyrun-response').map((m) => m.duration));
console.log(`typed will pay to captions: median ${quantile(responses, 0.5).toFixed(2)} ms, ` +
            `p99 ${quantile(responses, 0.99).toFixed(2)} ms over ${responses.length} (goal 16 ms)`);
await browser.close();
