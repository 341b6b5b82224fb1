// Two open pages merging by their stamps, against a model of the browser's one stored text: the
// last save taken whole, each other page told of it with the save before as its old value, saves
// and their events delivered in any order the browser's queues allow. Whatever the order, both
// pages end with the same entries, and an entry only one page changed holds that page's last value;
// a runner scratched in one page and priced in the other ends as the later of the two left it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {Stamps, freshState, later, merge} from '../src/state.js';

// A small generator of its own, so that a seed names one run.
function random(seed) {
    let s = seed >>> 0;
    return (n) => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = Math.imul(s ^ (s >>> 15), 1 | s);
        t ^= t + Math.imul(t ^ (t >>> 7), 61 | t);
        return (((t ^ (t >>> 14)) >>> 0) % n);
    };
}

// A race's will pay of runner r, in its Daily Double: typed, it runs the runner, as on the page.
const raceWillPay = (r) => ({name: `race.daily double.willPays.${r}`, runner: r,
                             set: (s, v) => { s.race.pools[0].willPays[r] = v; s.race.scratched[r] = false; },
                             get: (s) => s.race.pools[0].willPays[r], value: (n) => 1000 + 100 * n});
// Runner 5 scratched, as a pasted screen's "SCR" scratches it: its will pays go with it.
const SCRATCH = {name: 'race.scratched.5', runner: 5,
                 set: (s) => { s.race.scratched[5] = true; for (const pool of s.race.pools) pool.willPays[5] = 0; },
                 get: (s) => s.race.scratched[5], value: () => true};
// The entries a change may touch: a will pay of either wager, a runner's board odds, the race's
// field (a smaller one refused, as the page refuses it, while a will pay lies past it) and a will
// pay of the race in the field of 8 or past it, and runner 5's scratch.
const FIELD = {name: 'race.field', set: (s, v) => { s.race.field = v; }, get: (s) => s.race.field,
               value: (n) => (n % 2 ? 8 : 14),
               refused: (s, v) => s.race.pools.some((pool) => pool.willPays.some((cents, r) => r > v && cents !== 0))};
const ENTRIES = [
    FIELD, raceWillPay(5), raceWillPay(12), SCRATCH,
    ...[1, 2, 3, 4].map((r) => ({name: `double.willPays.${r}`, set: (s, v) => { s.wagers.double.willPays[r] = v; },
                                 get: (s) => s.wagers.double.willPays[r], value: (n) => 10 + n})),
    ...[1, 2].map((r) => ({name: `pick3.willPays.${r}`, set: (s, v) => { s.wagers.pick3.willPays[r] = v; },
                           get: (s) => s.wagers.pick3.willPays[r], value: (n) => 20 + n})),
    ...[1, 2, 3].map((r) => ({name: `board.${r}`, set: (s, v) => { s.board[r] = v; },
                              get: (s) => s.board[r], value: (n) => `${n + 1}-1`})),
];

function run(seed) {
    const pick = random(seed);
    const saved = (page) => ({state: structuredClone(page.state), stamps: new Map(page.stamps.of)});
    let stored = null;  // the browser's one stored text
    const writes = [];  // saves on their way to the browser, each page's in order
    const pages = ['one', 'two'].map((id) => {
        const page = {id, state: freshState(), stamps: new Stamps(id), events: [], last: new Map(), runner5: []};
        page.stamps.load(new Map(), page.state);
        return page;
    });
    const save = (page) => {
        page.stamps.mark(page.state);
        writes.push({from: page, text: saved(page)});
    };
    const change = (page) => {
        const entry = ENTRIES[pick(ENTRIES.length)];
        const value = entry.value(pick(50));
        if (entry.refused?.(page.state, value)) return;
        const was = entry.get(page.state);
        entry.set(page.state, value);
        page.last.set(entry.name, value);
        save(page);
        // Runner 5's changes, each with the later stamp of the two entries it writes (a will pay
        // typed runs the runner, a scratch clears its will pays): the last of them is how it ends.
        if (entry.runner === 5 && was !== value) {
            const [a, b] = [SCRATCH.name, raceWillPay(5).name].map((path) => page.stamps.of.get(path) ?? [0, '']);
            page.runner5.push({entry, value, stamp: later(a, b) ? a : b});
        }
    };
    const deliver = () => {  // the browser takes the oldest save of one page
        const page = pages[pick(2)];
        const at = writes.findIndex((w) => w.from === page);
        if (at < 0) return false;
        const [write] = writes.splice(at, 1);
        const old = stored;
        stored = write.text;
        for (const other of pages) if (other !== page) other.events.push({old, now: write.text});
        return true;
    };
    const hear = () => {  // a page takes the oldest event it was sent
        const page = pages[pick(2)];
        const event = page.events.shift();
        if (!event) return false;
        const was = event.old ?? {state: freshState()};
        if (merge(page.state, page.stamps, event.now.state, event.now.stamps, was.state).length) save(page);
        return true;
    };
    for (let step = 0; step < 40; ++step) {
        const act = pick(3);
        if (act === 0) change(pages[pick(2)]);
        else if (act === 1) deliver();
        else hear();
    }
    while (writes.length || pages.some((p) => p.events.length)) deliver() || hear();
    return pages;
}

// The clock the stamps read: the device's, whose changes may fall in one millisecond (their order
// then the pages' names, entry by entry), or one that moves on at every reading, so that each
// change of the run has a time of its own and "the last change" is one.
function ticking(body) {
    const real = Date.now;
    let now = real();
    Date.now = () => (now += 1000);
    try {
        return body();
    } finally {
        Date.now = real;
    }
}

test('two pages end with the same entries, whatever the order of saves and events, and lose none', () => {
    for (let seed = 1; seed <= 2000; ++seed) {
        const exact = seed > 1000;  // the second thousand on the ticking clock
        const [one, two] = exact ? ticking(() => run(seed)) : run(seed);
        // A race the page works out: no will pay past the field, a field only raised to hold one.
        for (const page of [one, two]) {
            const past = page.state.race.pools.flatMap((pool) => pool.willPays.flatMap((cents, r) => (r > page.state.race.field && cents !== 0 ? [r] : [])));
            assert.deepEqual(past, [], `seed ${seed}: page ${page.id} has will pays past the field of ${page.state.race.field}`);
        }
        const fieldBy = [one, two].filter((p) => p.last.has(FIELD.name));
        if (fieldBy.length === 1 && one.state.race.field !== fieldBy[0].last.get(FIELD.name)) {
            assert.equal(one.state.race.field, 12, `seed ${seed}: the field is ${one.state.race.field}, set to ${fieldBy[0].last.get(FIELD.name)} by ${fieldBy[0].id} alone, raised to no will pay`);
        }
        for (const page of [one, two]) {
            const race = page.state.race;
            const both = race.scratched.flatMap((s, r) => (s && race.pools.some((pool) => pool.willPays[r] !== 0) ? [r] : []));
            assert.deepEqual(both, [], `seed ${seed}: page ${page.id} holds runners both scratched and priced`);
        }
        const changes = [...one.runner5, ...two.runner5];
        const [scratched5, willPay5] = [one.state.race.scratched[5], one.state.race.pools[0].willPays[5]];
        if (changes.length) {
            // Never a runner that neither runs on a will pay typed nor stays scratched.
            assert.ok(scratched5 || changes.some((c) => c.entry !== SCRATCH && c.value === willPay5),
                      `seed ${seed}: runner 5 ends unscratched at ${willPay5}, which no page typed`);
        }
        if (exact && changes.length) {
            const last = changes.reduce((a, b) => (later(b.stamp, a.stamp) ? b : a));
            const [scratched, willPay] = last.entry === SCRATCH ? [true, 0] : [false, last.value];
            assert.deepEqual([scratched5, willPay5], [scratched, willPay],
                             `seed ${seed}: runner 5 ends otherwise than its last change, ${last.entry.name} ${last.value}`);
        }
        for (const entry of ENTRIES) {
            if (entry === FIELD && fieldBy.length === 1) continue;
            const [a, b] = [entry.get(one.state), entry.get(two.state)];
            assert.equal(a, b, `seed ${seed}: ${entry.name} is ${a} in one page and ${b} in the other`);
            if (entry.runner === 5) continue;  // as its last change left it, above
            const by = [one, two].filter((p) => p.last.has(entry.name));
            if (by.length === 1) {
                assert.equal(a, by[0].last.get(entry.name), `seed ${seed}: ${entry.name}, changed by ${by[0].id} alone`);
            }
        }
    }
});
