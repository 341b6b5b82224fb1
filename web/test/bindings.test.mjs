// The engine's bindings as the page calls them, loaded into a blank page: the names of the
// figures' JSON taken, and an unknown wager or reading refused rather than read as another.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {launch, pagePath} from './browser.mjs';

const built = dirname(dirname(pagePath));  // the engine's glue and WebAssembly beside site/
let browser;
let page;
before(async () => {
    browser = await launch();
    page = await browser.newPage();
    const glue = readFileSync(join(built, 'tallyrun_engine.js'), 'utf8')
        .replaceAll('import.meta.url', JSON.stringify(pathToFileURL(join(built, 'tallyrun_engine.js')).href))
        .replace('export default createEngine;', 'window.createEngine = createEngine;');
    await page.addScriptTag({content: glue});
    const wasm = readFileSync(join(built, 'tallyrun_engine.wasm')).toString('base64');
    await page.evaluate(async (packed) => {
        const wasmBinary = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
        window.engine = await window.createEngine({wasmBinary});
    }, wasm);
});
after(async () => { await browser.close(); });

const inputs = (change) => ({wager: 'daily double', unit: 2, payoffs: [8.4, 2.1],
                             willPays: [0, 20, 40, 80, ...Array(11).fill(0)], reading: 'projected',
                             target: null, betLines: false, compared: false,
                             board: Array(15).fill(null), ...change});

test('the wagers and readings by the JSON\'s names', async () => {
    for (const [change, wager, caption] of [[{}, 'daily double', '1.14'],
                                            [{reading: 'straight parlay'}, 'daily double', '1.38'],
                                            [{wager: 'pick-3', unit: 4}, 'pick-3', '2.27']]) {
        const figures = await page.evaluate((i) => window.engine.figures(i), inputs(change));
        assert.equal(figures.wager, wager);
        assert.equal(figures.runners[0].caption, caption, JSON.stringify(change));
    }
    assert.deepEqual(await page.evaluate(() => window.engine.unitCaptions('pick-3')),
                     ['$.20 Pick-3', '$.50 Pick-3', '$1 Pick-3', '$2 Pick-3']);
});

test('an unknown wager or reading refused, never read as another', async () => {
    const cases = [
        ['figures, a wager', (i) => window.engine.figures({...i, wager: 'pick3'}), 'unknown wager "pick3"'],
        ['figures, the page\'s old name', (i) => window.engine.figures({...i, wager: 'double'}), 'unknown wager "double"'],
        ['figures, a reading', (i) => window.engine.figures({...i, reading: 'parlay'}), 'unknown reading "parlay"'],
        ['the table', (i) => window.engine.table({...i, reading: 'Projected'}), 'unknown reading "Projected"'],
        ['a will pay', () => window.engine.acceptWillPay('Daily Double', '20'), 'unknown wager "Daily Double"'],
        ['a list', () => window.engine.readWillPayList('1 $20', ''), 'unknown wager ""'],
        ['the units', () => window.engine.unitCaptions('trifecta'), 'unknown wager "trifecta"'],
        ['a held will pay', () => window.engine.holdsWillPay('pick 3', 20), 'unknown wager "pick 3"'],
    ];
    for (const [name, call, message] of cases) {
        const thrown = await page.evaluate(([source, i]) => {
            try {
                (0, eval)(source)(i);
                return null;
            } catch (error) {
                return `${error.name}: ${error.message}`;
            }
        }, [call.toString(), inputs({})]);
        assert.equal(thrown, `TypeError: ${message}`, name);
    }
});
