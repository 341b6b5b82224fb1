// The web page's figures, in Debian's headless Chromium with the CPU slowed four times (the
// DevTools protocol's Emulation.setCPUThrottlingRate), as on a mid-range phone: the one file's
// size gzipped; from navigation, the form shown (the first contentful paint) and the engine
// ready to type; a typed will pay's time to updated captions; a whole screen of 24 runners and
// five pools pasted on the Race tab to its updated captions; and a 5 MB paste's time to its
// refusal (from the page's own performance marks). Usage:
// node bench/web/page_bench.mjs [STARTS] [TYPINGS] [SLOWDOWN]
import {readFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';

import {enter, launch, pagePath, pageUrl, ready} from '../../web/test/browser.mjs';

const starts = Number(process.argv[2] ?? 21);
const typings = Number(process.argv[3] ?? 500);
const slowdown = Number(process.argv[4] ?? 4);

function quantile(values, q) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1)))];
}

const page = readFileSync(pagePath);
console.log(`size: ${page.length} bytes, ${gzipSync(page, {level: 9}).length} gzipped (goal 100 KB)`);

const browser = await launch();
async function slowed(options = {}) {
    const context = await browser.newContext(options);
    const tab = await context.newPage();
    const cdp = await context.newCDPSession(tab);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
    return {context, tab};
}

const shown = [];
const readyTimes = [];
for (let i = 0; i < starts; ++i) {
    const {context, tab} = await slowed();
    await tab.goto(pageUrl);
    await ready(tab);
    const [paint, ready_] = await tab.evaluate(() => [
        performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
        performance.getEntriesByName('tallyrun-ready')[0].startTime]);
    shown.push(paint);
    readyTimes.push(ready_);
    await context.close();
}
const range = (values) => `median ${quantile(values, 0.5).toFixed(1)} ms, worst ${Math.max(...values).toFixed(1)} ms`;
console.log(`CPU slowed ${slowdown} times, ${starts} starts: form shown ${range(shown)} (goal 100 ms); ` +
            `engine ready ${range(readyTimes)} (goal 300 ms)`);

{
    const {context, tab} = await slowed();
    await tab.goto(pageUrl);
    await ready(tab);
    await tab.check('#compared');
    await tab.check('#adjust');
    await tab.evaluate(() => performance.clearMeasures());
    for (let i = 0; i < typings; ++i) await enter(tab, `willPay${(i % 14) + 1}`, String(20 + (i * 37) % 900));
    const responses = await tab.evaluate(() =>
        performance.getEntriesByName('tallyrun-response').map((m) => m.duration));
    console.log(`typed will pay to captions, CPU slowed ${slowdown} times: median ` +
                `${quantile(responses, 0.5).toFixed(2)} ms, p99 ${quantile(responses, 0.99).toFixed(2)} ms ` +
                `over ${responses.length} (goal 16 ms)`);
    await context.close();
}

// Screens of 24 runners: five pools with the amounts shifted by `shift`, or four (a new shape of
// the table, made again).
function screen(shift, pools = 5) {
    const heads = ['$1 DBL', '$.20 PK3', '$.10 PK4', '$.10 PK5', '$.10 PK6'].slice(0, pools);
    const lines = [['#', ...heads, 'Board'].join('\t')];
    for (let r = 1; r <= 24; ++r) {
        const amounts = heads.map((_, p) => `$${(3 + ((r * 131 + p * 17 + shift) % 9000) * 7.31).toFixed(2)}`);
        lines.push([String(r), ...amounts, `${1 + ((r + shift) % 30)}-1`].join('\t'));
    }
    return lines.join('\n');
}
{
    const {context, tab} = await slowed();
    await tab.goto(pageUrl);
    await ready(tab);
    await tab.click('#tab-race');
    await tab.selectOption('#raceField', '24');
    // To the captions on the screen as well: after the page's handler, the frame it asks for, then
    // a task after that frame's style, layout and paint.
    await tab.evaluate(() => document.getElementById('readScreen').addEventListener('click', () =>
        requestAnimationFrame(() => setTimeout(() => performance.measure('bench-painted', 'tallyrun-input')))));
    await tab.evaluate(() => performance.clearMeasures());
    const pastes = Math.max(20, Math.round(typings / 5));
    for (let i = 0; i < pastes; ++i) {
        await tab.fill('#list', screen(i, i % 10 === 9 ? 4 : 5));
        await tab.click('#readScreen');
        await tab.waitForFunction((n) => performance.getEntriesByName('bench-painted').length === n, i + 1);
    }
    const [responses, painted] = await tab.evaluate(() => ['tallyrun-response', 'bench-painted'].map((name) =>
        performance.getEntriesByName(name).map((m) => m.duration)));
    console.log(`a screen of 24 runners and five pools pasted to captions, CPU slowed ${slowdown} times: median ` +
                `${quantile(responses, 0.5).toFixed(2)} ms, p99 ${quantile(responses, 0.99).toFixed(2)} ms ` +
                `over ${responses.length} (goal 16 ms); to the frame after them painted: median ` +
                `${quantile(painted, 0.5).toFixed(2)} ms, p99 ${quantile(painted, 0.99).toFixed(2)} ms`);
    await context.close();
}

{
    const {context, tab} = await slowed({permissions: ['clipboard-read', 'clipboard-write']});
    await tab.goto(pageUrl);
    await ready(tab);
    const refusals = [];
    await tab.evaluate(() => {
        window.addEventListener('paste', () => performance.mark('bench-paste'), {capture: true});
        return navigator.clipboard.writeText('1 $20\n'.repeat(5 * 1024 * 1024 / 6));
    });
    for (let i = 0; i < 5; ++i) {
        await tab.evaluate(() => { document.getElementById('note').textContent = ''; });
        await tab.focus('#list');
        await tab.keyboard.press('Control+V');
        await tab.waitForFunction(() => document.getElementById('note').textContent.startsWith('Nothing pasted'),
                                  null, {timeout: 10000});
        // To the next frame after the note, which is when the refusal is on the screen.
        refusals.push(await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
            resolve(performance.now() - performance.getEntriesByName('bench-paste').at(-1).startTime)))));
    }
    console.log(`5 MB paste to its refusal on the screen, CPU slowed ${slowdown} times: ${range(refusals)} ` +
                'over 5 (goal 100 ms)');
    await context.close();
}
await browser.close();
