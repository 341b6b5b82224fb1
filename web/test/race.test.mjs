// The Race tab as a bettor works it: a table of races pasted as whole screens, worked out by the
// page and by tallyrun-odds --screen, compared key for key (the JSON) and caption for caption (the
// table); will pays and payoffs typed into their cells by the entry rules or refused beside them,
// changing nothing; a screen naming a runner past the field refused whole; pools added and
// removed; every step undone and redone back through the states it passed, across the tabs.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {enter, launch, oddsCommand, open, text} from './browser.mjs';

let browser;
let folder;
before(async () => {
    browser = await launch();
    folder = mkdtempSync(join(tmpdir(), 'tallyrun-race-'));
});
after(async () => { await browser.close(); });

// The Race tab of a fresh page, its field set, and the earlier winners' payoffs (oldest first)
// of the boxes its one pool, a $2 Double, shows.
async function race({field = 14, payoffs = [], context} = {}) {
    const opened = await open(browser, {context});
    const {page} = opened;
    await page.click('#tab-race');
    await page.waitForSelector('#raceField');
    if (field !== 14) await page.selectOption('#raceField', String(field));
    await setPayoffs(page, payoffs);
    return opened;
}

async function setPayoffs(page, payoffs) {
    for (const [i, payoff] of payoffs.entries()) await enter(page, `racePayoff${payoffs.length - i}`, payoff);
}

async function pasteScreen(page, screen) {
    await page.fill('#list', screen);
    await page.click('#readScreen');
}

const figures = async (page) => page.evaluate(() => window.tallyrun.race());

function oddsOf(args, screen) {
    const file = join(folder, 'screen.txt');
    writeFileSync(file, screen);
    const run = (format) => spawnSync(oddsCommand, ['--screen', file, ...args, '--format', format], {encoding: 'utf8'});
    const json = run('json');
    const tsv = run('tsv');
    return {json: JSON.parse(json.stdout), status: json.status, stderr: json.stderr,
            table: tsv.stdout.trimEnd().split('\n').map((line) => line.split('\t'))};
}

// What the page's table shows of each runner: per pool its will pay (the box's text, or what it
// says while empty: "SCR") and odds, then the chance, fair odds, board odds and edge, as the
// command line's table writes them.
async function shownRows(page) {
    return page.$$eval('#raceTable tbody tr', (rows) => rows.map((row) => ({
        runner: Number(row.querySelector('th').textContent),
        pools: [...row.querySelectorAll('td.will-pay')].map((cell) => {
            const box = cell.querySelector('input');
            return [box.value || box.placeholder, cell.nextElementSibling.textContent];
        }),
        chance: row.querySelector('.chance').textContent || '-',
        fair: row.querySelector('.fair').textContent,
        board: row.querySelector('td.board input').value || '-',
        edge: row.querySelector('td.edge').textContent,
    })));
}

const races = [
    {name: 'three pools and a board, the guide\'s screen', payoffs: ['5', '8.4', '3.2'],
     screen: '#  $2 DBL  $1 P3  $0.50 PK4  Board\n1  $24.60  $120.50  $1,410.20  5-2\n2  $45.00  $88.10  $3,002.00  3-1\n' +
             '3  SCR  SCR  SCR  -\n4  $13.20  $40.00  $700.00  8-1\n'},
    {name: 'a field of 20, the Pick-6 and Pick-5 to five figures, an overlay past 14', field: 20,
     payoffs: ['12.40', '3.80', '6.20', '22.60', '4.40'],
     screen: 'Pgm\tPick 5 (20c)\tPick 6 ($1 base)\tBoard\n1\t$15,566.10\t$98,004.00\t9-2\n7\t$2,210.00\t$12,001.55\t5-2\n' +
             '12\t$408.80\t$3,300.00\t6-1\n18\t$99.60\t$910.00\t30-1\n20\tSCR\tSCR\t-\n'},
    {name: 'one Pick-4 at a dime with a line left out, no board', field: 9, payoffs: ['2.10', '7.70', '15'],
     screen: '#  $.10 PK4\n1  $3,802.00\n2  $460.10\n3  $12.5.0\n9  $77.70\n'},
    {name: 'a Double with cents and a Pick-3, coupled entries agreeing', payoffs: ['6.2', '8.4'],
     screen: '#  $1 DBL  $.50 PK3  Board\n1  $19.70  $75.00  2-1\n1A  $19.70  $75.00  2-1\n2  $44.50  $210.40  7-2\n' +
             '5  $7.00  $30.30  EVN\n'},
];

describe('a screen pasted, against tallyrun-odds --screen', () => {
    for (const c of races) {
        test(c.name, async () => {
            const field = c.field ?? 14;
            const expected = oddsOf(['--field', String(field), '--legs', c.payoffs.join(',')], c.screen);
            assert.ok(expected.status === 0 || expected.status === 1, expected.stderr);
            const {page, context, errors} = await race({field, context: {permissions: ['clipboard-read', 'clipboard-write']}});
            await pasteScreen(page, c.screen);
            const note = await text(page, '#note');
            await setPayoffs(page, c.payoffs);
            const shown = await figures(page);
            assert.equal(shown.ok, true, shown.why);
            assert.deepEqual(shown.figures, expected.json);

            // Caption for caption: the command line's table and the page's.
            const [, header, ...rows] = expected.table;
            const totals = rows.pop();
            const board = header.includes('Board');
            const pools = (header.length - 3 - (board ? 2 : 0)) / 2;
            const byRunner = new Map((await shownRows(page)).map((row) => [row.runner, row]));
            assert.equal(byRunner.size, field);
            for (const row of rows) {
                const r = Number(row[0]);
                const on = byRunner.get(r);
                for (let p = 0; p < pools; ++p) {
                    const [willPay, odds] = [row[1 + 2 * p], row[2 + 2 * p]];
                    assert.equal(on.pools[p][1], odds, `runner ${r}, pool ${p + 1}'s odds`);
                    const typed = willPay.startsWith('$') ? willPay.slice(1).replaceAll(',', '') : willPay === 'SCR' ? 'SCR' : '';
                    assert.equal(on.pools[p][0].replaceAll(',', ''), typed, `runner ${r}, pool ${p + 1}'s will pay`);
                }
                const rest = row.slice(1 + 2 * pools);
                assert.deepEqual([on.chance, on.fair], rest.slice(0, 2), `runner ${r}'s consensus`);
                if (board) assert.deepEqual([on.board, on.edge], rest.slice(2), `runner ${r}'s board and edge`);
                byRunner.delete(r);
            }
            for (const on of byRunner.values()) {  // the runners the command line leaves out: nothing held
                assert.deepEqual([on.pools.flat().filter((t) => t !== '-' && t !== ''), on.fair, on.edge], [[], '-', '-'],
                                 `runner ${on.runner}`);
            }
            const pageTotals = await page.$$eval('#raceTotals div', (items) => items.map((i) =>
                `${i.querySelector('dt').textContent.toLowerCase()} ${i.querySelector('dd').textContent}`));
            assert.deepEqual(pageTotals.slice(0, pools).map((t) => t.replace(' total ', ' ')),
                             totals.slice(1, 1 + pools).map((t) => t.toLowerCase()));
            if (board) assert.equal(pageTotals[pools], totals[1 + pools]);
            // What the reader left out, in the note as on the command line's standard error.
            for (const line of expected.stderr.split('\n').filter(Boolean)) {
                const [, number, why] = line.match(/^line (\d+): (.*)$/) ?? [];
                assert.ok(note.includes(number ? `line ${number} (${why})` : line), `"${line}" in "${note}"`);
            }

            // The page's copy is the command line's table, scratches and all, and reads back
            // through it as the same race.
            await page.click('#copy');
            await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Copied'));
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            assert.deepEqual(copied.trimEnd().split('\n'), expected.table.map((row) => row.join('\t')));
            const again = oddsOf(['--field', String(field), '--legs', c.payoffs.join(',')], copied);
            // A copy holds no row it did not read: a pool that left one out reads back with the
            // same figures of its own, and counts in the consensus again.
            const partial = expected.stderr.includes('left out of the consensus');
            assert.equal(again.status, 0, again.stderr);
            if (partial) assert.deepEqual(again.json.pools, shown.figures.pools);
            else assert.deepEqual(again.json, shown.figures);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

// The lines and columns the reader read past: the note names them after the lines left out, in
// the words and order of the command line's standard error (and of the window's note), each row
// of a screen or list giving the lines it holds that are faulty, the rest of what is said being
// read past.
const readPast = [
    {name: 'a screen\'s title above its heading', payoffs: ['5', '8.4'],
     screen: 'Race 12  Will Pays\n#  $2 DBL  $1 P3\n1  $24.60  $120.50\n2  $45.00  $88.10\n4  $13.20  $40.00\n', leftOut: []},
    {name: 'a jackpot\'s column beside the pools, and the board', payoffs: ['5', '8.4', '3.2', '6.2', '4.4'],
     screen: '#  $1 P6  $.20 Pick 6 Jackpot  Board\n1  $9,800.00  $120,000.00  5-2\n2  $4,500.00  $120,000.00  3-1\n' +
             '3  SCR  SCR  -\n', leftOut: []},
    {name: 'two title lines and a carryover\'s column', payoffs: ['5', '8.4'],
     screen: 'Race 12 Will Pays\nPost time 1:05 PM\n#  $2 DBL  $1 Pick 3 Carryover  $1 P3\n1  $24.60  $10,000.00  $120.50\n' +
             '2  $45.00  $10,000.00  $88.10\n', leftOut: []},
    {name: 'a title, a jackpot\'s column and a row left out', payoffs: ['5', '8.4'],
     screen: 'Saratoga  Race 9  Post 1:05\n#  $2 DBL  $1 P3  $1 Pick 3 Jackpot\n1  $24.60  $120.50  $900.00\n' +
             '2  $45.00  $88.10  $900.00\n3  $12.5.0  $40.00  $900.00\n4  $13.20  $40.00  $900.00\n', leftOut: [5]},
    {name: 'a one-pool list into the Pick-4, a title above its heading', payoffs: ['5', '8.4', '3.2'], into: 'pick-4',
     screen: 'Aqueduct Race 7\n#  $.50 PK4\n1  $3,802.00\n2  $460.10\n9  $77.70\n', leftOut: []},
];

describe('what the reader read past, in the note as the command line says it', () => {
    for (const c of readPast) {
        test(c.name, async () => {
            const file = join(folder, 'read-past.txt');
            writeFileSync(file, c.screen);
            const args = c.into ? ['--wager', c.into.replace('-', ''), file] : ['--screen', file, '--field', '14'];
            const run = spawnSync(oddsCommand, [...args, '--legs', c.payoffs.join(','), '--format', 'json'], {encoding: 'utf8'});
            assert.equal(run.status, c.leftOut.length ? 1 : 0, run.stderr);
            // The command line's "line 3: why", said in the note as "line 3 (why)".
            const said = run.stderr.split('\n').map((line) => line.match(/^line (\d+): (.*)$/)).filter(Boolean)
                .map(([, number, why]) => ({line: Number(number), text: `line ${number} (${why})`}));
            const left = said.filter((s) => c.leftOut.includes(s.line)).map((s) => s.text);
            const past = said.filter((s) => !c.leftOut.includes(s.line)).map((s) => s.text);
            assert.equal(left.length, c.leftOut.length, run.stderr);
            assert.ok(past.length > 0, `the command line reads nothing past: ${run.stderr}`);

            const {page, context, errors} = await race();
            if (c.into) {
                await page.selectOption('#raceAddWager', c.into);
                await page.click('#raceAdd');
                await page.selectOption('#raceInto', c.into);
            }
            await pasteScreen(page, c.screen);
            await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Pasted'));
            const note = await text(page, '#note');
            const tail = `${left.length ? `; left out ${left.join(', ')}` : ''}; ${past.join(', ')}.`;
            assert.ok(note.endsWith(tail), `"${note}" ends with "${tail}"`);
            // Nothing else is said by line: each line once, where the command line says it.
            assert.doesNotMatch(note.slice(0, -tail.length), /line \d+ \(/);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

describe('a copy pasted back', () => {
    test('the page\'s copy pasted into a fresh page gives the same race, its earlier winners\' payoffs too', async () => {
        const c = races[0];
        const {page, context} = await race({context: {permissions: ['clipboard-read', 'clipboard-write']}});
        await pasteScreen(page, c.screen);
        await setPayoffs(page, c.payoffs);
        const before = await figures(page);
        await page.click('#copy');
        await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Copied'));
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        const fresh = await race();
        await pasteScreen(fresh.page, copied);
        assert.match(await text(fresh.page, '#note'), /; the earlier winners' payoffs 5\.00 8\.40 3\.20\.$/);
        assert.deepEqual(await figures(fresh.page), before);
        assert.deepEqual(await fresh.page.inputValue('#racePayoff3'), '5.00');
        await fresh.context.close();
        await context.close();
    });
});

describe('typed, pasted and refused', () => {
    test('a will pay typed by the entry rules, or refused beside its cell with nothing changed', async () => {
        const {page, context} = await race({payoffs: ['8.4']});
        const cases = [
            ['race-daily-double-1', '$1,410.20', '1,410.00', 'Runner 1, Daily Double: will pay $1,410.00.'],  // to the dollar
            ['race-daily-double-2', '20', '20.00', 'Runner 2, Daily Double: will pay $20.00.'],
            ['race-daily-double-3', '12.345', '12.00', 'Runner 3, Daily Double: will pay $12.00.'],
            ['race-daily-double-4', '2.50', '', 'Will pay not taken: "2.50" is below the least will pay, $3.'],
            ['race-daily-double-2', '12,40', '20.00', 'Will pay not taken: "12,40" is mistyped.'],
            ['race-daily-double-5', '1000000', '', 'Will pay not taken: "1000000" is above the most, $999,999.99.'],
            // As the wagers' will-pay boxes read it: a blank after the "$", text after the number.
            ['race-daily-double-6', '$ 24.60', '25.00', 'Runner 6, Daily Double: will pay $25.00.'],
            ['race-daily-double-7', '$ 45', '45.00', 'Runner 7, Daily Double: will pay $45.00.'],
            ['race-daily-double-8', '45abc', '45.00', 'Runner 8, Daily Double: will pay $45.00.'],
            ['race-daily-double-9', '$ ', '', 'Will pay not taken: "$ " is not an amount.'],
            ['race-daily-double-9', '$ 6,20', '', 'Will pay not taken: "$ 6,20" is mistyped.'],
            ['racePayoff1', '2.05', '8.40', 'Payoff not taken: "2.05" is below the least payoff, 2.10.'],
        ];
        for (const [id, typed, held, note] of cases) {
            const before = await figures(page);
            await enter(page, id, typed);
            assert.equal(await page.inputValue(`#${id}`), held, `${id} "${typed}"`);
            assert.equal(await text(page, '#note'), note, `${id} "${typed}"`);
            const refused = note.includes('not taken');
            assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), refused ? 'true' : null);
            if (refused) {
                assert.equal(await text(page, `#${id}-why`), note);
                assert.deepEqual(await figures(page), before, `${id} "${typed}" changed nothing`);
            }
        }
        // The odds of the will pays taken, as the engine works them out.
        const shown = (await figures(page)).figures;
        assert.deepEqual(shown.runners.map((r) => [r.runner, r.pools[0].will_pay]),
                         [[1, 1410], [2, 20], [3, 12], [6, 25], [7, 45], [8, 45]]);
        assert.deepEqual(shown.inputs.payoffs, [8.4]);
        await context.close();
    });

    test('a one-pool list read into the pool chosen, against tallyrun-odds --wager, the other pools kept', async () => {
        const {page, context} = await race();
        await page.selectOption('#raceAddWager', 'pick-4');
        await page.click('#raceAdd');
        await setPayoffs(page, ['5', '8.4', '3.2']);
        await enter(page, 'race-daily-double-1', '20');
        const lists = [['1 $1,410.20\n2 $460.10\n5 $77.70\n', 'Pasted the $.50 Pick-4 list: the will pays of 3 runners.'],
                       ['Pick 4 ($1)\n1 $705.10\n3 $230.05\n', 'Pasted the $1 Pick-4 list: the will pays of 2 runners.']];
        for (const [list, note] of lists) {
            await page.selectOption('#raceInto', 'pick-4');
            await pasteScreen(page, list);
            assert.equal(await text(page, '#note'), note);
            const shown = (await figures(page)).figures;
            assert.deepEqual(shown.runners.find((r) => r.runner === 1).pools[0].will_pay, 20, 'the Double kept');
            // The Pick-4 alone, as the command line works out the list.
            const file = join(folder, 'list.txt');
            writeFileSync(file, list);
            const alone = JSON.parse(spawnSync(oddsCommand, ['--wager', 'pick4', '--legs', '5,8.4,3.2', '--format', 'json', file],
                                               {encoding: 'utf8'}).stdout);
            assert.deepEqual(shown.pools[1], alone.pools[0]);
            for (const row of alone.runners) {
                assert.deepEqual(shown.runners.find((r) => r.runner === row.runner).pools[1], row.pools[0], `runner ${row.runner}`);
            }
        }
        await page.selectOption('#raceInto', 'pick-4');
        await pasteScreen(page, '#  $2 DBL\n1  $20\n');
        assert.equal(await text(page, '#note'), 'Nothing pasted: the list\'s heading names no Pick-4 column.');
        // Titled by another wager, the list is no Pick-4's: nothing changes.
        const titled = await figures(page);
        await page.selectOption('#raceInto', 'pick-4');
        await pasteScreen(page, 'Pick 3 $.50\n1 $24.60\n2 $8.20\n');
        assert.equal(await text(page, '#note'), 'Nothing pasted: line 1: the list\'s heading names the Pick-3, not the Pick-4.');
        assert.deepEqual(await figures(page), titled);
        // A text that gives the pool nothing changes nothing.
        const before = await figures(page);
        for (const [list, note] of [['hello world\n', 'Nothing pasted: no will pay in the text; left out line 1 ("hello" is not a will pay).'],
                                    ['\n\n', null]]) {
            await page.selectOption('#raceInto', 'pick-4');
            await pasteScreen(page, list);
            if (note) assert.equal(await text(page, '#note'), note);
            else assert.match(await text(page, '#note'), /^Nothing pasted: .+\.$/);
            assert.deepEqual(await figures(page), before, list);
        }
        // A whole screen with no board column keeps the board, and says so.
        await enter(page, 'raceBoard2', '5-2');
        await page.selectOption('#raceInto', '');
        await pasteScreen(page, '#  $2 DBL\n1  $20\n2  $40\n');
        assert.equal(await text(page, '#note'),
                     'Pasted 1 pool, $2 Double: the will pays of 2 runners; the board odds of 1 runner kept from before.');
        await context.close();
    });

    test('a screen naming a runner past the field is refused whole, and so is one the reader refuses', async () => {
        const {page, context} = await race({field: 8, payoffs: ['5']});
        await pasteScreen(page, '#  $2 DBL\n1  $20\n2  $40\n');
        const before = await figures(page);
        const refused = [
            ['#  $2 DBL  $.50 PK4\n1  $20  $300\n9  $40  $500\n12  SCR  SCR\n',
             'Nothing pasted: the screen names runners 9 and 12, past the field of 8; set the field first.'],
            ['#  $2 DBL  $2 Double\n1  $20  $20\n', null],
            ['1 $20\n2 $40', null],
        ];
        for (const [screen, note] of refused) {
            await pasteScreen(page, screen);
            const said = await text(page, '#note');
            if (note) assert.equal(said, note);
            else assert.match(said, /^Nothing pasted: .+\.$/);
            assert.deepEqual(await figures(page), before, screen);
        }
        await context.close();
    });

    test('the field: runners added and taken away, but never one with a will pay', async () => {
        const {page, context} = await race({payoffs: ['5']});
        await pasteScreen(page, '#  $2 DBL\n1  $20\n2  $40\n12  $80\n');
        await page.selectOption('#raceField', '10');
        assert.equal(await text(page, '#note'), 'Field not taken: runner 12 has a will pay; clear it first.');
        assert.equal(await page.inputValue('#raceField'), '14');
        assert.equal(await page.locator('#raceTable tbody tr').count(), 14);
        await page.selectOption('#raceField', '24');
        assert.equal(await page.locator('#raceTable tbody tr').count(), 24);
        assert.equal(await page.getAttribute('#raceField', 'aria-invalid'), null);
        await enter(page, 'raceBoard23', '5-2');  // the one board, to 24 runners
        assert.equal((await figures(page)).figures.runners.at(-1).board_odds, '5-2');
        await context.close();
    });

    test('the one board: typed on the Race tab, shown on the Double\'s, and back', async () => {
        const {page, context} = await race();
        await enter(page, 'raceBoard5', '9/2');
        await page.click('#tab-double');
        await page.check('#compared');
        assert.equal(await page.inputValue('#board5'), '9-2');
        await enter(page, 'board6', 'EVN');
        await page.click('#tab-race');
        assert.deepEqual(await Promise.all(['raceBoard5', 'raceBoard6'].map((id) => page.inputValue(`#${id}`))), ['9-2', 'EVN']);
        assert.deepEqual((await figures(page)).figures.runners.map((r) => [r.runner, r.board_odds]), [[5, '9-2'], [6, 'EVN']]);
        await context.close();
    });

    test('pools added and removed from the wager table; the payoffs asked as the longest pool needs', async () => {
        const {page, context} = await race();
        const shownPayoffs = () => page.$$eval('#racePayoffs input', (boxes) => boxes.filter((b) => b.offsetParent !== null).length);
        assert.equal(await shownPayoffs(), 1);
        assert.deepEqual(await page.$$eval('#raceAddWager option', (o) => o.map((x) => x.textContent)),
                         ['Pick-3', 'Pick-4', 'Pick-5', 'Pick-6']);
        await page.selectOption('#raceAddWager', 'pick-6');
        await page.click('#raceAdd');
        assert.equal(await text(page, '#note'), 'Added the Pick-6 pool at $1 Pick-6.');
        assert.equal(await shownPayoffs(), 5);
        await page.selectOption('#race-pick-6-unit', '10');
        assert.equal((await figures(page)).figures.pools[1].unit, 0.1);
        assert.equal(await page.isDisabled('#race-daily-double-remove'), false);
        await page.click('#race-daily-double-remove');
        assert.equal(await page.isDisabled('#race-pick-6-remove'), true);  // a race keeps one pool
        assert.deepEqual((await figures(page)).figures.pools.map((p) => p.wager), ['pick-6']);
        await context.close();
    });
});

test('by keyboard: the arrows round the three tabs, Ctrl+V pastes a screen, Ctrl+Z takes it back', async () => {
    const {page, context} = await open(browser, {context: {permissions: ['clipboard-read', 'clipboard-write']}});
    await page.focus('#tab-pick3');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#tab-race', 'aria-selected'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-race');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#tab-double', 'aria-selected'), 'true');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.getAttribute('#tab-race', 'aria-selected'), 'true');
    assert.equal(await page.isHidden('#wager'), true);
    await page.evaluate((t) => navigator.clipboard.writeText(t), races[0].screen);
    await page.focus('#raceField');
    await page.keyboard.press('Control+V');
    await page.waitForFunction(() => document.getElementById('race-pick-4-1')?.value === '1,410.20');
    assert.match(await text(page, '#note'), /^Pasted 3 pools, \$2 Double, \$1 Pick-3 and \$\.50 Pick-4: the will pays of 3 runners, 1 scratched, and the board odds of 3 runners\.$/);
    await page.focus('#race-pick-3-unit');
    await page.keyboard.press('Control+Z');
    assert.equal(await text(page, '#note'), 'Undone: Race, pasted screen.');
    assert.equal(await page.locator('#race-pick-4-1').count(), 0);
    await context.close();
});

// Undo and redo as a stack of the states the race passed through: each undo shows the state
// before its step, each redo the state after, on the step's own tab.
test('every Race step undone and redone through the states it passed, across the tabs', async () => {
    const {page, context, errors} = await race();
    const states = [await figures(page)];
    const steps = [
        () => pasteScreen(page, races[0].screen),
        () => enter(page, 'racePayoff3', '5'),
        () => enter(page, 'racePayoff1', '3.2'),
        () => enter(page, 'race-pick-4-2', '2,999.99'),
        () => enter(page, 'raceBoard4', '9-2'),
        () => page.selectOption('#race-pick-3-unit', '50'),
        () => page.click('#race-daily-double-remove'),
        async () => {
            await page.selectOption('#raceAddWager', 'pick-5');
            await page.click('#raceAdd');
        },
        () => page.selectOption('#raceField', '20'),
        () => page.click('#clear'),
    ];
    for (const act of steps) {
        await act();
        states.push(await figures(page));
        assert.notDeepEqual(states.at(-1), states.at(-2), act.toString());
    }
    // A step on the Double's tab: undone there, then the race's on its own tab.
    await page.click('#tab-double');
    await enter(page, 'willPay1', '20');
    await page.click('#undo');
    assert.equal(await page.inputValue('#willPay1'), '');
    for (let i = states.length - 2; i >= 0; --i) {
        await page.click('#undo');
        assert.equal(await page.getAttribute('#tab-race', 'aria-selected'), 'true');
        assert.deepEqual(await figures(page), states[i], `undone to state ${i}`);
    }
    assert.equal(await page.isDisabled('#undo'), true);
    for (let i = 1; i < states.length; ++i) {
        await page.click('#redo');
        assert.deepEqual(await figures(page), states[i], `redone to state ${i}`);
    }
    await page.click('#redo');  // the Double's step
    assert.equal(await page.getAttribute('#tab-double', 'aria-selected'), 'true');
    assert.equal(await page.inputValue('#willPay1'), '20');
    assert.deepEqual(errors, []);
    await context.close();
});

// A screen of 24 runners and the five pools at their smallest units, with the widest amounts.
const widest = (() => {
    const lines = ['#\t$1 DBL\t$.20 PK3\t$.10 PK4\t$.10 PK5\t$.10 PK6\tBoard'];
    for (let r = 1; r <= 24; ++r) {
        const amount = r % 3 === 0 ? '$999,999.99' : r % 3 === 1 ? '$3.00' : `$${r * 1111}.${String(r).padStart(2, '0')}`;
        lines.push([String(r), amount, amount, amount, amount, amount, r % 2 ? '999-1' : '1-9'].join('\t'));
    }
    return lines.join('\n');
})();
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Where an element of the Race table lies: whole inside the part of the scrolling box that is not
// covered by the columns held at its sides (and on the screen), and hit there (its corners and
// middle), not a held column over it.
async function clearOf(page, id) {
    return page.evaluate((id) => {
        const element = document.getElementById(id);
        const scroller = element.closest('.race-scroll');
        const cell = element.closest('td, th');
        const frame = scroller.getBoundingClientRect();
        let [left, right] = [frame.left + scroller.clientLeft, frame.left + scroller.clientLeft + scroller.clientWidth];
        for (const held of [...cell.parentElement.children].filter((c) => c !== cell && getComputedStyle(c).position === 'sticky')) {
            const box = held.getBoundingClientRect();
            if (held.compareDocumentPosition(cell) & Node.DOCUMENT_POSITION_FOLLOWING) left = Math.max(left, box.right);
            else right = Math.min(right, box.left);
        }
        const box = element.getBoundingClientRect();
        const [top, bottom] = [Math.max(frame.top, 0), Math.min(frame.bottom, innerHeight)];
        const whole = box.left >= left - 0.5 && box.right <= right + 0.5 && box.top >= top - 0.5 && box.bottom <= bottom + 0.5;
        const points = [[box.left + 2, box.top + 2], [box.right - 2, box.top + 2], [box.left + 2, box.bottom - 2],
                        [box.right - 2, box.bottom - 2], [(box.left + box.right) / 2, (box.top + box.bottom) / 2]];
        const hit = points.every(([x, y]) => element.contains(document.elementFromPoint(x, y)));
        return {whole, hit, box: [box.left, box.right, box.top, box.bottom].map(Math.round), clear: [left, right].map(Math.round)};
    }, id);
}

describe('as the window works the race', () => {
    const fairs = (page) => page.$$eval('#raceTable tbody tr .fair', (cells) => cells.map((c) => c.textContent));
    const totals = (page) => page.$$eval('#raceTotals div', (items) => items.map((i) => i.textContent));

    // No figure is worked out from a payoff made up: the boxes a longer pool adds start empty,
    // and the pool shows no odds, with the engine's reason, until they are all entered.
    test('a payoff not entered is not made up: no odds, the reason, the copy refused; the consensus shown', async () => {
        const {page, context} = await race({context: {permissions: ['clipboard-read', 'clipboard-write']}});
        assert.equal(await page.inputValue('#racePayoff1'), '2.10');  // the Double's, as on its own tab
        await page.selectOption('#raceAddWager', 'pick-4');
        await page.click('#raceAdd');
        for (const back of [3, 2]) {
            assert.equal(await page.inputValue(`#racePayoff${back}`), '', `${back} races back`);
            assert.equal(await page.getAttribute(`#racePayoff${back}`, 'placeholder'), 'needed');
        }
        for (const [id, typed] of [['race-daily-double-1', '20'], ['race-daily-double-2', '40'], ['race-pick-4-1', '1410.20'],
                                   ['race-pick-4-2', '460.10'], ['raceBoard1', '3-1']]) await enter(page, id, typed);
        const oddsShown = (p) => page.$$eval(`#raceTable tbody tr:nth-child(-n+2) td.will-pay:nth-of-type(${2 * p + 1}) + td.odds`,
                                             (cells) => cells.map((c) => c.textContent));
        assert.deepEqual(await oddsShown(1), ['-', '-'], 'the Pick-4 shows no odds');
        assert.ok((await oddsShown(0)).every((odds) => odds !== '-'), 'the Double shows its odds');
        assert.equal(await text(page, '#raceNoOdds'), 'the Pick-4 needs the payoffs of 3 earlier races, and 1 is given');
        assert.ok((await totals(page)).some((t) => t === '$.50 Pick-4 total-'), JSON.stringify(await totals(page)));
        const consensus = await fairs(page);
        assert.ok(consensus.slice(0, 2).every((fair) => fair !== '-'), 'the consensus shown');
        await page.click('#copy');
        assert.equal(await text(page, '#note'), 'Not copied: the Pick-4 needs the payoffs of 3 earlier races, and 1 is given.');
        await enter(page, 'racePayoff2', '5');
        assert.equal(await text(page, '#raceNoOdds'), 'the Pick-4 needs the payoffs of 3 earlier races, and 2 are given');
        await enter(page, 'racePayoff3', '8.4');
        assert.equal(await page.locator('#raceNoOdds').count(), 0);
        assert.ok((await oddsShown(1)).every((odds) => odds !== '-'), 'the Pick-4 shows its odds');
        assert.deepEqual(await fairs(page), consensus, 'the consensus does not depend on the payoffs');
        // With every payoff entered the page works the Pick-4 as the command line does.
        const file = join(folder, 'pick4.txt');
        writeFileSync(file, '1 $1,410.20\n2 $460.10\n');
        const alone = JSON.parse(spawnSync(oddsCommand, ['--wager', 'pick4', '--legs', '8.4,5,2.1', '--format', 'json', file],
                                           {encoding: 'utf8'}).stdout);
        assert.deepEqual((await figures(page)).figures.pools[1], alone.pools[0]);
        await page.click('#copy');
        // The clipboard's write is a promise: the note comes when it is kept.
        await page.waitForFunction(() => document.querySelector('#note').textContent.trim() !== "Payoff of 3 races back's winner 8.40.");
        assert.equal(await text(page, '#note'), 'Copied the figures of 2 runners.');
        // Undone, the box is empty again; the stored race keeps it empty.
        await page.click('#undo');
        assert.equal(await page.inputValue('#racePayoff3'), '');
        assert.equal(await text(page, '#raceNoOdds'), 'the Pick-4 needs the payoffs of 3 earlier races, and 2 are given');
        await page.reload();
        await page.waitForSelector('#racePayoff3');
        assert.deepEqual([await page.inputValue('#racePayoff3'), await page.inputValue('#racePayoff2')], ['', '5.00']);
        // A pool removed takes its boxes; added again, they are empty.
        await page.click('#race-pick-4-remove');
        await page.selectOption('#raceAddWager', 'pick-4');
        await page.click('#raceAdd');
        assert.deepEqual([await page.inputValue('#racePayoff3'), await page.inputValue('#racePayoff2')], ['', '']);
        await context.close();
    });

    test('a pool out of the consensus counted back in: one step, said, stored', async () => {
        const {page, context} = await race({payoffs: ['5']});
        await page.selectOption('#raceAddWager', 'pick-3');
        await page.click('#raceAdd');
        await setPayoffs(page, ['5', '8.4']);
        assert.equal(await page.isVisible('#race-pick-3-count-in'), false, 'a pool in the consensus offers nothing');
        await pasteScreen(page, '#\t$2 DBL\t$1 PK3\n1\t$20\t$60\n2\t$40\t$9O\n3\t$80\t$200\n');
        await enter(page, 'race-pick-3-2', '90');
        assert.ok((await totals(page)).some((t) => t.startsWith('$1 Pick-3 total') && t.endsWith(' not in the consensus')),
                  JSON.stringify(await totals(page)));
        assert.equal(await page.isVisible('#race-daily-double-count-in'), false, 'the Double is in');
        const out = await figures(page);
        assert.equal(await text(page, '#race-pick-3-count-in'), 'Count the Pick-3 in the consensus');
        await page.click('#race-pick-3-count-in');
        assert.equal(await text(page, '#note'), 'The Pick-3 counts in the consensus again, with its will pays as they stand.');
        assert.equal(await page.isVisible('#race-pick-3-count-in'), false);
        assert.ok((await totals(page)).every((t) => !t.endsWith('not in the consensus')));
        const counted = await figures(page);
        assert.notDeepEqual(counted.figures.runners, out.figures.runners, 'the consensus takes the Pick-3');
        // Its copy is the race the command line works out of it.
        await page.click('#undo');
        assert.equal(await text(page, '#note'), 'Undone: Race, the Pick-3 counted in the consensus.');
        assert.deepEqual(await figures(page), out);
        assert.equal(await page.isVisible('#race-pick-3-count-in'), true);
        await page.click('#redo');
        assert.deepEqual(await figures(page), counted);
        await page.reload();
        await page.waitForSelector('#race-pick-3-unit');
        assert.equal(await page.isVisible('#race-pick-3-count-in'), false, 'stored counted in');
        assert.deepEqual(await figures(page), counted);
        await context.close();
    });

    test('a scratch shown "SCR" as in the window, through undo, redo and a reload; a will pay typed runs it', async () => {
        const {page, context, errors} = await race();
        await page.selectOption('#raceAddWager', 'pick-3');
        await page.click('#raceAdd');
        await setPayoffs(page, ['5', '8.4']);
        const says = (id) => page.$eval(`#${id}`, (box) => [box.value, box.placeholder]);
        const scratchOf = async (r) => (await figures(page)).figures.runners.find((runner) => runner.runner === r)
            ?.pools.map((pool) => pool.will_pay_caption);
        await pasteScreen(page, '#\t$2 DBL\t$1 PK3\n1\t$20\t$60\n2\tSCR\tSCR\n3\t$80\t$200\n');
        assert.match(await text(page, '#note'), /: the will pays of 2 runners, 1 scratched\.$/);
        const scratched = await figures(page);
        assert.deepEqual([await says('race-daily-double-2'), await says('race-pick-3-2'), await scratchOf(2)],
                         [['', 'SCR'], ['', 'SCR'], ['SCR', 'SCR']]);
        assert.deepEqual(await says('race-daily-double-4'), ['', ''], 'a runner with nothing is no scratch');
        // A blank typed leaves the scratch; a will pay runs the runner, in every pool.
        await enter(page, 'race-pick-3-2', '');
        assert.deepEqual(await scratchOf(2), ['SCR', 'SCR']);
        await enter(page, 'race-pick-3-2', '45');
        assert.equal(await text(page, '#note'), 'Runner 2 runs again: its scratch is taken off in the Daily Double and the Pick-3.');
        assert.deepEqual([await says('race-daily-double-2'), await says('race-pick-3-2'), await scratchOf(2)],
                         [['', ''], ['45.00', ''], ['-', '$45.00']]);
        const running = await figures(page);
        await page.click('#undo');
        assert.deepEqual([await figures(page), await says('race-pick-3-2')], [scratched, ['', 'SCR']], 'undone');
        await page.click('#redo');
        assert.deepEqual([await figures(page), await says('race-pick-3-2')], [running, ['45.00', '']], 'redone');
        // A one-pool list's will pay does not take off a scratch the race holds in its other pools.
        await page.click('#undo');
        await page.selectOption('#raceInto', 'pick-3');
        await pasteScreen(page, '1 $60\n2 $50\n4 SCR\n');
        assert.equal(await text(page, '#note'), 'Nothing pasted: runner 2 has a will pay in the list but is scratched in the Daily Double.');
        assert.deepEqual(await figures(page), scratched, 'nothing changed');
        // A one-pool list's scratch is added to the race's; a runner it prices, running, runs on.
        await page.click('#redo');
        await pasteScreen(page, '1 $60\n2 $50\n4 SCR\n');
        assert.equal(await text(page, '#note'), 'Pasted the $1 Pick-3 list: the will pays of 2 runners, 1 scratched.');
        assert.deepEqual([await scratchOf(2), await scratchOf(4)], [['-', '$50.00'], ['SCR', 'SCR']]);
        const listed = await figures(page);
        // Past a smaller field the scratch is not shown; a larger shows it again.
        await page.selectOption('#raceField', '3');
        assert.equal(await scratchOf(4), undefined);
        await page.selectOption('#raceField', '14');
        assert.deepEqual(await figures(page), listed);
        // Stored, and read back as it was.
        await page.reload();
        await page.waitForSelector('#race-pick-3-4');
        assert.deepEqual([await figures(page), await says('race-daily-double-4')], [listed, ['', 'SCR']]);
        // Cleared with the will pays, and put back with them.
        await page.click('#clear');
        assert.equal(await text(page, '#note'), 'Cleared the will pays and scratches of every pool; Undo puts them back.');
        assert.deepEqual([await says('race-daily-double-4'), await scratchOf(4)], [['', ''], undefined]);
        await page.click('#undo');
        assert.deepEqual([await figures(page), await says('race-daily-double-4')], [listed, ['', 'SCR']]);
        assert.deepEqual(errors, []);
        await context.close();
    });

    // A list of one pool scratching a runner another pool prices is refused whole.
    for (const [name, lists, typed, note] of [
        ['one runner, one pool', ['1 $20\n3 SCR\n'], [['race-daily-double-3', '30']],
         'Nothing pasted: runner 3 is scratched in the list but has a will pay in the Daily Double.'],
        ['two runners, two pools', ['1 $20\n3 SCR\n5 SCR\n'],
         [['race-daily-double-3', '30'], ['race-pick-4-5', '900']],
         'Nothing pasted: runners 3 and 5 are scratched in the list but have will pays in the Daily Double and the Pick-4.'],
    ]) {
        test(`a one-pool list scratching a runner priced in another pool refused: ${name}`, async () => {
            const {page, context} = await race();
            for (const wager of ['pick-3', 'pick-4']) {
                await page.selectOption('#raceAddWager', wager);
                await page.click('#raceAdd');
            }
            await setPayoffs(page, ['4.2', '5', '8.4']);
            for (const [id, cents] of typed) await enter(page, id, cents);
            const before = await figures(page);
            for (const list of lists) {
                await page.selectOption('#raceInto', 'pick-3');
                await pasteScreen(page, list);
                assert.equal(await text(page, '#note'), note);
                assert.deepEqual(await figures(page), before, 'nothing changed');
                assert.equal(await page.isEnabled('#undo'), true);
            }
            // Without a will pay elsewhere, the same list is taken.
            for (const [id] of typed) await enter(page, id, '');
            await page.selectOption('#raceInto', 'pick-3');
            await pasteScreen(page, lists[0]);
            assert.match(await text(page, '#note'), /^Pasted the \S+ Pick-3 list: the will pays of 1 runner, \d scratched\.$/);
            await context.close();
        });
    }
});

// Runners 2 and 4 scratched in three pools. The window's Race tab says the same
// (race_tab_test.cpp, willPayToARaceScratch).
const scratchedInThree = '#\t$2 DBL\t$1 PK3\t$0.50 PK4\n1\t$20.00\t$60.00\t$300.00\n2\tSCR\tSCR\tSCR\n' +
    '3\t$80.00\t$200.00\t$900.00\n4\tSCR\tSCR\tSCR\n';
describe('a will pay to a runner the race holds scratched', () => {
    for (const [name, into, typed, note] of [
        ['a list\'s will pay to a runner the race scratches', 'pick-3', '1 $60\n2 $50\n',
         'Nothing pasted: runner 2 has a will pay in the list but is scratched in the Daily Double and the Pick-4.'],
        ['two runners, named together', 'pick-4', '2 $500\n4 $700\n',
         'Nothing pasted: runners 2 and 4 have will pays in the list but are scratched in the Daily Double and the Pick-3.'],
        ['a scratch against a will pay and a will pay against a scratch', 'pick-3', '1 SCR\n2 $50\n',
         'Nothing pasted: runner 1 is scratched in the list but has a will pay in the Daily Double and the Pick-4; ' +
         'runner 2 has a will pay in the list but is scratched in the Daily Double and the Pick-4.'],
        // Taken off in every pool, the one typed in among them.
        ['typed in the Pick-4: it runs, every pool named', 'race-pick-4-2', '500',
         'Runner 2 runs again: its scratch is taken off in the Daily Double, the Pick-3 and the Pick-4.'],
        ['typed in the Double: it runs, every pool named', 'race-daily-double-2', '30',
         'Runner 2 runs again: its scratch is taken off in the Daily Double, the Pick-3 and the Pick-4.'],
    ]) {
        test(name, async () => {
            const {page, context} = await race();
            await pasteScreen(page, scratchedInThree);
            assert.match(await text(page, '#note'), /^Pasted 3 pools, /);
            const before = await figures(page);
            const captions = (r) => before.figures.runners.find((runner) => runner.runner === r).pools.map((p) => p.will_pay_caption);
            assert.deepEqual([captions(2), captions(4)], [['SCR', 'SCR', 'SCR'], ['SCR', 'SCR', 'SCR']]);
            if (!into.startsWith('race-')) {
                await page.selectOption('#raceInto', into);
                await pasteScreen(page, typed);
                assert.equal(await text(page, '#note'), note);
                assert.deepEqual(await figures(page), before, 'nothing changed');
            } else {
                await enter(page, into, typed);
                assert.equal(await text(page, '#note'), note);
                const after = (await figures(page)).figures.runners;
                const pools = after.find((runner) => runner.runner === 2).pools.map((p) => p.will_pay_caption);
                assert.equal(pools.filter((c) => c === '-').length, 2, `the other pools run it: ${pools}`);
                assert.equal(pools.filter((c) => c.startsWith('$')).length, 1, `${pools}`);
                assert.deepEqual(after.find((runner) => runner.runner === 4).pools.map((p) => p.will_pay_caption),
                                 ['SCR', 'SCR', 'SCR'], 'runner 4 still scratched');
                await page.click('#undo');
                assert.deepEqual(await figures(page), before, 'undone, the scratch is back');
            }
            await context.close();
        });
    }
});

// A late scratch typed in a cell, as the window takes it (race_tab_test.cpp, scratchTypedByHand):
// the runner scratched in the race, one step, said; refused while another pool prices it.
const twoPools = '#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120.50\n2\t$8.20\t$40.10\n3\tSCR\tSCR\n4\t$15.00\t$66.00\n' +
    '5\t$31.40\t\n9\t$112.00\t$610.00\n';
describe('a scratch typed by hand', () => {
    for (const [name, screen, runner, id, typed, note, placeholders] of [
        ['priced in the pool typed in alone', twoPools, 5, 'race-daily-double-5', 'SCR',
         'Runner 5 is scratched in the Daily Double and the Pick-3.', ['SCR', 'SCR']],
        ['priced in no pool, any case', twoPools, 6, 'race-pick-3-6', ' scr ',
         'Runner 6 is scratched in the Daily Double and the Pick-3.', ['SCR', 'SCR']],
        ['priced in the other pool: refused', twoPools, 1, 'race-daily-double-1', 'SCR',
         'Runner 1 not scratched: it has a will pay in the Pick-3; clear it first.', null],
        ['priced in two other pools: refused', scratchedInThree, 3, 'race-pick-4-3', 'Scratched',
         'Runner 3 not scratched: it has will pays in the Daily Double and the Pick-3; clear them first.', null],
        ['a dash: no will pay, no scratch', twoPools, 5, 'race-daily-double-5', '-',
         'Runner 5, Daily Double: no will pay.', ['', '']],
        ['an en dash: no will pay', twoPools, 5, 'race-daily-double-5', '\u2013',
         'Runner 5, Daily Double: no will pay.', ['', '']],
        ['a dash over a scratch: it stays, said', twoPools, 3, 'race-daily-double-3', '-',
         'Runner 3 stays scratched: a will pay typed in its cell takes the scratch off.', 'same'],
    ]) {
        test(name, async () => {
            const {page, context, errors} = await race();
            await pasteScreen(page, screen);
            assert.match(await text(page, '#note'), /^Pasted \d pools, /);
            const before = await figures(page);
            const cells = () => page.$$eval(`[data-pool][data-runner="${runner}"]`, (boxes) => boxes.map((box) => [box.value, box.placeholder]));
            const was = await cells();
            assert.ok(was.every(([, placeholder]) => (placeholder === 'SCR') === (placeholders === 'same')),
                      `runner ${runner} scratched only where it stays so: ${was}`);
            await enter(page, id, typed);
            assert.equal(await text(page, '#note'), note);
            if (placeholders === 'same') {
                assert.deepEqual(await cells(), was);
                assert.deepEqual(await figures(page), before, 'nothing changed');
            } else if (placeholders === null) {
                assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true');
                assert.deepEqual(await figures(page), before, 'nothing changed');
            } else {
                assert.deepEqual(await cells(), placeholders.map((placeholder) => ['', placeholder]));
                const pools = (await figures(page)).figures.runners.find((r) => r.runner === runner)?.pools
                    .map((pool) => pool.will_pay_caption);
                assert.deepEqual(pools, placeholders[0] === 'SCR' ? placeholders : undefined);
                await page.click('#undo');
                assert.deepEqual(await figures(page), before, 'one step, undone');
            }
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

describe('on a phone and at 320 px', () => {
    test('tapped and typed on a 390 x 844 touch screen', async () => {
        const {page, context, errors} = await open(browser, {context: phone});
        await page.tap('#tab-race');
        await page.waitForSelector('#raceField');
        await page.selectOption('#raceAddWager', 'pick-3');
        await page.tap('#raceAdd');
        for (const [id, typed] of [['racePayoff2', '5'], ['racePayoff1', '8.4'], ['race-daily-double-1', '20'],
                                   ['race-daily-double-2', '40'], ['race-pick-3-1', '150'], ['race-pick-3-2', '60'],
                                   ['raceBoard1', '3-1'], ['raceBoard2', '5-2']]) {
            await page.tap(`#${id}`);
            await page.keyboard.type(typed);
            await page.keyboard.press('Enter');
        }
        const shown = (await figures(page)).figures;
        assert.deepEqual(shown.runners.map((r) => r.pools.map((p) => p.will_pay)), [[20, 150], [40, 60]]);
        assert.deepEqual(await page.$$eval('#raceTable tbody tr:nth-child(-n+2) td.edge', (cells) => cells.map((c) => c.textContent)),
                         shown.runners.map((r) => r.edge_caption));
        const [scrolled, width] = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
        assert.ok(scrolled <= width, `${scrolled} px of page in ${width} px`);
        // Every control of the tab a thumb's target.
        const small = await page.$$eval('#race button, #race input, #race select', (controls) => controls
            .filter((c) => c.offsetParent !== null)
            .map((c) => ({id: c.id, box: c.getBoundingClientRect()}))
            .filter(({box}) => box.height < 44 || box.width < 44).map(({id}) => id));
        assert.deepEqual(small, []);
        if (process.env.TALLYRUN_PHONE_SHOT) await page.screenshot({path: process.env.TALLYRUN_PHONE_SHOT.replace(/(\.png)?$/, '-race.png')});
        assert.deepEqual(errors, []);
        await context.close();
    });

    // A cell reached by Tab or a tap, and the reason a refusal gives beside it, brought whole into
    // the part of the box the held columns leave; the note of a screen read shown by its button.
    const fourPools = ['#  $1 DBL  $.50 PK3  $1 PK4  $.20 PK5  Board',
                       ...Array.from({length: 9}, (_, i) => `${i + 1}  $${25 + 7 * i}.00  $${130 + 40 * i}.00  $${1400 + 300 * i}.10  ` +
                                                            `$${15000 + i}.20  ${i + 2}-1`)].join('\n');
    for (const [name, context] of [['390 x 844, touch', phone],
                                   ['320 x 700, touch', {...phone, viewport: {width: 320, height: 700}}]]) {
        test(`a cell and its refusal in view, clear of the held columns: ${name}`, async () => {
            const {page, context: opened, errors} = await race({context});
            await page.fill('#list', fourPools);
            await page.tap('#readScreen');
            await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Pasted 4 pools'));
            const note = await page.evaluate(() => {
                const box = document.getElementById('note').getBoundingClientRect();
                return {inView: box.top >= 0 && box.bottom <= innerHeight, role: document.getElementById('note').getAttribute('role')};
            });
            assert.deepEqual(note, {inView: true, role: 'status'}, 'the note of the screen read, on the screen');
            // Each pool's odds heading names its pool.
            assert.deepEqual(await page.$$eval('#raceTable th.odds', (heads) => heads.map((h) => [h.textContent, h.getAttribute('aria-label')])),
                             [['Daily Double odds', '$1 Double odds'], ['Pick-3 odds', '$.50 Pick-3 odds'],
                              ['Pick-4 odds', '$1 Pick-4 odds'], ['Pick-5 odds', '$.20 Pick-5 odds']]);
            // At rest, a will pay whole in view takes a tap.
            await page.locator('#raceTable').scrollIntoViewIfNeeded();
            const rest = await clearOf(page, 'race-daily-double-1');
            assert.ok(rest.whole && rest.hit, JSON.stringify(rest));
            await page.tap('#race-daily-double-1');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'race-daily-double-1');
            const steps = [['tap', 'race-daily-double-8', null], ['Tab', 'race-pick-3-8', null], ['Tab', 'race-pick-4-8', '2.99'],
                           ['Tab', 'race-pick-5-8', '$1,4102'], ['tap', 'raceBoard9', 'abc'], ['tap', 'race-daily-double-9', '12,40'],
                           ['Shift+Tab', 'raceBoard8', 'x']];
            for (const [how, id, typed] of steps) {
                if (how === 'tap') await page.tap(`#${id}`, {timeout: 5000});
                else await page.keyboard.press(how);
                assert.equal(await page.evaluate(() => document.activeElement.id), id, `${how} to ${id}`);
                const focused = await clearOf(page, id);
                assert.ok(focused.whole && focused.hit, `${id} after ${how}: ${JSON.stringify(focused)}`);
                if (typed === null) continue;
                await page.keyboard.type(typed);
                await page.keyboard.press('Enter');
                assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true', `${id} "${typed}" refused`);
                const why = await text(page, `#${id}-why`);
                assert.equal(why, await text(page, '#note'), `${id} "${typed}"`);
                assert.match(why, /not taken: .+\.$/);
                for (const seen of [id, `${id}-why`]) {
                    const at = await clearOf(page, seen);
                    assert.ok(at.whole && at.hit, `${seen} after "${typed}": ${JSON.stringify(at)}`);
                }
            }
            if (process.env.TALLYRUN_PHONE_SHOT) {
                await page.screenshot({path: process.env.TALLYRUN_PHONE_SHOT.replace(/(\.png)?$/, `-race-${context.viewport.width}.png`)});
            }
            assert.deepEqual(errors, []);
            await opened.close();
        });
    }

    // Each held while what scrolls between them still shows a whole will pay's cell: at 320 px
    // the widest figures leave the consensus to scroll with the pools, and at twice the text size
    // (the device's text zoom) the edge too: the runner stays. (At 320 px and twice the text, the
    // runner and one will pay are wider than the box: that will pay is seen in two scrolls.)
    test('the pools scroll in their own box, runner, consensus and edge in view, the page never sideways', async () => {
        const all = ['th.runner', 'td.consensus', 'td.edge'];
        for (const [width, zoom, screen, held] of [[320, '100%', races[0].screen, all], [320, '100%', widest, ['th.runner', 'td.edge']],
                                                   [390, '100%', races[0].screen, all], [390, '100%', widest, all],
                                                   [1280, '100%', widest, all], [320, '200%', widest, ['th.runner']],
                                                   [390, '200%', widest, ['th.runner']]]) {
            const {page, context} = await race({context: {viewport: {width, height: 800}}});
            await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, zoom);
            await page.selectOption('#raceField', '24');
            await pasteScreen(page, screen);
            const named = `${width} px, ${zoom} text, ${screen === widest ? 'the widest figures' : 'a screen\'s figures'}`;
            assert.ok((await figures(page)).figures.pools.length >= 3, named);
            // Laid out and painted: the edge's column measured as the page lays it out.
            const painted = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
            const place = async () => (await painted(), page.evaluate((kept) => {
                const row = document.querySelector('#raceTable tbody tr');
                const box = (selector) => row.querySelector(selector).getBoundingClientRect();
                return {page: document.documentElement.scrollWidth, width: innerWidth,
                        held: kept.map((s) => [s, box(s).left, box(s).right]),
                        pool: box('td.will-pay').left};
            }, held));
            const scroller = page.locator('.race-scroll');
            const before = await place();
            await scroller.evaluate((box) => { box.scrollLeft = box.scrollWidth; });
            const afterScroll = await place();
            for (const at of [before, afterScroll]) {
                assert.ok(at.page <= at.width, `${at.page} px of page in ${at.width} px at ${width}, ${zoom} text`);
                for (const [what, left, right] of at.held) {
                    assert.ok(left >= 0 && right <= at.width, `${what} at ${left} to ${right} of ${at.width} px, ${named}`);
                }
            }
            // The columns held are those, and at rest each runner's first will pay is whole in view.
            assert.deepEqual(await page.$$eval('#raceTable tbody tr:first-child > *', (cells) => cells
                .filter((c) => getComputedStyle(c).position === 'sticky').map((c) => `${c.localName}.${c.className.split(' ')[0]}`)), held, named);
            await scroller.evaluate((box) => { box.scrollLeft = 0; });
            await painted();
            for (let r = 1; r <= 24 && !(width === 320 && zoom === '200%'); r += 23) {
                await page.evaluate((id) => scrollBy(0, document.getElementById(id).getBoundingClientRect().top - innerHeight / 2),
                                    `race-daily-double-${r}`);
                const seen = await clearOf(page, `race-daily-double-${r}`);
                assert.ok(seen.whole && seen.hit, `runner ${r}'s first will pay at rest, ${named}: ${JSON.stringify(seen)}`);
            }
            if (width === 320 || zoom === '200%') {
                assert.ok(afterScroll.pool < before.pool, 'the pools scroll');
                // Still to within a pixel: a table's width in fractions of one scrolls to a whole one.
                const moved = afterScroll.held.filter(([, left, right], i) => Math.abs(left - before.held[i][1]) >= 1 ||
                                                                        Math.abs(right - before.held[i][2]) >= 1);
                assert.deepEqual(moved, [], `runner, consensus and edge hold still, ${named}`);
            }
            // No figure cut or wrapped onto a second line.
            const wrapped = await page.$$eval('#raceTable td.odds, #raceTable td.edge, #raceTable .fair, #raceTable .chance', (cells) =>
                cells.filter((c) => c.textContent && c.getClientRects().length > 0 && c.scrollWidth > c.clientWidth + 1).map((c) => c.textContent));
            assert.deepEqual(wrapped, [], named);
            const cut = await page.$$eval('#raceTable input', (boxes) => boxes.filter((b) => b.scrollWidth > b.clientWidth).map((b) => `${b.id} ${b.value}`));
            assert.deepEqual(cut, [], named);
            await context.close();
        }
    });
});

const axeSource = (await import('node:fs')).readFileSync(
    (await import('node:module')).createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
for (const colorScheme of ['light', 'dark']) {
    test(`the Race tab: axe-core finds no violation, ${colorScheme}`, async () => {
        const {page, context} = await race({context: {...phone, colorScheme}});
        await pasteScreen(page, races[0].screen);
        await enter(page, 'race-pick-4-7', '2.50');  // a refusal beside its cell
        await page.evaluate(axeSource);
        const violations = await page.evaluate(async () => (await window.axe.run()).violations
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(violations, []);
        // The overlay marked as on the wagers' tabs: bold, its colour and a mark.
        const overlay = await page.evaluate(() => {
            const cell = document.querySelector('#raceTable td.edge.overlay');
            return {mark: getComputedStyle(cell, '::after').content, weight: getComputedStyle(cell).fontWeight,
                    heard: cell.getAttribute('aria-label'), text: cell.textContent};
        });
        assert.deepEqual(overlay, {mark: '"\u00a0\u25b2"', weight: '700', heard: `${overlay.text}, overlay`, text: '+413%'});
        await context.close();
    });
}

// mulberry32: a small seeded generator, so that a failure can be run again.
function random(seed) {
    let a = seed >>> 0;
    return (n) => {
        a = (a + 0x6D2B79F5) >>> 0;
        let t = Math.imul(a ^ (a >>> 15), a | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return (((t ^ (t >>> 14)) >>> 0) % n);
    };
}

// Seeded random actions on the Race tab against a model of its history, a stack of the figures
// it showed: a change that shows other figures is a step; an undo must show the figures before
// it, a redo those after, and a refused entry none but its own. TALLYRUN_RACE_SOAK_SEEDS changes
// the seeds.
test('a soak of the Race tab: every undo and redo shows the figures its step left', async () => {
    const willPays = ['20', '1,410.20', '3', '999999.99', '12.345', '', '2.50', 'abc', '$88.10', '12,40'];
    const odds = ['5-2', '9/2', 'EVN', '', 'x', '30-1'];
    const payoffs = ['5', '8.40', '2.10', '12.2', '2', '1000000'];
    const screens = [races[0].screen, races[3].screen, '#  $.20 PK5  $1 PK6\n1  $99.60  $910\n3  $408.80  $3,300\n',
                     '#  $2 DBL\n1  $20\n16  $40\n', 'no screen'];
    for (const seed of (process.env.TALLYRUN_RACE_SOAK_SEEDS ?? '1,2').split(',').map(Number)) {
        const pick = random(seed);
        const {page, context, errors} = await race();
        const stack = [await figures(page)];
        let at = 0;
        let [undone, redone] = [0, 0];
        const pools = async () => page.$$eval('#racePools select', (s) => s.map((x) => x.dataset.pool));
        for (let i = 0; i < 60; ++i) {
            // After an undo, a redo as likely as anything else.
            const which = at < stack.length - 1 && pick(2) ? 9 : pick(10);
            let what;
            if (which === 8 && at > 0) {
                await page.click('#undo');
                --at;
                ++undone;
                assert.deepEqual(await figures(page), stack[at], `seed ${seed}, action ${i}: undo`);
                continue;
            }
            if (which === 9 && at < stack.length - 1) {
                await page.click('#redo');
                ++at;
                ++redone;
                assert.deepEqual(await figures(page), stack[at], `seed ${seed}, action ${i}: redo`);
                continue;
            }
            const pooled = await pools();
            const wager = pooled[pick(pooled.length)];
            const slug = wager.replace(' ', '-');
            const field = Number(await page.inputValue('#raceField'));
            if (which <= 2) {
                what = 'a will pay';
                await enter(page, `race-${slug}-${1 + pick(field)}`, willPays[pick(willPays.length)]);
            } else if (which === 3) {
                what = 'board odds';
                await enter(page, `raceBoard${1 + pick(field)}`, odds[pick(odds.length)]);
            } else if (which === 4) {
                what = 'a payoff';
                const shown = await page.$$eval('#racePayoffs input', (b) => b.filter((x) => x.offsetParent !== null).map((x) => x.id));
                await enter(page, shown[pick(shown.length)], payoffs[pick(payoffs.length)]);
            } else if (which === 5) {
                what = 'a pool added, removed or its unit';
                const choice = pick(3);
                if (choice === 0 && await page.isVisible('#raceAdd')) await page.click('#raceAdd');
                else if (choice === 1 && pooled.length > 1) await page.click(`#race-${slug}-remove`);
                else {
                    const units = await page.$$eval(`#race-${slug}-unit option`, (o) => o.map((x) => x.value));
                    await page.selectOption(`#race-${slug}-unit`, units[pick(units.length)]);
                }
            } else if (which === 6) {
                what = 'the field';
                await page.selectOption('#raceField', String(12 + pick(13)));
            } else {
                what = pick(4) === 0 ? 'clear' : 'a screen';
                if (what === 'clear') await page.click('#clear');
                else await pasteScreen(page, screens[pick(screens.length)]);
            }
            const now = await figures(page);
            assert.equal(now.ok, true, `seed ${seed}, action ${i}, ${what}: ${now.why}`);
            try {
                assert.deepEqual(now, stack[at]);
            } catch {
                stack.length = at + 1;  // a step: the redo ends
                stack.push(now);
                ++at;
            }
            assert.equal(await page.isDisabled('#undo'), at === 0, `seed ${seed}, action ${i}, ${what}: undo`);
            assert.equal(await page.isDisabled('#redo'), at === stack.length - 1, `seed ${seed}, action ${i}, ${what}: redo`);
        }
        assert.ok(undone >= 1 && redone >= 1 && stack.length >= 10, `seed ${seed}: ${undone} undone, ${redone} redone`);
        assert.deepEqual(errors, []);
        await context.close();
    }
});
