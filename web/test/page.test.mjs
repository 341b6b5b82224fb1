// The page as a bettor uses it: README's worked examples typed in, the readings, the target,
// bet lines and the board; refused entries named and changing nothing; the paste forms; undo,
// redo and clear; and the state kept across a reload.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {column, enter, launch, oddsCommand, open, pageUrl, paste, ready, text} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function fresh(options) {
    const opened = await open(browser, options);
    return opened;
}

describe('worked examples', () => {
    test('the Daily Double, plain, as bet lines and rescaled', async () => {
        const {page, errors, context} = await fresh();
        await enter(page, 'leg1', '6.2');
        for (const [runner, willPay] of [[1, '20'], [2, '45'], [4, '7']]) {
            await enter(page, `willPay${runner}`, willPay);
        }
        assert.deepEqual((await column(page, 'odds')).slice(0, 4), ['1.90', '5.94', '-', '-']);
        assert.equal(await text(page, '#total'), '0.49');
        await page.check('#betLines');
        assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['2-1', '5-1 odds']);
        await page.uncheck('#betLines');
        await page.check('#adjust');
        assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['0.42', '2.39']);
        assert.equal(await text(page, '#adjustedTotal'), '1.00');
        await enter(page, 'target', '2');
        assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['-0.29', '0.69']);
        assert.equal(await text(page, '#adjustedTotal'), '0.59');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('the Pick-3 at $1 over $5 and $8.40 winners', async () => {
        const {page, context} = await fresh();
        await page.click('#tab-pick3');
        await page.check('#unit3');
        await enter(page, 'leg1', '5');
        await enter(page, 'leg2', '8.4');
        for (const [runner, willPay] of [[1, '150'], [2, '60'], [3, '3']]) {
            await enter(page, `willPay${runner}`, willPay);
        }
        assert.deepEqual((await column(page, 'odds')).slice(0, 4), ['14.29', '5.71', '0.29', '-']);
        assert.equal(await text(page, '#total'), '0.99');
        await page.check('#betLines');
        assert.deepEqual((await column(page, 'odds')).slice(0, 3), ['14-1 odds', '5-1 odds', '1-5']);
        await context.close();
    });

    test('the two readings, rescaled to a 16 percent takeout', async () => {
        const {page, context} = await fresh();
        await enter(page, 'leg1', '8.40');
        await paste(page, '1 $20\n2 $40\n3 $80');
        assert.deepEqual((await column(page, 'odds')).slice(0, 3), ['1.14', '3.52', '8.29']);
        assert.equal(await text(page, '#total'), '0.80');
        await page.check('#parlay');
        assert.deepEqual((await column(page, 'odds')).slice(0, 3), ['1.38', '3.76', '8.52']);
        assert.equal(await text(page, '#total'), '0.73');
        await page.check('#adjust');
        await enter(page, 'target', '1.19');
        assert.deepEqual((await column(page, 'odds')).slice(0, 3), ['0.47', '1.94', '4.88']);
        await page.uncheck('#parlay');
        assert.deepEqual((await column(page, 'odds')).slice(0, 3), ['0.43', '2.02', '5.21']);
        await context.close();
    });

    test('against the board: edges, overlays and the board total', async () => {
        const {page, context} = await fresh();
        await paste(page, '1 $20\n2 $40\n3 $80');
        await page.check('#compared');
        for (const [runner, odds] of [[1, '1-1'], [2, '5/2'], [3, '5-1']]) {
            await enter(page, `board${runner}`, odds);
        }
        assert.deepEqual((await column(page, 'edge')).slice(0, 3), ['+14%', '0%', '-14%']);
        assert.equal(await text(page, '#boardTotal'), '0.95');
        await paste(page, '1 3-1\n2 5-2\n3 8-1', 'Board');
        assert.deepEqual((await column(page, 'edge')).slice(0, 3), ['+129%', '0%', '+29%']);
        assert.equal(await text(page, '#boardTotal'), '0.65');
        const overlays = await page.$$eval('#runners td.edge.overlay', (cells) => cells.map((c) => c.textContent));
        assert.deepEqual(overlays, ['+129%', '+29%']);
        assert.equal(await page.getAttribute('#runners tbody tr:nth-child(1) td.edge', 'aria-label'),
                     '+129%, overlay');
        await context.close();
    });
});

test('a field shows what is held once committed: a Double\'s whole dollars, a payoff\'s cents',
     async () => {
         const {page, context} = await fresh();
         await enter(page, 'willPay1', '12.70');
         assert.equal(await page.inputValue('#willPay1'), '13');
         await enter(page, 'leg1', '8.401');
         assert.equal(await page.inputValue('#leg1'), '8.40');
         await page.click('#tab-pick3');
         await enter(page, 'willPay1', '12.345');
         assert.equal(await page.inputValue('#willPay1'), '12.35');
         await context.close();
     });

describe('refused entries', () => {
    const cases = [
        ['a will pay with no number', 'willPay1', 'abc', 'Will pay not taken: "abc" is not an amount.'],
        ['a will pay below $3', 'willPay1', '2.50', 'Will pay not taken: "2.50" is below the least will pay, $3.'],
        ['a decimal comma', 'willPay1', '12,40', 'Will pay not taken: "12,40" is mistyped.'],
        ['a payoff below 2.10', 'leg1', '2.09', 'Payoff not taken: "2.09" is below the least payoff, 2.10.'],
        ['a target above 2', 'target', '2.5', 'Target not taken: "2.5" is above the most target, 2.00.'],
    ];
    for (const [name, field, typed, note] of cases) {
        test(name, async () => {
            const {page, context} = await fresh();
            await enter(page, 'willPay1', '20');
            const before = await column(page, 'odds');
            await enter(page, field, typed);
            assert.equal(await text(page, '#note'), note);
            assert.deepEqual(await column(page, 'odds'), before);
            assert.equal(await page.inputValue('#willPay1'), '20');
            assert.equal(await page.inputValue('#leg1'), '2.10');
            await context.close();
        });
    }

    test('board odds that are no odds, and will pays pasted as a board', async () => {
        const {page, context} = await fresh();
        await page.check('#compared');
        await enter(page, 'board2', '0-1');
        assert.equal(await text(page, '#note'), 'Board odds not taken: "0-1" is no odds: zero.');
        await paste(page, '1-1 24.60\n1-2 8.20\n1-3 11.40', 'Board');
        assert.equal(await text(page, '#note'),
                     'Nothing pasted: these look like will pays; read them as will pays.');
        assert.deepEqual(await page.$$eval('#runners td input[id^="board"]', (inputs) => inputs.map((i) => i.value)),
                         new Array(14).fill(''));
        // A chart's win, place and show payoffs, and payoffs under a bare "Win", are no board.
        await paste(page, '#  Horse  Win  Place  Show\n1  Catch 22  8.40  4.20  3.00\n2  Sea Bird  12.60  6.00  4.00', 'Board');
        assert.equal(await text(page, '#note'),
                     'Nothing pasted: the text looks like win, place and show payoffs, not board odds.');
        await paste(page, '#  Horse  Win\n1  Catch 22  8.40\n2  Sea Bird  12.60', 'Board');
        assert.equal(await text(page, '#note'),
                     'Nothing pasted: the "8.40" under a "Win" heading is a payoff, not board odds; give decimal odds under an "Odds" heading.');
        assert.deepEqual(await page.$$eval('#runners td input[id^="board"]', (inputs) => inputs.map((i) => i.value)),
                         new Array(14).fill(''));
        await context.close();
    });
});

describe('a will pay shown as its wager holds it', () => {
    test('a Pick-3 will pay to the cent, two places, in its field and its note; a Double whole dollars', async () => {
        const {page, context} = await open(browser);
        const cases = [
            // tab, field, typed, shown, note
            ['pick3', 'willPay1', '12.70', '12.70', 'Runner 1: will pay $12.70.'],
            ['pick3', 'willPay2', '45', '45.00', 'Runner 2: will pay $45.00.'],
            ['pick3', 'willPay3', '9998.9', '9998.90', 'Runner 3: will pay $9998.90.'],
            ['pick3', 'willPay4', '45.55', '45.55', 'Runner 4: will pay $45.55.'],
            ['double', 'willPay1', '12.70', '13', 'Runner 1: will pay $13.'],
            ['double', 'willPay2', '45', '45', 'Runner 2: will pay $45.'],
        ];
        for (const [tab, id, typed, shown, note] of cases) {
            await page.click(`#tab-${tab}`);
            await enter(page, id, typed);
            assert.deepEqual([await page.inputValue(`#${id}`), await text(page, '#note')], [shown, note], `${tab} ${typed}`);
        }
        await page.click('#tab-pick3');
        await page.reload();
        await ready(page);
        assert.equal(await page.inputValue('#willPay1'), '12.70');  // as it is shown again from the device
        await context.close();
    });
});

describe('pasting', () => {
    const forms = [
        ['runner and amount a line', '1 $24.60\n#2 - $8.20\n3: 11.40', ['24.60', '8.20', '11.40']],
        ['several on a line', '1 $24.60, 2 $8.20; 3 $11.40', ['24.60', '8.20', '11.40']],
        ['amounts alone', '24.60 8.20 11.40', ['24.60', '8.20', '11.40']],
        ['a table: the tab\'s own column', '#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120\n2\t$8.20\t$45\n3\t$11.40\t$90', ['120.00', '45.00', '90.00']],
        ['numbers over values', '1 2 3\n$24.60 $8.20 $11.40', ['24.60', '8.20', '11.40']],
        ['one field a line', '1\nDancing Brave\n$24.60\n2\nSea Bird\n$8.20', ['24.60', '8.20', '']],
    ];
    for (const [name, list, willPays] of forms) {
        test(name, async () => {
            const {page, context} = await fresh();
            await page.click('#tab-pick3');
            await paste(page, list);
            const read = [];
            for (let r = 1; r <= 3; ++r) read.push(await page.inputValue(`#willPay${r}`));
            assert.deepEqual(read, willPays);
            await context.close();
        });
    }

    test('a text far over the limit is refused at once, and changes nothing', async () => {
        const {page, context} = await fresh();
        await enter(page, 'willPay1', '20');
        await page.evaluate(() => { document.getElementById('list').value = '1 $20\n'.repeat(200000); });
        await page.click('#readWillPays');
        assert.equal(await text(page, '#note'),
                     'Nothing pasted: the text is 1172 KiB or more, more than any will-pay list (64 KiB).');
        assert.equal(await page.inputValue('#willPay1'), '20');
        await context.close();
    });

    test('a list pasted outside the fields, with a line left out', async () => {
        const {page, context} = await fresh();
        await page.click('h1');
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.setData('text/plain', '1 $20\n2 $2.50\n3 $30');
            document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
        });
        assert.equal(await text(page, '#note'),
                     'Pasted the will pays of 2 runners; left out line 2 ("$2.50" is below the least will pay, $3).');
        assert.equal(await page.inputValue('#willPay3'), '30');
        await context.close();
    });
});

describe('undo, redo, clear and the state kept', () => {
    test('each step undone on its own tab, redone in order, cut by a new change', async () => {
        const {page, context} = await fresh();
        await enter(page, 'willPay3', '30');
        await page.click('#tab-pick3');
        await enter(page, 'willPay3', '40');
        await page.click('#undo');
        assert.equal(await page.getAttribute('#tab-pick3', 'aria-selected'), 'true');
        assert.equal(await page.inputValue('#willPay3'), '');
        await page.click('#undo');
        assert.equal(await page.getAttribute('#tab-double', 'aria-selected'), 'true');
        assert.equal(await page.inputValue('#willPay3'), '');
        await page.click('#redo');
        assert.equal(await page.inputValue('#willPay3'), '30');
        await page.click('#redo');
        assert.equal(await page.getAttribute('#tab-pick3', 'aria-selected'), 'true');
        assert.equal(await page.inputValue('#willPay3'), '40.00');
        assert.equal(await page.isDisabled('#redo'), true);
        await page.click('#undo');
        await enter(page, 'willPay5', '50');  // a new change ends the redo
        assert.equal(await page.isDisabled('#redo'), true);
        await context.close();
    });

    test('clear takes the will pays and the shown board; a reload gives back every entry', async () => {
        const {page, context} = await fresh();
        await page.click('#tab-pick3');
        await page.check('#unit2');
        await enter(page, 'leg2', '8.4');
        await enter(page, 'willPay1', '45.55');
        await page.check('#compared');
        await enter(page, 'board1', '9/2');
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await page.getAttribute('#tab-pick3', 'aria-selected'), 'true');
        assert.equal(await page.isChecked('#unit2'), true);
        assert.equal(await page.inputValue('#leg2'), '8.40');
        assert.equal(await page.inputValue('#willPay1'), '45.55');
        assert.equal(await page.inputValue('#board1'), '9-2');
        await page.click('#clear');
        assert.equal(await page.inputValue('#willPay1'), '');
        assert.equal(await page.inputValue('#board1'), '');
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await page.inputValue('#willPay1'), '');
        await context.close();
    });

    test('a stored state that is not the page\'s own is not taken', async () => {
        const {page, context} = await fresh();
        await page.evaluate(() => localStorage.setItem('tallyrun.page.v1', JSON.stringify({
            tab: 'nonsense', wagers: {double: {unit: 9, payoffs: [1, 'x'], willPays: [0, 2, 1e9, 20], target: 7}},
            board: [null, '0-1', 'EVN'],
        })));
        await page.reload();
        await page.waitForSelector('body[data-ready="true"]');
        assert.equal(await page.inputValue('#leg1'), '2.10');
        assert.equal(await page.isChecked('#unit2'), true);
        assert.deepEqual([await page.inputValue('#willPay1'), await page.inputValue('#willPay2'),
                          await page.inputValue('#willPay3')], ['', '', '20']);
        await page.check('#compared');
        assert.deepEqual([await page.inputValue('#board1'), await page.inputValue('#board2')], ['', 'EVN']);
        await context.close();
    });
});

describe('the page as it starts', () => {
    test('what is typed before the engine is ready is kept and taken, with the CPU slowed', async () => {
        // Slowed twenty times, the engine comes a second or more after the form: time to type.
        // On a machine busy enough to beat that, the start is tried again, a few times at most.
        for (let attempt = 1; ; ++attempt) {
            const context = await browser.newContext();
            const page = await context.newPage();
            const cdp = await context.newCDPSession(page);
            await cdp.send('Emulation.setCPUThrottlingRate', {rate: 20});
            await page.goto(pageUrl, {waitUntil: 'commit'});
            // At the page's first moment, by the keyboard (a selector's first use in a page
            // costs playwright a script of its own, longer than the engine takes to come).
            // The form counts as shown once the parser is past it: before, Tab from the first box
            // finds no next one, as it would for a bettor who typed into half a page.
            const focused = () => {
                if (!document.getElementById('copied')) return false;
                document.getElementById('leg1').focus();
                document.getElementById('leg1').select();
                return document.activeElement?.id === 'leg1';
            };
            while (!(await page.evaluate(focused)));
            await page.keyboard.insertText('8.40');
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'willPay1', 'Tab goes on to the will pays');
            await page.keyboard.insertText('20');  // runner 1's will pay, still being typed
            const early = await page.evaluate(() => document.body.dataset.ready === undefined);
            if (!early) {
                await context.close();
                assert.ok(attempt < 5, 'the engine was ready before anything could be typed, five times');
                continue;
            }
            await ready(page);
            await page.press('#willPay1', 'Enter');
            assert.deepEqual([await page.inputValue('#leg1'), await page.inputValue('#willPay1')], ['8.40', '20']);
            assert.equal((await column(page, 'odds'))[0], '1.14');  // at 8.40, not 2.10's 7.57
            await context.close();
            break;
        }
    });
});

describe('a paste too large for any list', () => {
    const huge = '1 $20\n'.repeat(5 * 1024 * 1024 / 6);  // 5 MB
    for (const [where, field] of [['into the list box', 'list'], ['into a will pay', 'willPay1'], ['outside the fields', null]]) {
        test(`5 MB pasted ${where}: refused before anything else, and nothing changed`, async () => {
            const {page, context, errors} = await open(browser, {context: {permissions: ['clipboard-read', 'clipboard-write']}});
            await enter(page, 'willPay2', '45');
            await page.evaluate((text) => navigator.clipboard.writeText(text), huge);
            if (field) await page.focus(`#${field}`);
            else await page.click('h1');
            await page.keyboard.press('Control+V');
            await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Nothing pasted'));
            assert.equal(await text(page, '#note'),
                         'Nothing pasted: the text is 5120 KiB or more, more than any will-pay list or board (64 KiB).');
            assert.deepEqual([await page.inputValue('#list'), await page.inputValue('#willPay1'),
                              await page.inputValue('#willPay2')], ['', '', '45']);
            // A list within the limit is pasted as ever.
            await page.evaluate(() => navigator.clipboard.writeText('1 $20\n3 $80'));
            await page.focus('#list');
            await page.keyboard.press('Control+V');
            assert.equal(await page.inputValue('#list'), '1 $20\n3 $80');
            assert.deepEqual(errors, []);
            await context.close();
        });
    }
});

describe('a refusal seen where the thumb is', () => {
    test('at 390 x 844: the reason beside its field and on the screen, the value kept named, the reason gone once accepted', async () => {
        const {page, context} = await open(browser, {context: {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}});
        const inView = async (selector) => {
            const box = await page.locator(selector).boundingBox();
            return box !== null && box.y >= 0 && box.y + box.height <= 844 && box.x >= 0 && box.x + box.width <= 390;
        };
        await page.locator('#willPay14').tap();
        await page.fill('#willPay14', '2.50');
        await page.press('#willPay14', 'Enter');
        const why = 'Will pay not taken: "2.50" is below the least will pay, $3.';
        assert.equal(await text(page, '#willPay14-why'), why);
        assert.equal(await inView('#willPay14-why'), true, 'the reason on the screen');
        assert.equal(await page.getAttribute('#willPay14', 'aria-invalid'), 'true');
        assert.equal(await page.getAttribute('#willPay14', 'aria-describedby'), 'willPay14-why');
        assert.equal(await page.inputValue('#willPay14'), '');  // snapped back, the reason beside it
        await enter(page, 'willPay14', '12.70');
        assert.equal(await text(page, '#note'), 'Runner 14: will pay $13.');  // the value kept
        assert.equal(await page.locator('#willPay14-why').count(), 0);
        assert.equal(await page.getAttribute('#willPay14', 'aria-invalid'), null);
        await enter(page, 'leg1', 'abc');
        assert.equal(await inView('#leg1-why'), true);
        await enter(page, 'willPay3', '$45abc');
        assert.equal(await text(page, '#note'), 'Runner 3: will pay $45.');  // what is held, not what was typed
        assert.equal(await text(page, '#leg1-why'), 'Payoff not taken: "abc" is not a number.');  // until leg 1 is accepted
        await enter(page, 'leg1', '8.4');
        assert.equal(await page.locator('#leg1-why').count(), 0);
        assert.equal(await text(page, '#note'), 'Leg 1 payoff 8.40.');
        await context.close();
    });

    test('undo and redo name what they undid and redid', async () => {
        const {page, context} = await open(browser);
        await enter(page, 'willPay3', '30');
        await page.click('#tab-pick3');
        await enter(page, 'willPay1', '20');
        await page.click('#clear');
        await page.click('#undo');
        assert.equal(await text(page, '#note'), 'Undone: Pick-3, clear.');
        await page.click('#undo');
        assert.equal(await text(page, '#note'), "Undone: Pick-3, runner 1's will pay.");
        await page.click('#undo');
        assert.equal(await text(page, '#note'), "Undone: Daily Double, runner 3's will pay.");
        await page.click('#redo');
        assert.equal(await text(page, '#note'), "Redone: Daily Double, runner 3's will pay.");
        await context.close();
    });
});

describe('keys and taps as in any app', () => {
    test('Ctrl+Z with the focus on an option, Ctrl+V with the focus on a check box', async () => {
        const {page, context} = await open(browser, {context: {permissions: ['clipboard-read', 'clipboard-write']}});
        await enter(page, 'willPay1', '20');
        await page.check('#unit1');  // the focus on the option chosen
        assert.equal(await page.evaluate(() => document.activeElement.id), 'unit1');
        await page.keyboard.press('Control+Z');
        assert.equal(await page.isChecked('#unit2'), true);
        assert.equal(await text(page, '#note'), 'Undone: Daily Double, unit.');
        await page.keyboard.press('Control+Shift+Z');
        assert.equal(await page.isChecked('#unit1'), true);

        await page.evaluate(() => navigator.clipboard.writeText('1 $30\n2 $45'));
        await page.focus('#betLines');
        await page.keyboard.press('Control+V');
        await page.waitForFunction(() => document.getElementById('willPay2').value === '45');
        assert.equal(await page.inputValue('#willPay1'), '30');
        await page.focus('#adjust');
        await page.keyboard.press('Control+Z');
        assert.equal(await page.inputValue('#willPay1'), '20');
        // In a text field the keys are the field's own.
        assert.equal(await text(page, '#note'), 'Undone: Daily Double, pasted will pays.');
        await page.focus('#willPay1');
        await page.keyboard.press('Control+Z');
        assert.equal(await text(page, '#note'), 'Undone: Daily Double, pasted will pays.');
        assert.equal(await page.isDisabled('#undo'), false);  // runner 1's step still there to undo
        await context.close();
    });

    test('a tapped box opens with its text selected, so typing replaces it', async () => {
        const {page, context} = await open(browser, {context: {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}});
        await enter(page, 'willPay2', '45');
        for (const [id, shown] of [['leg1', '2.10'], ['willPay2', '45']]) {
            await page.click('h1');
            await page.locator(`#${id}`).tap();
            assert.deepEqual(await page.evaluate((i) => {
                const box = document.getElementById(i);
                return [box.selectionStart, box.selectionEnd];
            }, id), [0, shown.length], id);
        }
        await page.keyboard.type('8.4');
        await page.keyboard.press('Enter');
        assert.equal(await page.inputValue('#willPay2'), '8');  // a Double's whole dollars, "8.4" replacing "45"
        await page.locator('#target').click();  // a click too, on a desktop
        assert.equal(await page.evaluate(() => window.getSelection().toString() || document.activeElement.value.slice(
            document.activeElement.selectionStart, document.activeElement.selectionEnd)), '1.00');
        await context.close();
    });

    // As a calculator's box: Enter leaves the text selected, and a click or tap back into the
    // same box, still focused, selects it whole, so the next figure replaces it.
    const selection = (page, id) => page.evaluate((i) => {
        const box = document.getElementById(i);
        return box.value.slice(box.selectionStart, box.selectionEnd);
    }, id);
    const again = [
        // field, first typed, shown, then typed, shown
        ['willPay1', '20', '20', '4', '4'],
        ['leg1', '8.40', '8.40', '8', '8.00'],
        ['target', '1.19', '1.19', '1.2', '1.20'],
        ['board1', '5-2', '5-2', '9/2', '9-2'],
    ];
    for (const [how, context] of [['click', {}],
                                  ['tap', {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}]]) {
        test(`a ${how} back into a box just committed selects its text, so typing replaces it`, async () => {
            const {page, context: opened} = await open(browser, {context});
            await page.check('#adjust');
            await page.check('#compared');
            for (const [id, first, shown, then, last] of again) {
                await page.locator(`#${id}`)[how]();
                await page.keyboard.type(first);
                await page.keyboard.press('Enter');
                assert.equal(await page.inputValue(`#${id}`), shown, id);
                assert.equal(await selection(page, id), shown, `${id}: selected after Enter`);
                await page.locator(`#${id}`)[how]();
                assert.equal(await selection(page, id), shown, `${id}: selected after a ${how} back`);
                await page.keyboard.type(then);
                await page.keyboard.press('Enter');
                assert.equal(await page.inputValue(`#${id}`), last, id);
                if (how === 'click') {
                    // Once typed into, a click places the caret as in any box.
                    await page.keyboard.press('End');
                    await page.keyboard.type('0');
                    await page.locator(`#${id}`).click();
                    assert.equal(await selection(page, id), '', `${id}: typed into, then a click`);
                }
                await page.click('h1');
            }
            await opened.close();
        });
    }
});

// The command line on the same text: its JSON, or its reasons ("line 1: ...") and exit status.
function commandLine(args, input) {
    const run = spawnSync(oddsCommand, args, {input, encoding: 'utf8'});
    if (run.error) throw run.error;
    return {status: run.status, json: run.status === 0 ? JSON.parse(run.stdout) : null, reasons: run.stderr};
}

async function fields(page, prefix) {
    return page.$$eval(`#runners td input[id^="${prefix}"]`, (inputs) => inputs.map((i) => i.value));
}

describe('a text is read only when there is one reading of it', () => {
    // Through the page's own pastes: Ctrl+V outside the fields, and the list box's button.
    const routes = {
        'Ctrl+V outside the fields': async (page, list) => {
            await page.evaluate((t) => navigator.clipboard.writeText(t), list);
            const before = await text(page, '#note');
            await page.click('h1');
            await page.keyboard.press('Control+V');
            await page.waitForFunction((b) => document.getElementById('note').textContent.trim() !== b, before);
        },
        'the list box': (page, list) => paste(page, list),
    };
    const cases = [
        {name: 'pairs without "$" on one line', list: '5 20 6 40 7 80',
         reason: 'reads two ways: runner and will pay pairs, or will pays alone for runners 1 to 6',
         whole: 'Nothing pasted: the text reads two ways: runner and will pay pairs, or will pays alone for runners 1 to 6.'},
        {name: 'a probables grid', list: '1-1 $24\n1-2 $30\n2-1 $40\n2-2 $50',
         reason: 'the will pays follow more than one winner of leg 1: 1 and 2',
         whole: 'Nothing pasted: the will pays follow more than one winner of leg 1: 1 and 2.'},
        {name: 'a Pick-3 heading on the Double', list: 'Pick 3 ($.50)\n1 $12\n2 $40',
         reason: 'names no Daily Double column'},
        {name: 'a Double heading on the Pick-3', pick3: true, list: 'Daily Double ($1)\n1 $12\n2 $40',
         reason: 'names no Pick-3 column'},
        {name: 'a unit the Double has not', list: 'Daily Double ($.50)\n1 $12\n2 $40',
         reason: 'the $.50 Daily Double is not one of this wager\'s units',
         whole: 'Nothing pasted: the $.50 Daily Double is not one of this wager\'s units.'},
        {name: 'two headings that disagree', list: 'Daily Double ($1)\nDaily Double ($2)\n1 $12\n2 $40', line: 2,
         reason: 'names a second wager unit, $2 Daily Double',
         whole: 'Nothing pasted: the text names a second wager unit, $2 Daily Double.'},
        {name: 'a heading\'s bare number', pick3: true, list: 'Pick 3 50\n1 $12\n2 $40',
         reason: 'the heading\'s "50" names no wager or unit that this reader knows',
         whole: 'Nothing pasted: the heading\'s "50" names no wager or unit that this reader knows.'},
        {name: 'a track\'s name beside "half dollar"', pick3: true, list: 'Belmont Pick 3 half dollar\n1 $12\n2 $40',
         reason: 'the heading\'s "half" names no wager or unit that this reader knows',
         whole: 'Nothing pasted: the heading\'s "half" names no wager or unit that this reader knows.'},
        {name: 'a Double\'s line on the Pick-3', pick3: true, list: '1-1 $24',
         reason: 'names one earlier winner in "1-1", as a Daily Double\'s will pays do: a Pick-3\'s name two ("3-1-5")',
         whole: 'Nothing pasted: the text names one earlier winner in "1-1", as a Daily Double\'s will pays do: a Pick-3\'s name two ("3-1-5").'},
        {name: 'values before their runners', pick3: true, list: '$24.60 1\n$8.20 2\n$11.40 3',
         willPays: ['24.60', '8.20', '11.40'], unit: 4, note: 'Pasted the will pays of 3 runners.'},
        {name: 'the Double\'s unit in its heading', list: 'Daily Double ($1)\n1 $12\n2 $40',
         willPays: ['12', '40', ''], unit: 1, odds: ['1.62', '8.29'],
         note: 'Pasted the will pays of 2 runners, at $1 Double, as the heading says.'},
        {name: 'the Pick-3\'s unit in its heading', pick3: true, list: 'Pick 3 ($.50)\n1 $12\n2 $40',
         willPays: ['12.00', '40.00', ''], unit: 2,
         note: 'Pasted the will pays of 2 runners, at $.50 Pick-3, as the heading says.'},
        {name: 'the Double\'s unit as "DD $1"', list: 'DD $1\n1 $12\n2 $40',
         willPays: ['12', '40', ''], unit: 1, odds: ['1.62', '8.29'],
         note: 'Pasted the will pays of 2 runners, at $1 Double, as the heading says.'},
        {name: 'the Pick-3\'s unit as ".50c"', pick3: true, list: 'Pick 3 .50c\n1 $12\n2 $40',
         willPays: ['12.00', '40.00', ''], unit: 2,
         note: 'Pasted the will pays of 2 runners, at $.50 Pick-3, as the heading says.'},
        {name: 'a track\'s and race\'s name beside the Pick-3\'s unit', pick3: true,
         list: 'Saratoga Race 9 Pick 3 ($.50)\n1 $12\n2 $40', willPays: ['12.00', '40.00', ''], unit: 2,
         note: 'Pasted the will pays of 2 runners, at $.50 Pick-3, as the heading says.'},
        {name: 'a track\'s name beside the Pick-3, at the tab\'s unit', pick3: true,
         list: 'Belmont Park Pick 3 Probables\n1 $12\n2 $40', willPays: ['12.00', '40.00', ''], unit: 4,
         note: 'Pasted the will pays of 2 runners.'},
        {name: 'the Pick-3\'s unit in cents', pick3: true, list: '50-Cent Pick-3 Will Pays\n1 $12\n2 $40',
         willPays: ['12.00', '40.00', ''], unit: 2,
         note: 'Pasted the will pays of 2 runners, at $.50 Pick-3, as the heading says.'},
    ];
    for (const c of cases) {
        for (const [route, pasteBy] of Object.entries(routes)) {
            test(`${c.name}, by ${route}`, async () => {
                const {page, context, errors} = await open(browser, {context: {permissions: ['clipboard-read', 'clipboard-write']}});
                if (c.pick3) await page.click('#tab-pick3');
                await enter(page, 'leg1', '8.40');
                await enter(page, 'willPay3', '30');
                const before = {odds: await column(page, 'odds'), willPays: await fields(page, 'willPay'),
                                unit: await page.$eval('input[id^="unit"]:checked', (i) => i.id)};
                const cli = commandLine([c.pick3 ? '--pick3' : '--double', '--leg1', '8.40', '--format', 'json'], c.list);
                await pasteBy(page, c.list);
                if (c.reason) {
                    const line = c.line ?? 1;
                    // A text refused whole is named by its one reason; else by the lines left out.
                    assert.equal(await text(page, '#note'),
                                 c.whole ?? `Nothing pasted: no will pay in the text; left out line ${line} (${c.reason}).`);
                    assert.equal(cli.status, 1);
                    assert.equal(cli.reasons, `line ${line}: ${c.reason}\n`);  // the engine's reason, word for word
                    assert.deepEqual(await column(page, 'odds'), before.odds);
                    assert.deepEqual(await fields(page, 'willPay'), before.willPays);
                    assert.equal(await page.$eval('input[id^="unit"]:checked', (i) => i.id), before.unit);
                } else {
                    assert.equal(await text(page, '#note'), c.note);
                    assert.deepEqual((await fields(page, 'willPay')).slice(0, 3), c.willPays);
                    assert.equal(await page.isChecked(`#unit${c.unit}`), true);
                    const odds = await column(page, 'odds');
                    if (c.odds) assert.deepEqual(odds.slice(0, c.odds.length), c.odds);
                    assert.equal(cli.status, 0);
                    assert.deepEqual(cli.json.runners.map((r) => [r.runner, r.caption.trim()]),
                                     c.willPays.flatMap((w, i) => (w === '' ? [] : [[i + 1, odds[i]]])));
                    assert.equal(await text(page, '#total'), cli.json.percent_total_caption);
                    // One step, undone whole: the will pays and the unit as they were.
                    await page.click('#undo');
                    assert.deepEqual(await fields(page, 'willPay'), before.willPays);
                    assert.equal(await page.$eval('input[id^="unit"]:checked', (i) => i.id), before.unit);
                    assert.deepEqual(await column(page, 'odds'), before.odds);
                }
                assert.deepEqual(errors, []);
                await context.close();
            });
        }
    }

    test('the page\'s own copy with bet lines is no board: refused, and the board kept', async () => {
        const folder = mkdtempSync(join(tmpdir(), 'tallyrun-page-'));
        const copies = [
            ['bet lines', []],
            ['bet lines, straight parlay', ['#parlay']],
            ['bet lines, rescaled', ['#adjust']],
        ];
        const {page, context, errors} = await open(browser, {context: {permissions: ['clipboard-read', 'clipboard-write']}});
        await enter(page, 'leg1', '8.40');
        await paste(page, '1 $20\n2 $40\n3 $80');
        await page.check('#betLines');
        for (const [name, options] of copies) {
            for (const option of options) await page.check(option);
            await page.click('#copy');
            await page.waitForFunction(() => document.getElementById('note').textContent.startsWith('Copied'));
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            assert.equal(copied, await page.inputValue('#copied'), name);
            assert.match(copied, /\todds\n/, `${name}: an odds column, which is no board odds`);

            await page.check('#compared');
            await enter(page, 'board1', '9/2');
            await enter(page, 'board2', '3-1');
            const board = await fields(page, 'board');
            const edges = await column(page, 'edge');
            await paste(page, copied, 'Board');
            assert.equal(await text(page, '#note'),
                         'Nothing pasted: no board odds in the text; left out line 2 (names no board odds column).', name);
            assert.deepEqual(await fields(page, 'board'), board, name);
            assert.deepEqual(await column(page, 'edge'), edges, name);

            const file = join(folder, 'board.txt');
            writeFileSync(file, copied);
            const cli = commandLine(['--leg1', '8.40', '--board', file], '1 $20\n2 $40\n3 $80');
            assert.deepEqual([cli.status, cli.reasons], [1, 'board line 2: names no board odds column\n'], name);

            // The next copy again without a board column.
            await page.click('#clear');
            await paste(page, '1 $20\n2 $40\n3 $80');
            await page.uncheck('#compared');
            for (const option of options) await page.uncheck(option);
        }
        assert.deepEqual(errors, []);
        await context.close();
    });
});
