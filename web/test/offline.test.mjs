// Nothing leaves the device: opened from disk with the network cut off, the page starts and
// works and asks for nothing but itself; served over http, its service worker keeps it, and it
// starts again with the network gone.
import assert from 'node:assert/strict';
import {cpSync, createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createServer} from 'node:http';
import {dirname, extname, join, normalize} from 'node:path';
import {after, before, test} from 'node:test';

import {chromium} from 'playwright-core';

import {chromiumPath, column, enter, launch, open, pagePath, pageUrl, quiet, ready} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('from disk, offline, the page asks for nothing but itself', async () => {
    const context = await browser.newContext({offline: true});
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const page = await context.newPage();
    await page.goto(pageUrl);
    await ready(page);
    await enter(page, 'willPay1', '20');
    await enter(page, 'willPay2', '45');
    assert.deepEqual((await column(page, 'odds')).slice(0, 2), ['7.57', '19.48']);
    await page.click('#copy');
    assert.deepEqual(requests, [pageUrl]);
    await context.close();
});

// The site's folder on loopback, for as long as the test runs; `folder` may be a function that
// names the folder of the moment, and `headers` are sent with every file.
function serve(folder, headers = {}) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
                   '.svg': 'image/svg+xml', '.png': 'image/png'};
    const server = createServer((request, response) => {
        const root = typeof folder === 'function' ? folder() : folder;
        const path = normalize(join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
        if (!path.startsWith(root) || !existsSync(path) || !statSync(path).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'application/octet-stream', ...headers});
        createReadStream(path).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

test('served over http, installed by its service worker, it starts with no network', async () => {
    const server = await serve(dirname(pagePath));
    const url = `http://127.0.0.1:${server.address().port}/tallyrun.html`;
    try {
        const {context, page} = await open(browser, {url});
        await page.evaluate(() => navigator.serviceWorker.ready);
        assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href),
                     url.replace('tallyrun.html', 'manifest.webmanifest'));
        await enter(page, 'willPay1', '20');
        await context.setOffline(true);
        await page.reload();
        await ready(page);
        assert.equal(await page.inputValue('#willPay1'), '20');
        assert.equal((await column(page, 'odds'))[0], '7.57');
        await context.close();
    } finally {
        server.close();
    }
});

// A browser with a profile of its own, as a bettor's is, fetches the manifest's icon for the page,
// under the page's policy: loaded, not refused.
test('served over http, the manifest\'s icon loads under the page\'s own policy', async () => {
    const server = await serve(dirname(pagePath));
    const profile = mkdtempSync(join(tmpdir(), 'tallyrun-profile-'));
    const context = await chromium.launchPersistentContext(profile, {executablePath: chromiumPath(), args: quiet});
    try {
        const page = context.pages()[0] ?? await context.newPage();
        const errors = [];
        page.on('console', (message) => {
            if (message.type() === 'error') errors.push(message.text());
        });
        const icon = /\/tallyrun(\.svg|-256\.png)$/;
        const outcome = Promise.race([
            context.waitForEvent('requestfinished', {predicate: (request) => !request.serviceWorker() && icon.test(request.url())})
                .then(async (request) => `${new URL(request.url()).pathname} ${(await request.response()).status()}`),
            page.waitForEvent('console', {predicate: (message) => /Content Security Policy|icon from the Manifest/.test(message.text())})
                .then((message) => message.text()),
        ]);
        await page.goto(`http://127.0.0.1:${server.address().port}/tallyrun.html`);
        await ready(page);
        assert.match(await outcome, /^\/tallyrun(\.svg|-256\.png) 200$/);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
        server.close();
        rmSync(profile, {recursive: true});
    }
});

// Release 2: the same site with a mark in its page and a worker of its own digest.
function secondRelease(folder) {
    const second = mkdtempSync(join(tmpdir(), 'tallyrun-release-'));
    cpSync(folder, second, {recursive: true});
    const page = join(second, 'tallyrun.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="release" content="2">'));
    const worker = join(second, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const CACHE = 'tallyrun-[^']*'/, "const CACHE = 'tallyrun-release-2'"));
    return second;
}

test('a new release reaches an installed page past an hour of HTTP caching, and its entries are kept', async () => {
    const first = dirname(pagePath);
    const second = secondRelease(first);
    let served = first;
    const server = await serve(() => served, {'Cache-Control': 'max-age=3600'});
    const url = `http://127.0.0.1:${server.address().port}/tallyrun.html`;
    const release = (page) => page.evaluate(() => document.querySelector('meta[name="release"]')?.content ?? '1');
    try {
        const {context, page, errors} = await open(browser, {url});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await enter(page, 'leg1', '8.40');
        await enter(page, 'willPay1', '20');
        await page.reload();  // now from the worker's cache, the HTTP cache holding release 1 too
        await ready(page);
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);

        served = second;
        await page.reload();  // still release 1, from the cache; it asks for an update at start
        await ready(page);
        assert.equal(await release(page), '1');
        await page.fill('#willPay2', '4');  // being typed when the release is ready
        await page.waitForSelector('#update:not([hidden])');
        assert.equal(await page.textContent('#update'), 'A new version is ready: reload');
        assert.equal(await page.inputValue('#willPay2'), '4');  // no reload under the thumb
        await page.type('#willPay2', '0');
        await Promise.all([page.waitForNavigation(), page.click('#update')]);
        await ready(page);
        assert.equal(await release(page), '2');
        assert.deepEqual([await page.inputValue('#leg1'), await page.inputValue('#willPay1'),
                          await page.inputValue('#willPay2')], ['8.40', '20', '40']);
        assert.equal(await page.isHidden('#update'), true);
        assert.deepEqual(errors, []);
        await context.close();
    } finally {
        server.close();
        rmSync(second, {recursive: true});
    }
});
