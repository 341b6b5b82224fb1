// The entries kept on the device: two pages of one browser open at once, each taking the
// other's changes at once and neither losing an entry; a state stored by an earlier release
// read back; what the page does not know kept, and what it cannot read set aside and named.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {enter, launch, open, pageUrl, ready} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const values = (page, ids) => Promise.all(ids.map((id) => page.inputValue(`#${id}`)));
const until = (page, id, value) =>
    page.waitForFunction(([i, v]) => document.getElementById(i).value === v, [id, value]);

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
        await until(one, 'willPay8', '12.2');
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
});
