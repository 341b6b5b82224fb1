// The entries kept on the device: two pages of one browser open at once, each taking the
// other's changes at once and neither losing an entry; a state stored by an earlier release
// read back; what the page does not know kept, and what it cannot read set aside and named.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {enter, launch, open, pageUrl, paste, ready} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const values = (page, ids) => Promise.all(ids.map((id) => page.inputValue(`#${id}`)));
// Until the field shows the value: one the other page's save brings may not be made yet, as the
// save follows the frame that shows the change.
const until = (page, id, value) =>
    page.waitForFunction(([i, v]) => document.getElementById(i)?.value === v, [id, value]);

async function second(context) {
    const page = await context.newPage();
    await page.goto(pageUrl);
    await ready(page);
    return page;
}

describe('two pages open at once', () => {
    test('a change in one shows in the other at once, and no entry of either is lost', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        await enter(one, 'leg1', '8.40');
        for (const [r, willPay] of [[1, '20'], [2, '40'], [3, '80']]) await enter(one, `willPay${r}`, willPay);
        await until(two, 'willPay3', '80');  // the Double's, in the other page at once
        assert.deepEqual(await values(two, ['leg1', 'willPay1', 'willPay2']), ['8.40', '20', '40']);
        assert.equal(await two.textContent('#runners tbody tr:nth-child(1) td.odds'), '1.14');

        await two.click('#tab-pick3');
        await enter(two, 'willPay5', '45.55');
        await one.click('#tab-pick3');
        await until(one, 'willPay5', '45.55');
        await one.click('#tab-double');
        await one.reload();
        await ready(one);
        assert.deepEqual(await values(one, ['leg1', 'willPay1', 'willPay2', 'willPay3']), ['8.40', '20', '40', '80']);
        assert.equal(await one.getAttribute('#tab-double', 'aria-selected'), 'true');  // its own tab

        // Changes made in both before either hears the other: both kept, in both.
        await Promise.all([enter(one, 'willPay7', '33'), enter(two, 'willPay8', '12.20')]);
        await two.click('#tab-double');
        await until(two, 'willPay7', '33');
        await one.click('#tab-pick3');
        await until(one, 'willPay8', '12.20');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('undo stays with its page and takes back only its own step', async () => {
        const {page: one, context} = await open(browser);
        const two = await second(context);
        await enter(one, 'willPay1', '20');
        await until(two, 'willPay1', '20');
        await enter(two, 'willPay2', '40');
        await until(one, 'willPay2', '40');
        assert.equal(await two.isDisabled('#undo'), false);
        await one.click('#undo');  // one's step: runner 1
        assert.deepEqual(await values(one, ['willPay1', 'willPay2']), ['', '40']);
        await until(two, 'willPay1', '');
        assert.equal(await two.inputValue('#willPay2'), '40');
        await two.click('#undo');  // two's step: runner 2
        await until(one, 'willPay2', '');
        assert.equal(await one.isDisabled('#undo'), true);
        await one.click('#redo');
        await until(two, 'willPay1', '20');
        assert.equal(await two.inputValue('#willPay2'), '');
        await context.close();
    });

    test('an undo or redo keeps what another page changed since its step, and says so', async () => {
        const {page: one, context} = await open(browser);
        const two = await second(context);
        await enter(one, 'willPay1', '20');
        await enter(two, 'willPay1', '30');
        await until(one, 'willPay1', '30');
        await one.click('#undo');
        assert.equal(await one.textContent('#note'),
                     "Undone: Daily Double, runner 1's will pay; runner 1 was changed in another page, kept.");
        assert.deepEqual(await values(one, ['willPay1']), ['30']);
        assert.deepEqual(await values(two, ['willPay1']), ['30']);

        // A step of many entries: those another page left as the step did go back, the rest stay.
        await one.check('#compared');
        await paste(one, '1 $20\n2 $40\n3 $80');
        await paste(one, '1 5-2\n2 3-1', 'Board');
        await until(two, 'board2', '3-1');
        for (const [id, value] of [['willPay2', '45'], ['willPay3', '90'], ['board2', '9-2']]) await enter(two, id, value);
        await until(one, 'board2', '9-2');
        await one.click('#undo');
        assert.equal(await one.textContent('#note'),
                     "Undone: Daily Double, pasted board odds; runner 2's board odds were changed in another page, kept.");
        assert.deepEqual(await values(one, ['board1', 'board2']), ['', '9-2']);
        await one.click('#undo');
        assert.equal(await one.textContent('#note'),
                     'Undone: Daily Double, pasted will pays; runners 2 and 3 were changed in another page, kept.');
        assert.deepEqual(await values(one, ['willPay1', 'willPay2', 'willPay3']), ['30', '45', '90']);
        await until(two, 'willPay1', '30');
        await enter(two, 'willPay2', '');
        await until(one, 'willPay2', '');
        await one.click('#redo');  // runner 2 back as the other page left it before the step: redone
        assert.equal(await one.textContent('#note'),
                     'Redone: Daily Double, pasted will pays; runner 3 was changed in another page, kept.');
        assert.deepEqual(await values(one, ['willPay1', 'willPay2', 'willPay3']), ['20', '40', '90']);
        await until(two, 'willPay2', '40');
        assert.deepEqual(await values(two, ['willPay1', 'willPay3']), ['20', '90']);
        await context.close();
    });

    test('a note about an entry goes when another page changes that entry', async () => {
        const {page: one, context} = await open(browser);
        const two = await second(context);
        await two.fill('#willPay2', '55');  // typed, not yet committed
        await enter(one, 'willPay2', '66');
        assert.equal(await one.textContent('#note'), 'Runner 2: will pay $66.');
        await two.press('#willPay2', 'Enter');
        await until(one, 'willPay2', '55');
        assert.equal(await one.textContent('#note'), '');
        assert.equal(await two.textContent('#note'), 'Runner 2: will pay $55.');

        await enter(one, 'leg1', '8.40');
        await two.check('#compared');
        await enter(one, 'board4', '5-2');
        await enter(two, 'leg1', '5');  // another entry: the note stands
        await until(one, 'leg1', '5.00');
        assert.equal(await one.textContent('#note'), 'Runner 4: board odds 5-2.');
        await enter(two, 'board4', '3-1');
        await until(one, 'board4', '3-1');
        assert.equal(await one.textContent('#note'), '');
        await context.close();
    });
});

// The page with this stored text, as it starts from it.
async function startedFrom(stored) {
    const opened = await open(browser);
    await opened.page.evaluate((text) => localStorage.setItem('tallyrun.page.v1', text), stored);
    await opened.page.reload();
    await ready(opened.page);
    return opened;
}
// What the page has stored once it has kept its last change, which it does after the frame that
// shows the change: a task after the next frame runs after the page's own.
const storedNow = (page) => page.evaluate(() => new Promise((kept) => requestAnimationFrame(() => setTimeout(kept))))
    .then(() => page.evaluate(() => JSON.parse(localStorage.getItem('tallyrun.page.v1'))));

describe('the stored state across releases', () => {
    // As the first release wrote it: JSON.stringify of its state, floats as the engine held them.
    const v1 = {
        tab: 'pick3',
        wagers: {
            double: {unit: 1, payoffs: [8.4, 2.1], willPays: [0, 20, 40, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9999],
                     target: Math.fround(1.19), adjust: true},
            pick3: {unit: 2, payoffs: [5, 8.4], willPays: [0, Math.fround(45.55), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Math.fround(9998.99)],
                    target: 1, adjust: false},
        },
        betLines: true, parlay: false, compared: true,
        board: [null, '5-2', null, 'EVN', null, null, null, null, null, null, null, null, null, null, '4.5-1'],
    };

    test('a state of the first release, with no version inside, read whole', async () => {
        const {page, context, errors} = await startedFrom(JSON.stringify(v1));
        assert.equal(await page.getAttribute('#tab-pick3', 'aria-selected'), 'true');
        assert.equal(await page.isChecked('#unit2'), true);
        assert.deepEqual(await values(page, ['leg1', 'leg2', 'willPay1', 'willPay14', 'board1', 'board3', 'board14']),
                         ['5.00', '8.40', '45.55', '9998.99', '5-2', 'EVN', '4.5-1']);
        assert.equal(await page.isChecked('#betLines'), true);
        assert.equal(await page.textContent('#note'), '');
        await page.click('#tab-double');
        assert.deepEqual(await values(page, ['leg1', 'willPay3', 'willPay14', 'target']), ['8.40', '80', '9999', '1.19']);
        assert.equal(await page.isChecked('#unit1'), true);
        assert.equal(await page.isChecked('#adjust'), true);
        const saved = await storedNow(page);
        assert.equal(saved.version, 3);
        const {race, board15to24, stamps, ...wagers} = saved;  // the Race tab's, fresh; the merge's
        assert.deepEqual({...wagers, version: undefined, tab: 'pick3'}, {...v1, version: undefined});
        assert.deepEqual([race.field, race.pools.length, board15to24], [14, 1, Array(10).fill(null)]);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('fields of a newer release kept when this one saves', async () => {
        const newer = {...v1, version: 3, pick4: {unit: 1, willPays: [0, 12]}, theme: 'track',
                       wagers: {...v1.wagers, double: {...v1.wagers.double, scratched: [4]}, pick4: {unit: 2}}};
        const {page, context} = await startedFrom(JSON.stringify(newer));
        await enter(page, 'willPay2', '61.20');
        const saved = await storedNow(page);
        assert.equal(saved.version, 3);
        assert.deepEqual([saved.pick4, saved.theme, saved.wagers.double.scratched, saved.wagers.pick4],
                         [newer.pick4, 'track', [4], {unit: 2}]);
        assert.equal(saved.wagers.pick3.willPays[2], Math.fround(61.2));
        await context.close();
    });

    test('a value the rules or its type refuse is dropped and named; the rest is read', async () => {
        const tampered = {
            ...v1,
            wagers: {double: {...v1.wagers.double, payoffs: '8.40', willPays: [0, 20, 12.7, '30']},
                     pick3: {...v1.wagers.pick3, willPays: [0, 12.3456, 45.5], unit: 'x', payoffs: [8.401, 4]}},
            board: '5-2',
            parlay: 'yes',
        };
        const {page, context} = await startedFrom(JSON.stringify(tampered));
        assert.equal(await page.textContent('#note'), [
            'The stored Daily Double payoffs could not be read; they start at 2.10.',
            'The stored Daily Double will pays of runners 2 and 3 could not be read; they start empty.',
            'The stored Pick-3 unit could not be read; it starts at $2 Pick-3.',
            'The stored Pick-3 leg 1 payoff could not be read; it starts at 2.10.',
            'The stored Pick-3 will pay of runner 1 could not be read; it starts empty.',
            'The stored "Straight-parlay odds" box could not be read; it starts unticked.',
            'The stored board could not be read; it starts empty.',
        ].join(' '));
        assert.deepEqual(await values(page, ['leg1', 'leg2', 'willPay1', 'willPay2', 'board1']),
                         ['2.10', '4.00', '', '45.50', '']);
        assert.equal(await page.isChecked('#unit4'), true);
        await page.click('#tab-double');
        assert.deepEqual(await values(page, ['leg1', 'willPay1', 'willPay2', 'willPay3']), ['2.10', '20', '', '']);
        await context.close();
    });

    test('a stored text that is no state of the page is kept aside, and the page says it started afresh', async () => {
        for (const text of ['{"tab": "double", "wagers": {', '[1, 2]', '"state"', '{"version": "2"}']) {
            const {page, context} = await startedFrom(text);
            assert.equal(await page.textContent('#note'),
                         'The stored entries could not be read; the page started afresh and keeps them aside.', text);
            await enter(page, 'willPay1', '20');
            assert.equal(await page.evaluate(() => localStorage.getItem('tallyrun.page.unread')), text);
            assert.equal((await storedNow(page)).wagers.double.willPays[1], 20);
            await context.close();
        }
    });
});

describe('the Race tab kept on the device', () => {
    // As the release before the Race tab wrote it: version 2, a board of 14.
    const v2 = {
        version: 2, tab: 'double',
        wagers: {
            double: {unit: 2, payoffs: [8.4, 2.1], willPays: [0, 20, 40, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
                     target: 1, adjust: false},
            pick3: {unit: 4, payoffs: [2.1, 2.1], willPays: Array(15).fill(0), target: 1, adjust: false},
        },
        betLines: false, parlay: false, compared: true,
        board: [null, '5-2', '3-1', null, null, null, null, null, null, null, null, null, null, null, '9-2'],
    };
    const race = (page) => page.evaluate(() => window.tallyrun.race());

    test('a state of the release before, migrated: its entries whole, the race fresh, saved as version 3', async () => {
        const {page, context, errors} = await startedFrom(JSON.stringify(v2));
        assert.deepEqual(await values(page, ['willPay3', 'board2', 'board14']), ['80', '3-1', '9-2']);
        assert.equal(await page.textContent('#note'), '');
        await page.click('#tab-race');
        assert.deepEqual(await values(page, ['raceField', 'racePayoff1', 'raceBoard2', 'raceBoard14']), ['14', '2.10', '3-1', '9-2']);
        const fresh = await race(page);
        assert.deepEqual(fresh.figures.pools.map((p) => [p.wager, p.unit]), [['daily double', 2]]);
        await enter(page, 'race-daily-double-1', '24.60');
        await page.selectOption('#raceField', '20');
        await enter(page, 'raceBoard20', '8-1');
        const saved = await storedNow(page);
        assert.equal(saved.version, 3);
        const {race: kept, board15to24, raceShown, stamps, ...rest} = saved;
        assert.deepEqual(rest, {...v2, version: 3});  // every entry of the release before as it was, its tab one it knows
        assert.equal(raceShown, true);
        assert.equal(kept.pools[0].willPays[1], 2500);  // the Double's held to the dollar
        assert.equal(board15to24[20 - 15], '8-1');
        await page.reload();
        await ready(page);
        assert.equal(await page.getAttribute('#tab-race', 'aria-selected'), 'true');
        assert.deepEqual(await values(page, ['race-daily-double-1', 'raceBoard20', 'raceBoard2']), ['25.00', '8-1', '3-1']);
        const another = await second(context);  // a page opened afresh: the tab last stored
        assert.equal(await another.getAttribute('#tab-race', 'aria-selected'), 'true');
        await another.click('#tab-pick3');
        assert.equal((await storedNow(another)).raceShown, undefined);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a race value the rules refuse is dropped and named; the rest is read; a newer field kept', async () => {
        const willPays = Array(25).fill(0);
        Object.assign(willPays, {1: 2460, 2: 250, 3: 12.5, 16: 4000});
        const stored = {
            ...v2, version: 3, raceShown: true,
            board15to24: ['5-2', 'x', null, null, null, null, null, null, null, null],
            race: {field: 15, payoffs: [210, 'x', 100, 500, 840], theme: 'night',
                   pools: [{wager: 'pick-4', unit: 50, willPays}, {wager: 'pick-4', unit: 50, willPays: []},
                           {wager: 'trifecta', unit: 100, willPays: []}, {wager: 'pick-3', unit: 30, willPays: []}]},
        };
        const {page, context} = await startedFrom(JSON.stringify(stored));
        assert.equal(await page.textContent('#note'), [
            'The stored board odds of runner 16 could not be read; they start empty.',
            'The stored payoff of 4 races back could not be read; it starts empty.',
            'The stored payoff of 3 races back could not be read; it starts empty.',
            'The stored Pick-4 will pays of runners 2 and 3 could not be read; they start empty.',
            'The stored race pool could not be read; it is left out.',
            'The stored race pool could not be read; it is left out.',
            'The stored race pool could not be read; it is left out.',
            // Runner 16's will pay, past the stored field, is read with the field raised.
            "The stored race field of 15 is raised to 16 to hold runner 16's will pay.",
        ].join(' '));
        const shown = (await race(page)).figures;
        assert.equal(shown.field, 16);
        // The payoff dropped is not made up: its box is empty and the Pick-4 shows no odds.
        assert.deepEqual(shown.inputs.payoffs.slice(1), [5, 8.4]);
        assert.equal(await page.inputValue('#racePayoff3'), '');
        assert.equal(await page.textContent('#raceNoOdds'), 'the Pick-4 needs the payoffs of 3 earlier races, and 2 are given');
        assert.deepEqual(shown.runners.map((r) => [r.runner, r.pools[0].will_pay, r.board_odds]),
                         [[1, 24.6, '5-2'], [2, null, '3-1'], [14, null, '9-2'], [15, null, '5-2'], [16, 40, null]]);
        await enter(page, 'race-pick-4-4', '30');
        assert.equal((await storedNow(page)).race.theme, 'night');
        await context.close();
    });

    // The stored scratches, by runner, read again by the rules: true or false each; a runner the
    // pools price runs; one past the field is kept for a larger field.
    const priced = Object.assign(Array(25).fill(0), {1: 2000, 4: 3000});
    for (const [name, scratched, note, shown, larger] of [
        ['values neither true nor false named, a priced runner runs',
         [false, false, true, 'yes', true, false, 1, false],
         'The stored race scratches of runners 3 and 6 could not be read; they start unscratched. ' +
         'The stored race holds runner 4 both scratched and with a Daily Double will pay; the will pay stands and the runner runs.',
         [2], [2]],
        ['one such value', [false, false, true, null], 'The stored race scratch of runner 3 could not be read; it starts unscratched.', [2], [2]],
        ['not a list', {2: true}, 'The stored race scratches could not be read; no runner starts scratched.', [], []],
        ['a scratch past the field kept for a larger one', Object.assign(Array(25).fill(false), {2: true, 12: true}), '', [2], [2, 12]],
    ]) {
        test(`a stored race scratch read by the rules: ${name}`, async () => {
            const stored = {...v2, version: 3, raceShown: true,
                            race: {field: 10, payoffs: [0, 0, 0, 0, 840], pools: [{wager: 'daily double', unit: 200, willPays: priced}],
                                   scratched}};
            const {page, context, errors} = await startedFrom(JSON.stringify(stored));
            assert.equal(await page.textContent('#note'), note);
            const scratches = async () => (await race(page)).figures.runners
                .filter((r) => r.pools[0].will_pay_caption === 'SCR').map((r) => r.runner);
            assert.deepEqual(await scratches(), shown);
            assert.equal((await race(page)).figures.runners.find((r) => r.runner === 4).pools[0].will_pay_caption, '$30.00');
            await page.selectOption('#raceField', '14');
            assert.deepEqual(await scratches(), larger);
            // Saved back as this release holds them, read again the same.
            const saved = (await storedNow(page)).race.scratched;
            assert.deepEqual(saved.flatMap((s, r) => (s === true ? [r] : [])), larger);
            await page.reload();
            await ready(page);
            assert.deepEqual([await page.textContent('#note'), await scratches()], ['', larger]);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    // A runner stored both scratched and priced (two pages' saves at once, or a release before
    // scratches): the later of the two by the stored stamps stands, said; the rest as stored.
    const stamp = (time) => [time, 'elsewhere'];
    for (const [name, stamps, note, caption] of [
        ['the scratch later', {'race.scratched.4': stamp(200), 'race.daily double.willPays.4': stamp(100)},
         'The stored race holds runner 4 both scratched and with a Daily Double will pay; the later of the two, the scratch stands.', 'SCR'],
        ['the will pay later', {'race.scratched.4': stamp(100), 'race.daily double.willPays.4': stamp(200)},
         'The stored race holds runner 4 both scratched and with a Daily Double will pay; the later of the two, the will pay stands and the runner runs.',
         '$30.00'],
    ]) {
        test(`a runner stored both scratched and priced: ${name} stands, said`, async () => {
            const stored = {...v2, version: 3, raceShown: true, stamps,
                            race: {field: 10, payoffs: [0, 0, 0, 0, 840], pools: [{wager: 'daily double', unit: 200, willPays: priced}],
                                   scratched: Object.assign(Array(25).fill(false), {4: true})}};
            const {page, context, errors} = await startedFrom(JSON.stringify(stored));
            assert.equal(await page.textContent('#note'), note);
            const captions = async () => (await race(page)).figures.runners.filter((r) => [1, 4].includes(r.runner))
                .map((r) => [r.runner, r.pools[0].will_pay_caption]);
            assert.deepEqual(await captions(), [[1, '$20.00'], [4, caption]]);
            await page.reload();
            await ready(page);
            assert.deepEqual([await page.textContent('#note'), await captions()], ['', [[1, '$20.00'], [4, caption]]]);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    test('a scratch pasted in one page shows in the other; a will pay typed there runs the runner in both', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.fill('#list', '#  $2 DBL\n1  $20\n2  SCR\n3  $80\n');
        await one.click('#readScreen');
        await until(two, 'race-daily-double-1', '20.00');
        assert.equal(await two.getAttribute('#race-daily-double-2', 'placeholder'), 'SCR');
        await enter(two, 'race-daily-double-2', '40');
        await until(one, 'race-daily-double-2', '40.00');
        assert.equal(await one.getAttribute('#race-daily-double-2', 'placeholder'), '');
        assert.deepEqual((await race(one)).figures, (await race(two)).figures);
        // The will pay undone in the second page scratches the runner again, in both.
        await two.click('#undo');
        assert.equal(await two.textContent('#note'), "Undone: Race, runner 2's Daily Double will pay.");
        await until(one, 'race-daily-double-2', '');
        for (const page of [one, two]) assert.equal(await page.getAttribute('#race-daily-double-2', 'placeholder'), 'SCR');
        assert.deepEqual((await race(one)).figures, (await race(two)).figures);
        // The paste undone in the first takes the scratch with it: the step's entries are its own.
        await one.click('#undo');
        await until(two, 'race-daily-double-1', '');
        for (const page of [one, two]) assert.equal(await page.getAttribute('#race-daily-double-2', 'placeholder'), '');
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a race change in one page shows in the other at once; a pool removed there goes here', async () => {
        const {page: one, context} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.selectOption('#raceAddWager', 'pick-4');
        await one.click('#raceAdd');
        await two.waitForSelector('#race-pick-4-unit');
        await enter(two, 'race-pick-4-3', '1410.20');
        await until(one, 'race-pick-4-3', '1,410.20');
        await one.click('#race-daily-double-remove');
        await two.waitForSelector('#race-daily-double-unit', {state: 'detached'});
        assert.deepEqual((await race(two)).figures, (await race(one)).figures);
        await context.close();
    });

    // The cell typed in empty, or holding a will pay its typing replaces: emptied as it goes, it
    // differs from the text it held when entered.
    for (const [name, runner, held] of [['an empty cell', 5, ''], ['a cell holding a will pay', 4, '60.30']]) {
        test(`a will pay being typed in a pool another page removes is named as not kept; nothing else changes: ${name}`, async () => {
            const {page: one, context, errors} = await open(browser);
            const two = await second(context);
            two.on('pageerror', (error) => errors.push(error.message));
            for (const page of [one, two]) await page.click('#tab-race');
            await one.fill('#list', '#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120.50\n2\tSCR\tSCR\n3\t$8.20\t$40.10\n4\t$11.40\t$60.30\n');
            await one.click('#readScreen');
            await until(two, 'race-pick-3-4', '60.30');
            assert.equal(await two.inputValue(`#race-pick-3-${runner}`), held);
            await two.click(`#race-pick-3-${runner}`);
            await two.keyboard.type('44.40');
            await one.click('#race-pick-3-remove');
            await two.waitForSelector('#race-pick-3-unit', {state: 'detached'});
            assert.equal(await two.textContent('#note'),
                         `The Pick-3 pool was removed in another page; runner ${runner}'s will pay being typed there, "44.40", is not kept.`);
            await two.keyboard.press('Enter');
            assert.deepEqual((await race(two)).figures, (await race(one)).figures);
            assert.deepEqual((await race(two)).figures.pools.map((p) => p.wager), ['daily double']);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    test('a scratch made here and taken off by a will pay typed in another page since is said here', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        two.on('pageerror', (error) => errors.push(error.message));
        for (const page of [one, two]) await page.click('#tab-race');
        await one.selectOption('#raceAddWager', 'pick-3');
        await one.click('#raceAdd');
        for (const [id, text] of [['race-daily-double-1', '24'], ['race-pick-3-1', '120'], ['race-daily-double-2', '30'], ['race-pick-3-2', '45']]) {
            await enter(one, id, text);
        }
        await until(two, 'race-pick-3-2', '45.00');
        // The second page's bettor starts typing runner 3's will pay; the first scratches it.
        await two.click('#race-daily-double-3');
        await two.keyboard.type('55');
        await enter(one, 'race-daily-double-3', 'SCR');
        assert.equal(await one.textContent('#note'), 'Runner 3 is scratched in the Daily Double and the Pick-3.');
        await two.waitForFunction(() => document.getElementById('race-pick-3-3').placeholder === 'SCR');
        await two.press('#race-daily-double-3', 'Enter');
        assert.equal(await two.textContent('#note'), 'Runner 3 runs again: its scratch is taken off in the Daily Double and the Pick-3.');
        await until(one, 'race-daily-double-3', '55.00');
        assert.equal(await one.textContent('#note'), "Runner 3's scratch was taken off in another page, where its will pay was typed.");
        for (const page of [one, two]) assert.equal(await page.getAttribute('#race-pick-3-3', 'placeholder'), '');
        assert.deepEqual((await race(two)).figures, (await race(one)).figures);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a runner priced here and scratched in another page since is said here', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        two.on('pageerror', (error) => errors.push(error.message));
        for (const page of [one, two]) await page.click('#tab-race');
        for (const [id, text] of [['race-daily-double-1', '24'], ['race-daily-double-3', '80']]) await enter(one, id, text);
        await until(two, 'race-daily-double-3', '80.00');
        await enter(two, 'race-daily-double-3', 'SCR');
        assert.equal(await two.textContent('#note'), 'Runner 3 is scratched in the Daily Double.');
        await one.waitForFunction(() => document.getElementById('race-daily-double-3').placeholder === 'SCR');
        assert.deepEqual([await one.inputValue('#race-daily-double-3'), await one.textContent('#note')],
                         ['', 'Runner 3 was scratched in another page; its will pay here is cleared.']);
        assert.deepEqual((await race(two)).figures, (await race(one)).figures);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a Race undo keeps what another page changed since its step, and says so', async () => {
        const {page: one, context} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.fill('#list', '#  $2 DBL  $.50 PK4\n1  $20  $300\n2  $40  $500\n3  $80  $900\n');
        await one.click('#readScreen');
        await until(two, 'race-pick-4-2', '500.00');
        await enter(two, 'race-pick-4-2', '650');
        await enter(two, 'raceBoard3', '7-2');
        await until(one, 'race-pick-4-2', '650.00');
        await one.click('#undo');
        assert.equal(await one.textContent('#note'),
                     "Undone: Race, pasted screen; runner 2's Pick-4 will pay was changed in another page, kept.");
        // The pool stays for the entry kept; every entry the paste alone made is gone.
        const shown = (await race(one)).figures;
        assert.deepEqual(shown.pools.map((p) => p.wager), ['daily double', 'pick-4']);
        assert.deepEqual(shown.runners.map((r) => [r.runner, r.pools.map((p) => p.will_pay), r.board_odds]),
                         [[2, [null, 650], null], [3, [null, null], '7-2']]);
        await until(two, 'race-pick-4-1', '');
        await context.close();
    });

    test('a Race redo of a paste gives back the pool its undo left for another page\'s will pay, that one kept', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.fill('#list', '#\t$2 DBL\t$1 PK3\n1\t$10\t$50\n3\t$20\t$90\n4\t$30\t$150\n');
        await one.click('#readScreen');
        await one.fill('#list', '#  $2 DBL  $1 PK3  $.50 PK4\n1  $20  $100  $1,410.20\n3  $40  $200  $310\n4  $80  $300  $2,200\n');
        await one.click('#readScreen');
        await until(two, 'race-pick-4-4', '2,200.00');
        await enter(two, 'race-pick-4-3', '999');
        await until(one, 'race-pick-4-3', '999.00');
        const willPays = async (page) => (await race(page)).figures.runners.map((r) => [r.runner, r.pools.map((p) => p.will_pay)]);
        await one.click('#undo');
        assert.equal(await one.textContent('#note'),
                     "Undone: Race, pasted screen; runner 3's Pick-4 will pay was changed in another page, kept.");
        assert.deepEqual(await willPays(one), [[1, [10, 50, null]], [3, [20, 90, 999]], [4, [30, 150, null]]]);
        await one.click('#redo');
        assert.equal(await one.textContent('#note'),
                     "Redone: Race, pasted screen; runner 3's Pick-4 will pay was changed in another page, kept.");
        assert.deepEqual(await willPays(one), [[1, [20, 100, 1410.2]], [3, [40, 200, 999]], [4, [80, 300, 2200]]]);
        await until(two, 'race-pick-4-1', '1,410.20');
        assert.deepEqual((await race(two)).figures, (await race(one)).figures);
        assert.deepEqual(errors, []);
        await context.close();
    });

    // Each page's storage events held until both have changed, as two changes at the same moment
    // are: neither page has heard the other's; then delivered in order. The holder listens before
    // the page's own listener, added before the page's script runs.
    const holder = () => {
        window.held = null;
        window.addEventListener('storage', (event) => {
            if (!window.held) return;
            window.held.push({key: event.key, oldValue: event.oldValue, newValue: event.newValue});
            event.stopImmediatePropagation();
        });
    };
    const hold = (page) => page.evaluate(() => { window.held = []; });
    const release = (page) => page.evaluate(() => {
        const held = window.held;
        window.held = null;
        for (const event of held) window.dispatchEvent(new StorageEvent('storage', {...event, storageArea: localStorage}));
    });
    // Until the page holds a save of the other's whose race has this field, or this will pay.
    const heard = (page, {field, runner, cents}) => page.waitForFunction(([f, r, c]) => window.held.some((event) => {
        const race = JSON.parse(event.newValue).race;
        return f !== undefined ? race.field === f : race.pools[0].willPays[r] === c;
    }), [field, runner, cents]);

    test('a smaller field in one page and a will pay past it in the other at once: the field raised in both, nothing lost', async () => {
        const {page: one, context, errors} = await open(browser);
        await context.addInitScript(holder);
        await one.reload();
        await ready(one);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.fill('#list', '#  $2 DBL\n1  $20\n2  $40\n3  $80\n');
        await one.click('#readScreen');
        await until(two, 'race-daily-double-3', '80.00');
        for (const page of [one, two]) await hold(page);
        await one.selectOption('#raceField', '8');
        await enter(two, 'race-daily-double-12', '30');
        await heard(two, {field: 8});
        await heard(one, {runner: 12, cents: 3000});
        const raised = "Race of 12 runners: a field of 8 and runner 12's will pay came from two pages at once; the field is raised to hold it.";
        for (const page of [one, two]) {
            await release(page);
            await until(page, 'raceField', '12');
            assert.equal(await page.textContent('#note'), raised);
        }
        await until(one, 'race-daily-double-12', '30.00');
        const [a, b] = [await race(one), await race(two)];
        assert.equal(a.ok, true, a.why);
        assert.deepEqual(a.figures.runners.map((r) => [r.runner, r.pools[0].will_pay]), [[1, 20], [2, 40], [3, 80], [12, 30]]);
        assert.deepEqual(b, a);
        await two.reload();
        await ready(two);
        assert.deepEqual([await two.textContent('#note'), await two.inputValue('#raceField'), await two.inputValue('#race-daily-double-12')],
                         ['', '12', '30.00']);
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a will pay being typed past the field another page makes smaller: kept, the field raised, and both pages say so', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.fill('#list', '#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120.50\n2\tSCR\tSCR\n3\t$8.20\t$40.10\n4\t$11.40\t$60.30\n');
        await one.click('#readScreen');
        await until(two, 'race-pick-3-4', '60.30');
        // The second page's bettor types runner 6's will pay and has not left the cell when the
        // first page's smaller field takes the row away: it commits as the cell goes.
        await two.click('#race-daily-double-6');
        await two.keyboard.type('30');
        await one.selectOption('#raceField', '4');
        const raised = "Race of 6 runners: a field of 4 and runner 6's will pay came from two pages at once; the field is raised to hold it.";
        for (const page of [one, two]) {
            await until(page, 'raceField', '6');
            await page.waitForFunction((note) => document.getElementById('note').textContent === note, raised);
        }
        const [a, b] = [await race(one), await race(two)];
        assert.equal(a.ok, true, a.why);
        assert.deepEqual(a.figures.runners.map((r) => [r.runner, r.pools[0].will_pay]), [[1, 25], [2, null], [3, 8], [4, 11], [6, 30]]);
        assert.deepEqual(b, a);
        assert.deepEqual(errors, []);
        await context.close();
    });

    // One page scratches runner 2 by a pasted screen while the other types its will pay, neither
    // having heard the other: the later of the two stands in both, and both say so.
    for (const [name, scratchLast] of [['the scratch later', true], ['the will pay later', false]]) {
        test(`a scratch pasted in one page and a will pay typed in the other at once: ${name} stands in both, said`, async () => {
            const {page: one, context, errors} = await open(browser);
            await context.addInitScript(holder);
            await one.reload();
            await ready(one);
            const two = await second(context);
            for (const page of [one, two]) await page.click('#tab-race');
            await one.fill('#list', '#  $2 DBL\n1  $20\n3  $80\n');
            await one.click('#readScreen');
            await until(two, 'race-daily-double-3', '80.00');
            for (const page of [one, two]) await hold(page);
            const scratch = async () => {
                await one.fill('#list', '#  $2 DBL\n1  $20\n2  SCR\n3  $80\n');
                await one.click('#readScreen');
            };
            if (!scratchLast) await scratch();
            await enter(two, 'race-daily-double-2', '40');
            if (scratchLast) await scratch();
            await two.waitForFunction(() => window.held.some((event) => JSON.parse(event.newValue).race.scratched[2] === true));
            await one.waitForFunction(() => window.held.some((event) => JSON.parse(event.newValue).race.pools[0].willPays[2] === 4000));
            const kept = scratchLast ? 'the scratch, stands' : 'the will pay, stands and the runner runs';
            const note = `Runner 2 was scratched in one page and given a Daily Double will pay in another at once; the later of the two, ${kept}.`;
            for (const page of [one, two]) {
                await release(page);
                await page.waitForFunction((text) => document.getElementById('note').textContent === text, note);
                assert.deepEqual([await page.inputValue('#race-daily-double-2'), (await page.getAttribute('#race-daily-double-2', 'placeholder')) ?? ''],
                                 scratchLast ? ['', 'SCR'] : ['40.00', '']);
            }
            const [a, b] = [await race(one), await race(two)];
            assert.equal(a.ok, true, a.why);
            assert.deepEqual(b, a);
            await two.reload();
            await ready(two);
            assert.deepEqual([await two.textContent('#note'), await two.inputValue('#race-daily-double-2')], ['', scratchLast ? '' : '40.00']);
            assert.deepEqual(errors, []);
            await context.close();
        });
    }

    test('an undo of a larger field beside another page\'s will pay past the smaller keeps the field to hold it', async () => {
        const {page: one, context, errors} = await open(browser);
        const two = await second(context);
        for (const page of [one, two]) await page.click('#tab-race');
        await one.selectOption('#raceField', '20');
        await until(two, 'raceField', '20');
        await enter(two, 'race-daily-double-18', '30');
        await until(one, 'race-daily-double-18', '30.00');
        await one.click('#undo');
        assert.equal(await one.textContent('#note'), "Undone: Race, field; the field is raised from 14 to 18 to hold runner 18's will pay.");
        await until(two, 'raceField', '18');
        for (const page of [one, two]) {
            const shown = await race(page);
            assert.equal(shown.ok, true, shown.why);
            assert.deepEqual(shown.figures.runners.map((r) => [r.runner, r.pools[0].will_pay]), [[18, 30]]);
        }
        assert.deepEqual(errors, []);
        await context.close();
    });

    test('a stored will pay past the stored field is read, the field raised to hold it', async () => {
        const willPays = Object.assign(Array(25).fill(0), {1: 2000, 12: 3000, 13: 4000});
        const stored = {...v2, version: 3, raceShown: true,
                        race: {field: 8, payoffs: [0, 0, 0, 0, 840], pools: [{wager: 'daily double', unit: 200, willPays}]}};
        const {page, context, errors} = await startedFrom(JSON.stringify(stored));
        assert.equal(await page.textContent('#note'), 'The stored race field of 8 is raised to 13 to hold the will pays of runners 12 and 13.');
        const shown = await race(page);
        assert.equal(shown.ok, true, shown.why);
        assert.equal(shown.figures.field, 13);
        assert.deepEqual(shown.figures.runners.filter((r) => r.pools[0].will_pay !== null).map((r) => [r.runner, r.pools[0].will_pay]),
                         [[1, 20], [12, 30], [13, 40]]);
        assert.deepEqual(errors, []);
        await context.close();
    });
});
