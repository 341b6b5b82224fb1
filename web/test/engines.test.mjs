// The page's tests start on the oldest node the project supports (Debian 12's and Ubuntu 24.04's
// 18): every locked package must admit it, so a pin that needs a newer node fails here, on any
// machine, rather than only on a fresh one.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {lowest, satisfies} from './node_range.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const read = (name) => JSON.parse(readFileSync(`${here}/${name}`, 'utf8'));
const project = read('package.json');
const lock = read('package-lock.json');

test('the ranges read as npm reads them', () => {
    const cases = [
        ['18.19.0', '>=18', true], ['17.9.1', '>=18', false], ['18.20.4', '>=18.19', true],
        ['18.18.2', '>=18.19', false], ['20.0.0', '>= 20', true], ['19.9.0', '>=20', false],
        ['18.19.0', '^18.19.0 || >=20', true], ['19.0.0', '^18.19.0 || >=20', false],
        ['16.14.0', '^14.17.0 || ^16.13.0 || >=18.0.0', true], ['15.0.0', '^14.17 || >=16', false],
        ['18.0.0', '>=14 <19', true], ['19.1.0', '>=14 <19', false], ['18.5.0', '18.x', true],
        ['18.5.0', '~18.4', false], ['18.4.9', '~18.4', true], ['4.0.0', '*', true],
        ['18.0.0', '16 - 18', true], ['18.9.0', '16 - 18', true], ['19.0.0', '16 - 18', false],
    ];
    for (const [version, range, expected] of cases) {
        assert.equal(satisfies(version, range), expected, `${version} against "${range}"`);
    }
    assert.equal(lowest('>=18.19'), '18.19.0');
    assert.equal(lowest('^20.1 || >=18.19'), '18.19.0');
});

test('every locked package admits the oldest node the project supports', () => {
    const floor = lowest(project.engines.node);
    assert.equal(lock.packages[''].devDependencies['playwright-core'],
                 project.devDependencies['playwright-core'], 'the lock is of this package.json');
    const refused = Object.entries(lock.packages)
        .filter(([name, entry]) => name !== '' && entry.engines?.node &&
                                   !satisfies(floor, entry.engines.node))
        .map(([name, entry]) => `${name.replace(/^node_modules\//, '')} ${entry.version} needs ` +
                                `node ${entry.engines.node}`);
    assert.deepEqual(refused, [], `node ${floor} is supported`);
});

test('this node is one the project supports', () => {
    assert.ok(satisfies(process.version, project.engines.node),
              `node ${process.version} against "${project.engines.node}"`);
});
