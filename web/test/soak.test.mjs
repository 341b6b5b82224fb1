// Random actions on the page, seeded, against a model of its history: after every change the
// soak records what the page shows of the tab's wager (its unit, will pays and the board);
// every undo and redo must show exactly the recorded state, on the step's own tab, and a
// reload must keep every entry (and start a new history). A second page of the same browser
// is open beside it and now and then types a will pay: the first must show it at once; its
// undo and redo then put back only the entries still as their step left them, keeping the
// other page's, and at the end both pages show the same entries. TALLYRUN_PAGE_SOAK_SEEDS and
// TALLYRUN_PAGE_SOAK_ACTIONS change the run.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {enter, launch, open, pageUrl, paste, ready} from './browser.mjs';

const seeds = (process.env.TALLYRUN_PAGE_SOAK_SEEDS ?? '1,2,3').split(',').map(Number);
const actions = Number(process.env.TALLYRUN_PAGE_SOAK_ACTIONS ?? 150);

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

const willPayTexts = ['20', '45.55', '3', '9998', '12.70', '', 'abc', '2.50', '12,40', '$300', '1e3'];
const oddsTexts = ['5-2', '9/2', 'EVN', '4.5', '', '0-1', '1000', '5 - 2', 'x'];
const lists = ['1 $20\n2 $45\n3 $80', '24.60 8.20 SCR 11.40', '#\t$1 DBL\t$.50 PK3\n1\t$24\t$120\n2\t$8\t$45',
               '1 2 3\n$30 $40 $50', 'Race 5\n1 $2.50\n14 $9999', ''];
const boards = ['1 3-1\n2 5-2\n3 8-1', '5-2 9-2 6-1', '1-1 24.60\n1-2 8.20', '#\tOdds\tML\n1\t\t3-1', '2 EVN'];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// What the page shows of the tab's wager: the history's state.
async function shown(page) {
    return page.evaluate(() => ({
        tab: document.querySelector('[role="tab"][aria-selected="true"]').id.slice(4),
        unit: [...document.querySelectorAll('#units input')].findIndex((radio) => radio.checked) + 1,
        willPays: [...document.querySelectorAll('input[id^="willPay"]')].map((f) => f.value),
        board: [...document.querySelectorAll('input[id^="board"]')].map((f) => f.value),
    }));
}

const sameStep = (a, b) => a.unit === b.unit && a.willPays.join() === b.willPays.join() &&
                           a.board.join() === b.board.join();

// What an undo or redo shows, from what the page showed before it: each entry the step changed
// (`left` is the step's side being taken back, `to` the other) goes back where it still holds
// what the step left; one the other page changed since stays, as does every other entry.
function putBack(shownBefore, left, to) {
    const entry = (now, l, t) => (l !== t && now === l ? t : now);
    return {
        unit: entry(shownBefore.unit, left.unit, to.unit),
        willPays: shownBefore.willPays.map((v, i) => entry(v, left.willPays[i], to.willPays[i])),
        board: shownBefore.board.map((v, i) => entry(v, left.board[i], to.board[i])),
    };
}

for (const seed of seeds) {
    test(`seed ${seed}: ${actions} actions, every undo and redo as recorded`, async () => {
        const pick = random(seed);
        const {page, context, errors} = await open(browser);
        const beside = await context.newPage();
        await beside.goto(pageUrl);
        await ready(beside);
        await page.bringToFront();
        const steps = [{state: await shown(page)}];  // steps[0]: the start
        let at = 0;
        const latest = {double: await shown(page), pick3: null};
        let log = [];
        for (let i = 0; i < actions; ++i) {
            const r = pick(14) % (pick(2) ? 3 : 14) + 1;
            let history = null;
            let action;
            switch (pick(13)) {
                case 0: case 1: case 2:
                    action = `will pay ${r} "${willPayTexts[pick(willPayTexts.length)]}"`;
                    await enter(page, `willPay${r}`, willPayTexts[pick(willPayTexts.length)]);
                    break;
                case 3:
                    action = 'unit';
                    await page.check(`#unit${pick(await page.locator('#units input').count()) + 1}`);
                    break;
                case 4:
                    action = 'compare';
                    await page.setChecked('#compared', pick(2) === 0);
                    if (await page.isChecked('#compared')) {
                        await enter(page, `board${r}`, oddsTexts[pick(oddsTexts.length)]);
                    }
                    break;
                case 5:
                    action = 'paste will pays';
                    await paste(page, lists[pick(lists.length)]);
                    break;
                case 6:
                    action = 'paste board';
                    await paste(page, boards[pick(boards.length)], 'Board');
                    break;
                case 7:
                    action = 'tab';
                    await page.click(pick(2) ? '#tab-double' : '#tab-pick3');
                    break;
                case 8:
                    action = 'clear';
                    await page.click('#clear');
                    break;
                case 9: case 10:
                    history = pick(2) ? 'redo' : 'undo';
                    action = history;
                    if (!(await page.isDisabled(`#${history}`))) await page.click(`#${history}`);
                    break;
                case 12: {
                    // The other page types a will pay on the tab this one shows.
                    const tab = (await shown(page)).tab;
                    const typed = ['20', '45', '9998', '3'][pick(4)];  // a Pick-3's shown to the cent
                    action = `other page: will pay ${r} "${typed}" on ${tab}`;
                    await beside.bringToFront();  // a page behind others gets its frames slowly
                    await beside.click(`#tab-${tab}`);
                    await enter(beside, `willPay${r}`, typed);
                    await page.bringToFront();
                    await page.waitForFunction(([id, value]) => document.getElementById(id).value === value,
                                               [`willPay${r}`, tab === 'pick3' ? `${typed}.00` : typed], {polling: 20});
                    history = 'other';
                    break;
                }
                default: {
                    action = 'reload';
                    const kept = await shown(page);
                    await page.reload();
                    await ready(page);
                    assert.deepEqual(await shown(page), kept, `seed ${seed}, action ${i}: a reload kept every entry`);
                    steps.splice(0, steps.length, {state: kept});  // a new page, a new history
                    at = 0;
                }
            }
            log = [...log.slice(-5), action];
            const now = await shown(page);
            const where = `seed ${seed}, action ${i} (${log.join(', ')})`;
            if (history === 'undo' && at > 0) {
                const undone = steps[at];
                at -= 1;
                assert.equal(now.tab, undone.tab, `${where}: undone on its own tab`);
                const to = putBack(latest[undone.tab], undone.state, undone.before);
                assert.ok(sameStep(now, to), `${where}: undone to ${JSON.stringify(to)}, shows ${JSON.stringify(now)}`);
            } else if (history === 'redo' && at + 1 < steps.length) {
                at += 1;
                const redone = steps[at];
                assert.equal(now.tab, redone.tab, `${where}: redone on its own tab`);
                const to = putBack(latest[redone.tab], redone.before, redone.state);
                assert.ok(sameStep(now, to), `${where}: redone to ${JSON.stringify(to)}, shows ${JSON.stringify(now)}`);
            } else if (history === null) {
                const before = latest[now.tab] ?? now;
                if (action !== 'tab' && action !== 'reload' && !sameStep(now, before)) {
                    steps.splice(at + 1);
                    steps.push({tab: now.tab, before, state: now});
                    at = steps.length - 1;
                }
            }
            latest[now.tab] = now;
            // The other tab's board is the same board.
            const other = now.tab === 'double' ? 'pick3' : 'double';
            if (latest[other]) latest[other] = {...latest[other], board: now.board};
        }
        const mine = await shown(page);
        await beside.bringToFront();
        await beside.click(`#tab-${mine.tab}`);
        await beside.setChecked('#compared', await page.isChecked('#compared'));
        assert.deepEqual(await shown(beside), mine, `seed ${seed}: both pages show the same entries (${log.join(", ")})`);
        assert.deepEqual(errors, []);
        await context.close();
    });
}
