// The page on a phone and at every width: tapped and typed on a 390 x 844 touch screen, no
// sideways scrolling from 320 px to a desktop, every target at least 44 px, number fields with
// the decimal keypad, usable by keyboard alone, and no violation axe-core finds, light or dark.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {after, before, test} from 'node:test';

import {column, enter, launch, open, paste, text} from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('on a phone: tapped, typed and read', async () => {
    const {page, context} = await open(browser, {context: phone});
    await page.tap('#leg1');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('6.2');
    await page.keyboard.press('Enter');
    for (const [runner, willPay] of [[1, '20'], [2, '45']]) {
        await page.tap(`#willPay${runner}`);
        await page.keyboard.type(willPay);
        await page.keyboard.press('Enter');
    }
    assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['1.90', '5.94']);
    await page.tap('label[for="compared"]');
    await paste(page, '1 3-1\n2 9-2', 'Board');
    assert.equal(await text(page, '#boardTotal'), '0.43');
    if (process.env.TALLYRUN_PHONE_SHOT) {
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.screenshot({path: process.env.TALLYRUN_PHONE_SHOT});
    }
    await context.close();
});

test('no sideways scrolling from 320 px wide to a desktop, with the widest figures', async () => {
    for (const width of [320, 360, 390, 768, 1280]) {
        const {page, context} = await open(browser, {context: {viewport: {width, height: 800}}});
        await page.click('#tab-pick3');
        await page.check('#unit1');
        await paste(page, '1 $9,998.99\n2 $9999\n14 $3');
        await page.check('#betLines');
        await page.check('#compared');
        await paste(page, '1 999-1\n2 1-9\n14 4.25', 'Board');
        const [scrolled, viewport] = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
        assert.ok(scrolled <= viewport, `${scrolled} px of page in ${viewport} px at ${width}`);
        await context.close();
    }
});

test('every target at least 44 px, every number field with the decimal keypad, board odds with a text keyboard', async () => {
    const {page, context} = await open(browser, {context: phone});
    await page.check('#compared');
    await page.check('#adjust');
    const small = await page.$$eval('button, input, textarea', (controls) => controls
        .filter((c) => c.offsetParent !== null && c.id !== 'copied')
        .map((c) => {
            // A check box or radio button is reached through its label, the whole row.
            const target = c.matches('input[type="checkbox"], input[type="radio"]') ? c.parentElement : c;
            const box = target.getBoundingClientRect();
            return {id: c.id || c.htmlFor || c.textContent, width: box.width, height: box.height};
        })
        .filter((b) => b.height < 44 || b.width < 44));
    assert.deepEqual(small, []);
    const keypads = await page.$$eval('input:not([type])', (fields) => fields.map((f) => [f.id, f.inputMode]));
    assert.equal(keypads.length, 31);
    for (const [id, keypad] of keypads) assert.equal(keypad, id.startsWith('board') ? 'text' : 'decimal', id);
    await context.close();
});

test('usable by keyboard alone', async () => {
    const {page, context} = await open(browser);
    await page.focus('#tab-double');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#tab-pick3', 'aria-selected'), 'true');
    await page.keyboard.press('ArrowLeft');
    await page.focus('#willPay1');
    await page.keyboard.type('20');
    await page.keyboard.press('Tab');  // leaving the field commits it
    await page.keyboard.type('45');
    await page.keyboard.press('Enter');
    assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['7.57', '19.48']);
    await page.focus('#betLines');
    await page.keyboard.press('Space');
    assert.equal((await column(page, 'odds'))[0], '7-1 odds');
    await page.focus('#undo');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#willPay2'), '');
    await context.close();
});

for (const colorScheme of ['light', 'dark']) {
    test(`axe-core finds no violation, ${colorScheme}`, async () => {
        const {page, context} = await open(browser, {context: {...phone, colorScheme}});
        await paste(page, '1 $20\n2 $40\n3 $80');
        await page.check('#compared');
        await page.check('#adjust');
        await paste(page, '1 3-1\n2 5-2\n3 8-1', 'Board');
        await page.evaluate(axeSource);  // through the debugger: the page's policy admits no script
        const violations = await page.evaluate(async () => (await window.axe.run()).violations
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(violations, []);
        await context.close();
    });
}

test('a comma language: one comma with no point is the decimal point in a number field, and only there', async () => {
    const {page, context} = await open(browser, {context: {...phone, locale: 'de-DE'}});
    assert.equal(await page.evaluate(() => navigator.language), 'de-DE');  // the precondition
    const cases = [
        ['double', 'willPay1', '12,70', '13', 'Runner 1: will pay $13.'],
        ['double', 'leg1', '8,40', '8.40', 'Leg 1 payoff 8.40.'],
        ['double', 'target', '1,19', '1.19', 'Percent target 1.19.'],
        ['pick3', 'willPay2', '12,70', '12.70', 'Runner 2: will pay $12.70.'],
        ['pick3', 'willPay3', '1,410', '', 'Will pay not taken: "1,410" is below the least will pay, $3.'],
        ['pick3', 'willPay4', '1.410,20', '', 'Will pay not taken: "1.410,20" is mistyped.'],
        ['pick3', 'willPay5', '1,2,3', '', 'Will pay not taken: "1,2,3" is mistyped.'],
    ];
    for (const [tab, id, typed, held, note] of cases) {
        await page.click(`#tab-${tab}`);
        await enter(page, id, typed);
        assert.equal(await page.inputValue(`#${id}`), held, `${tab} ${id} "${typed}"`);
        assert.equal(await text(page, '#note'), note, `${tab} ${id} "${typed}"`);
    }
    await page.check('#compared');
    await enter(page, 'board1', '4,5');  // board odds keep the window's rules
    assert.equal(await text(page, '#note'),
                 'Board odds not taken: "4,5" is an amount, not board odds.');
    await context.close();

    // In a language that writes a point, the comma keeps the window's rule.
    const english = await open(browser, {context: {...phone, locale: 'en-US'}});
    await enter(english.page, 'leg1', '8,40');
    assert.equal(await english.page.inputValue('#leg1'), '2.10');
    await english.context.close();
});

// Every field and figure with its longest texts: no field's text wider than the field, no
// figure wrapped or cut, no sideways scrolling; at the widths of phones and a desktop, and with
// the text at twice its size (the device's text zoom: the root font size the page's sizes
// follow).
test('nothing cut: the longest texts at 320, 390 and 1280 px, at 100% and 200% text', async () => {
    const layouts = [
        {name: 'numbers', betLines: false, target: '2'},
        {name: 'bet lines', betLines: true, target: null},
    ];
    for (const width of [320, 390, 1280]) {
        for (const zoom of ['100%', '200%']) {
            for (const layout of layouts) {
                const where = `${width} px, ${zoom} text, ${layout.name}`;
                const {page, context} = await open(browser, {context: {viewport: {width, height: 800}}});
                await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, zoom);
                await page.click('#tab-pick3');
                await page.check('#unit1');
                await enter(page, 'leg1', '1410.20');
                await enter(page, 'leg2', '9998.99');
                await paste(page, '1 $9,998.99\n2 $1,410.20\n3 $3\n4 $3.01\n5 $20\n6 $9999\n7 $45.55\n8 $120.40\n' +
                                  '9 $7\n10 $88.45\n11 $300\n12 $4\n13 $12.70\n14 $5');
                if (layout.betLines) await page.check('#betLines');
                if (layout.target) {
                    await page.check('#adjust');
                    await enter(page, 'target', layout.target);
                }
                await page.check('#compared');
                await paste(page, '1 100-30\n2 4.75-1\n3 EVN\n4 99-1\n5 1-9\n6 999-1\n7 9/2\n8 3-5\n9 4.5\n10 7-2\n' +
                                  '11 100-1\n12 8-5\n13 6-5\n14 2-1', 'Board');
                const faults = await page.evaluate(() => {
                    const found = [];
                    for (const field of document.querySelectorAll('input:not([type])')) {
                        if (field.offsetParent !== null && field.scrollWidth > field.clientWidth) {
                            found.push(`${field.id} "${field.value}" ${field.scrollWidth} px in ${field.clientWidth}`);
                        }
                    }
                    const figures = document.querySelectorAll('td.odds, td.edge, #total, #adjustedTotal, #boardTotal');
                    for (const figure of figures) {
                        if (figure.offsetParent === null || figure.textContent === '') continue;
                        const range = document.createRange();
                        range.selectNodeContents(figure);
                        const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
                        if (lines > 1 || figure.scrollWidth > figure.clientWidth) {
                            found.push(`${figure.id || figure.className} "${figure.textContent}" on ${lines} lines`);
                        }
                    }
                    const scrolled = document.documentElement.scrollWidth;
                    if (scrolled > innerWidth) found.push(`${scrolled} px of page in ${innerWidth}`);
                    return found;
                });
                assert.deepEqual(faults, [], where);
                await context.close();
            }
        }
    }
});

// The contrast of two sRGB colours, as WCAG works it.
function contrast(a, b) {
    const luminance = (rgb) => {
        const [r, g, b2] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
            const c = v / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

test('an overlay is marked by a symbol as well as its colour, at 4.5:1 or more, light and dark', async () => {
    for (const colorScheme of ['light', 'dark']) {
        const {page, context} = await open(browser, {context: {colorScheme}});
        await paste(page, '1 $20\n2 $40\n3 $80');
        await paste(page, '1 3-1\n2 5-2\n3 2-1', 'Board');
        const cells = await page.evaluate(() => [1, 2, 3].map((r) => {
            const cell = document.querySelector(`#runners tbody tr:nth-child(${r}) td.edge`);
            let back = cell;
            while (getComputedStyle(back).backgroundColor === 'rgba(0, 0, 0, 0)') back = back.parentElement;
            return {text: cell.textContent, mark: getComputedStyle(cell, '::after').content,
                    color: getComputedStyle(cell).color, background: getComputedStyle(back).backgroundColor,
                    heard: cell.getAttribute('aria-label')};
        }));
        assert.deepEqual(cells.map((c) => [c.text, c.mark, c.heard]),
                         [['+129%', '"\u00a0\u25b2"', '+129%, overlay'], ['0%', 'none', '0%'], ['-57%', 'none', '-57%']],
                         colorScheme);
        for (const cell of cells) {
            const ratio = contrast(cell.color, cell.background);
            assert.ok(ratio >= 4.5, `${colorScheme}: ${cell.text} at ${ratio.toFixed(2)}:1`);
        }
        assert.notEqual(cells[0].color, cells[2].color);
        await context.close();
    }
});
