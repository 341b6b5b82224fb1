// The same cases worked out by tallyrun-odds and by the page, compared caption for caption and
// key for key: both run the one engine, natively and in WebAssembly, and the one writer of the
// figures' JSON, so every caption, total and edge must be the same text and every number the same.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {column, enter, launch, oddsCommand, open, paste, text} from './browser.mjs';

const cases = [
    {name: 'Double, the worked example', leg1: '6.2', list: '1 $20\n2 $45\n4 $7'},
    {name: 'Double at $1, bet lines', unit: 1, leg1: '6.2', list: '1 $20\n2 $45\n3 $7\n5 $300',
     betLines: true},
    {name: 'Double rescaled, straight parlay', leg1: '8.4', list: '1 $20\n2 $40\n3 $80',
     parlay: true, target: '1.19'},
    {name: 'Double at the top of the bars', leg1: '2.1', list: '1 $9999\n2 $3\n3 $1,410.20'},
    {name: 'Pick-3 at $.50 with cents, rescaled as bet lines', pick3: true, unit: 2, leg1: '5.6',
     leg2: '12.2', list: '1 $20.50\n3 $1,234.57\n9 $3.01\n14 $88.45', target: '0.8', betLines: true},
    {name: 'Pick-3 at $.20, parlay', pick3: true, unit: 1, leg1: '3.2', leg2: '4.4',
     list: '24.60 8.20 SCR 11.40 300', parlay: true},
    {name: 'Double against the board', leg1: '8.4', list: '1 $20\n2 $40\n3 $80\n4 $133',
     board: '1 3-1\n2 5-2\n3 8-1\n4 2-1\n6 9/2'},
    {name: 'Pick-3 against the board, rescaled', pick3: true, unit: 3, leg1: '5', leg2: '8.4',
     list: '1 $150\n2 $60\n3 $3\n4 $7', board: '1 EVN\n2 3-4\n3 4.5\n4 99-1', target: '1.2'},
];

let browser;
let folder;
before(async () => {
    browser = await launch();
    folder = mkdtempSync(join(tmpdir(), 'tallyrun-page-'));
});
after(async () => { await browser.close(); });

function commandLine(c) {
    const args = [c.pick3 ? '--pick3' : '--double', '--leg1', c.leg1, '--format', 'json'];
    if (c.unit) args.push('--unit', c.pick3 ? ['.20', '.50', '1', '2'][c.unit - 1] : String(c.unit));
    if (c.leg2) args.push('--leg2', c.leg2);
    if (c.target) args.push('--target', c.target);
    if (c.betLines) args.push('--bet-lines');
    if (c.parlay) args.push('--parlay');
    if (c.board) {
        const board = join(folder, 'board.txt');
        writeFileSync(board, c.board);
        args.push('--board', board);
    }
    return JSON.parse(execFileSync(oddsCommand, args, {input: c.list, encoding: 'utf8'}));
}

for (const c of cases) {
    test(c.name, async () => {
        const expected = commandLine(c);
        const {page, context} = await open(browser);
        if (c.pick3) await page.click('#tab-pick3');
        if (c.unit) await page.check(`#unit${c.unit}`);
        await enter(page, 'leg1', c.leg1);
        if (c.leg2) await enter(page, 'leg2', c.leg2);
        await paste(page, c.list);
        if (c.betLines) await page.check('#betLines');
        if (c.parlay) await page.check('#parlay');
        if (c.target) {
            await page.check('#adjust');
            await enter(page, 'target', c.target);
        }
        if (c.board) await paste(page, c.board, 'Board');
        const odds = await column(page, 'odds');
        const edges = await column(page, 'edge');
        for (const runner of expected.runners) {
            const r = runner.runner;
            assert.equal(odds[r - 1], runner.caption.trim(), `runner ${r}'s odds`);
            if (c.board) assert.equal(edges[r - 1], runner.edge_caption, `runner ${r}'s edge`);
        }
        assert.equal(await text(page, '#total'), expected.percent_total_caption);
        if (c.target) assert.equal(await text(page, '#adjustedTotal'), expected.adjusted_total_caption);
        if (c.board) assert.equal(await text(page, '#boardTotal'), expected.board_total_caption);

        // The page's JSON is the command line's, with a row for every runner.
        const shown = await page.evaluate(() => window.tallyrun.figures());
        const {runners: rows, ...rest} = shown;
        const {runners: expectedRows, ...expectedRest} = expected;
        assert.deepEqual(rest, expectedRest);
        assert.deepEqual(rows.map((row) => row.runner), [...Array(14).keys()].map((i) => i + 1));
        for (const row of expectedRows) assert.deepEqual(rows[row.runner - 1], row);
        const held = new Set(expectedRows.map((row) => row.runner));
        for (const row of rows.filter((row) => !held.has(row.runner))) {
            assert.deepEqual([row.will_pay, row.odds, row.caption, row.board_odds ?? null], [0, null, '-', null]);
            assert.deepEqual(Object.keys(row), Object.keys(expectedRows[0]), `runner ${row.runner}'s keys`);
        }
        await context.close();
    });
}
