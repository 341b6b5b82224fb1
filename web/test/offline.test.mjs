// Nothing leaves the device: opened from disk with the network cut off, the page starts and
// works and asks for nothing but itself; served over http, its service worker keeps it, and it
// starts again with the network gone.
import assert from 'node:assert/strict';
import {createReadStream, existsSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {dirname, extname, join, normalize} from 'node:path';
import {after, before, test} from 'node:test';

import {column, enter, launch, open, pagePath, pageUrl, ready} from './browser.mjs';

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

// The site's folder on loopback, for as long as the test runs.
function serve(folder) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
                   '.svg': 'image/svg+xml', '.png': 'image/png'};
    const server = createServer((request, response) => {
        const path = normalize(join(folder, decodeURIComponent(new URL(request.url, 'http://x').pathname)));
        if (!path.startsWith(folder) || !existsSync(path) || !statSync(path).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'application/octet-stream'});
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
