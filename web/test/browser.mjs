// Debian's Chromium, driven by playwright-core (no browser download), and the page's own
// controls as a user works them: tap or click a field, type, press Enter.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {dirname, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const pagePath = resolve(process.env.TALLYRUN_PAGE ?? `${here}/../../build/web/web/site/tallyrun.html`);
export const pageUrl = pathToFileURL(pagePath).href;
export const oddsCommand =
    resolve(process.env.TALLYRUN_ODDS ?? `${here}/../../build/default/app/odds/tallyrun-odds`);

export function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    } catch {
        throw new Error('no chromium on PATH: the test command installs Debian\'s');
    }
}

// Nothing of Chromium's own reaches for the network.
export const quiet = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
                      '--disable-sync', '--disable-default-apps'];

export async function launch() {
    if (!existsSync(pagePath)) throw new Error(`no page at ${pagePath}: build the web preset first`);
    return chromium.launch({executablePath: chromiumPath(), args: quiet});
}

// A fresh context (no storage of earlier tests) with the page open and ready to type.
export async function open(browser, {url = pageUrl, context: options = {}} = {}) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    await page.goto(url);
    await ready(page);
    return {context, page, errors};
}

export async function ready(page) {
    await page.waitForSelector('body[data-ready="true"]', {timeout: 10000});
}

// Types into a field and presses Enter, which commits it.
export async function enter(page, id, text) {
    await page.fill(`#${id}`, text);
    await page.press(`#${id}`, 'Enter');
}

export async function column(page, cell, runners = 14) {
    const texts = [];
    for (let r = 1; r <= runners; ++r) {
        texts.push((await page.textContent(`#runners tbody tr:nth-child(${r}) td.${cell}`)).trim());
    }
    return texts;
}

export async function text(page, selector) {
    return (await page.textContent(selector)).trim();
}

// A list as a bettor pastes it: into the box, then read as will pays or as the board.
export async function paste(page, list, as = 'WillPays') {
    await page.fill('#list', list);
    await page.click(`#read${as}`);
}
