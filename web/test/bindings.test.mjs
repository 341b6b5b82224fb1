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

// --- the race: every wager of the engine's table, money in whole cents

const race = (change) => ({field: 14, payoffs: [500, 840, 320], board: Array(25).fill(null), reading: 'projected',
                           target: null, betLines: false, ...change});
const willPays = (byRunner) => Object.assign(Array(25).fill(0), byRunner);

test('every wager and unit of the wager table is a pool the race takes, named back as the JSON names it', async () => {
    const rows = await page.evaluate(() => window.engine.wagerTable());
    assert.deepEqual(rows.map((row) => row.title), ['Daily Double', 'Pick-3', 'Pick-4', 'Pick-5', 'Pick-6']);
    for (const row of rows) {
        assert.ok(row.units.includes(row.defaultUnit), `${row.title} starts on one of its units`);
        assert.equal(row.unitCaptions.length, row.units.length);
        for (const [i, unit] of row.units.entries()) {
            const payoffs = Array(row.legs - 1).fill(500);
            const result = await page.evaluate((r) => window.engine.raceFigures(r),
                                               race({payoffs, pools: [{wager: row.wager, unit, willPays: willPays({1: 2000, 2: 4000})}]}));
            assert.equal(result.ok, true, `${row.unitCaptions[i]}: ${result.why}`);
            assert.deepEqual([result.figures.pools[0].wager, result.figures.pools[0].unit], [row.wager, unit / 100]);
            assert.equal(result.figures.runners[0].pools[0].will_pay, 20);
        }
        // One payoff fewer than the earlier legs: the engine's refusal, with its reason.
        const short = await page.evaluate((r) => window.engine.raceFigures(r),
                                          race({payoffs: Array(row.legs - 2).fill(500), pools: [{wager: row.wager, unit: row.defaultUnit, willPays: willPays({1: 2000})}]}));
        assert.equal(short.ok, false, row.title);
        assert.match(short.why, new RegExp(`^the ${row.title} needs the payoffs of ${row.legs - 1} earlier races`));
    }
});

test('a race refused by the engine says why; a wager or a value of the wrong kind is the caller\'s fault', async () => {
    const refused = [
        ['a will pay past the field', race({field: 8, pools: [{wager: 'pick-4', unit: 50, willPays: willPays({9: 2000})}]}),
         'runner 9 of the Pick-4 is outside the field of 8'],
        ['no pool', race({pools: []}), 'the race has no pool'],
        ['a unit the wager has not', race({pools: [{wager: 'daily double', unit: 50, willPays: willPays({})}]}),
         'the Daily Double has no unit of $0.50'],
    ];
    for (const [name, input, why] of refused) {
        assert.deepEqual(await page.evaluate((r) => window.engine.raceFigures(r), input), {ok: false, why}, name);
    }
    const thrown = [
        ['a wager', race({pools: [{wager: 'pick4', unit: 50, willPays: willPays({})}]}), 'unknown wager "pick4"'],
        ['a will pay in dollars', race({pools: [{wager: 'pick-4', unit: 50, willPays: willPays({1: 24.6})}]}),
         'a will pay in cents is not a whole number'],
        ['a field as text', race({field: '14', pools: [{wager: 'pick-4', unit: 50, willPays: willPays({})}]}),
         'the field is not a whole number'],
    ];
    for (const [name, input, message] of thrown) {
        const error = await page.evaluate((r) => {
            try {
                window.engine.raceFigures(r);
                return null;
            } catch (e) {
                return `${e.name}: ${e.message}`;
            }
        }, input);
        assert.equal(error, `TypeError: ${message}`, name);
    }
});

test('a race\'s will pay or payoff typed: in cents by the boxes\' rules, or refused with the reason', async () => {
    const cases = [
        ['will pay', '$1,410.20', {ok: true, value: 141020}],
        ['will pay', ' 15566.1', {ok: true, value: 1556610}],
        ['will pay', '12.345', {ok: true, value: 1235}],
        ['will pay', '999999.99', {ok: true, value: 99999999}],
        ['will pay', '3', {ok: true, value: 300}],
        ['will pay', '', {ok: true, value: 0}],
        ['will pay', '2.99', {ok: false, why: '"2.99" is below the least will pay, $3'}],
        ['will pay', '1000000', {ok: false, why: '"1000000" is above the most, $999,999.99'}],
        ['will pay', '1e300', {ok: false, why: '"1e300" is above the most, $999,999.99'}],
        ['will pay', '$ 24.60', {ok: true, value: 2460}],  // read as the wagers' boxes read it
        ['will pay', '45abc', {ok: true, value: 4500}],
        ['will pay', '12,40', {ok: false, why: '"12,40" is mistyped'}],
        ['will pay', 'SCR', {ok: true, value: 0, scratch: true}],  // a screen's scratch and none
        ['will pay', ' scratched ', {ok: true, value: 0, scratch: true}],
        ['will pay', '-', {ok: true, value: 0}],
        ['will pay', 'SCR 24', {ok: false, why: '"SCR 24" is not an amount'}],
        ['payoff', '2.10', {ok: true, value: 210}],
        ['payoff', '8.405', {ok: true, value: 841}],
        ['payoff', '2.09', {ok: false, why: '"2.09" is below the least payoff, 2.10'}],
        ['payoff', '', {ok: false, why: '"" is not an amount'}],
        ['payoff', '1,000,000', {ok: false, why: '"1,000,000" is above the most payoff, 999999.99'}],
    ];
    for (const [kind, typed, expected] of cases) {
        assert.deepEqual(await page.evaluate(([k, t]) => window.engine.acceptRaceAmount(k, t), [kind, typed]), expected,
                         `${kind} "${typed}"`);
    }
    // What is taken shows as it reads back.
    for (const cents of [300, 141020, 1556610, 99999999]) {
        const shown = await page.evaluate((c) => window.engine.centsText(c), cents);
        assert.deepEqual(await page.evaluate((t) => window.engine.acceptRaceAmount('will pay', t), shown),
                         {ok: true, value: cents}, shown);
    }
});

test('a screen read whole into pools in cents, or refused with the reason', async () => {
    const screen = '#  $2 DBL  $.50 PK4  Board\n1  $24.60  $1,410.20  5-2\n2  SCR  SCR  -\n16  $30  $40  3-1\n';
    const read = await page.evaluate(([t, f]) => window.engine.readScreen(t, f), [screen, 14]);
    assert.equal(read.ok, true);
    assert.deepEqual(read.pools.map((p) => [p.wager, p.unit, p.column, p.willPays[1], p.willPays[16]]),
                     [['daily double', 200, '$2 DBL', 2460, 0], ['pick-4', 50, '$.50 PK4', 141020, 0]]);
    assert.deepEqual([read.board[1], read.scratched[2], read.board.length], ['5-2', true, 25]);
    assert.deepEqual(read.reported.map((r) => r.line), [4]);
    assert.match(read.summary, /^line 4 \(runner 16 is outside the field of 14\)/);
    const refused = await page.evaluate((t) => window.engine.readScreen(t, 14), '1 $20\n2 $40');
    assert.equal(refused.ok, false);
    assert.ok(refused.why.length > 0);
});

// What the Race tab shows (one caption a line) against the table the command line prints and the
// window copies, caption for caption; a runner the table leaves out shows nothing held.
test('the Race tab\'s captions are the race table\'s', async () => {
    const races = [
        ['two pools, a runner in one of them, one on the board alone', race({
            field: 8, board: Object.assign(Array(25).fill(null), {1: '5-2', 2: '9-1', 6: '3-1'}),
            pools: [{wager: 'pick-3', unit: 100, willPays: willPays({1: 2460, 2: 4410, 3: 12050, 5: 900})},
                    {wager: 'pick-4', unit: 50, willPays: willPays({1: 141020, 3: 300200, 4: 70000})}]})],
        // The Double's will pays to the dollar, as the page holds them.
        ['five pools of 24 runners to five figures, no board', race({
            field: 24, payoffs: [500, 840, 320, 1240, 2260],
            pools: ['daily double', 'pick-3', 'pick-4', 'pick-5', 'pick-6'].map((wager, p) => ({
                wager, unit: [100, 20, 10, 10, 10][p],
                willPays: willPays(Object.fromEntries(Array.from({length: 24}, (_, i) =>
                    [i + 1, p === 0 ? 100 * (3 + ((i + 1) * 131) % 900) : 300 + ((i + 1) * 131 + p * 17) % 9000 * 731]))),
            }))})],
        ['a pool left out of the consensus', race({
            board: Object.assign(Array(25).fill(null), {1: 'EVN', 2: '7-2'}),
            pools: [{wager: 'pick-4', unit: 50, willPays: willPays({1: 2000, 2: 4000}), whole: false},
                    {wager: 'daily double', unit: 200, willPays: willPays({1: 1900, 2: 4500, 3: 700})}]})],
    ];
    for (const [name, input] of races) {
        const [shown, tsv] = await page.evaluate((r) => [window.engine.raceShown(r), window.engine.raceTable(r)], input);
        assert.equal(shown.ok, true, `${name}: ${shown.why}`);
        const lines = shown.shown.split('\n');
        const pools = input.pools.length;
        assert.equal(lines.length, input.field * (2 * pools + 4) + pools + 2, name);  // and the last line's end
        const [, header, ...rows] = tsv.trimEnd().split('\n').map((line) => line.split('\t'));
        const totals = rows.pop();
        const board = header.includes('Board');
        const byRunner = new Map(rows.map((row) => [Number(row[0]), row]));
        for (let r = 1; r <= input.field; ++r) {
            const at = (r - 1) * (2 * pools + 4);
            const row = byRunner.get(r);
            for (let p = 0; p < pools; ++p) {
                const [box, odds] = lines.slice(at + 2 * p, at + 2 * p + 2);
                const willPay = row?.[1 + 2 * p] ?? '-';
                assert.equal(box.replaceAll(',', ''), willPay === '-' ? '' : willPay.slice(1).replaceAll(',', ''),
                             `${name}: runner ${r}, pool ${p + 1}'s will pay`);
                assert.equal(odds, row?.[2 + 2 * p] ?? '-', `${name}: runner ${r}, pool ${p + 1}'s odds`);
            }
            const [fair, chance, edge, overlay] = lines.slice(at + 2 * pools, at + 2 * pools + 4);
            const rest = row?.slice(1 + 2 * pools) ?? ['-', '-', '-', '-'];
            assert.deepEqual([chance || '-', fair], rest.slice(0, 2), `${name}: runner ${r}'s consensus`);
            assert.equal(edge, board ? rest[3] : '-', `${name}: runner ${r}'s edge`);
            assert.equal(overlay, /^\+[1-9]/.test(edge) ? '1' : '', `${name}: runner ${r}'s overlay`);
        }
        const shownTotals = lines.slice(input.field * (2 * pools + 4), -1);
        assert.deepEqual(shownTotals.slice(0, pools), totals.slice(1, 1 + pools).map((t) => t.split(' ').slice(2).join(' ')), name);
        if (board) assert.equal(`board total ${shownTotals[pools]}`, totals[1 + pools], name);
    }
    const refused = race({field: 8, pools: [{wager: 'pick-4', unit: 50, willPays: willPays({9: 2000})}]});
    assert.deepEqual(await page.evaluate((r) => window.engine.raceShown(r), refused),
                     await page.evaluate((r) => window.engine.raceFigures(r), refused));
});
