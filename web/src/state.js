// The page's inputs, as the window holds its controls: both wagers' units, payoffs, will pays
// and targets, the shared options, the race of the Race tab (race.js) and the one board. Every
// value in it has passed the engine's rules; the figures are the engine's, worked out from it.
// It is kept on the device, and its changes of will pays, units, pools and board are steps of
// an undo history.
import {BOARD_RUNNERS, freshRace, putRaceEntries, raceEntries, readStoredRace, restoreRace, willPaysOf} from './race.js';

export const RUNNERS = 14;
export const WAGERS = ['double', 'pick3'];
export const TABS = [...WAGERS, 'race'];
// The engine's names of the wagers, those of the figures' JSON.
export const WAGER_NAMES = {double: 'daily double', pick3: 'pick-3'};
export function freshState() {
    const wager = (unit) => ({
        unit,
        payoffs: [2.1, 2.1],
        willPays: new Array(RUNNERS + 1).fill(0),
        target: 1,
        adjust: false,
    });
    return {
        tab: 'double',
        wagers: {double: wager(2), pick3: wager(4)},  // "$2 Double", "$2 Pick-3"
        betLines: false,
        parlay: false,
        compared: false,
        board: new Array(BOARD_RUNNERS + 1).fill(null),  // the wagers' tabs show runners 1 to 14
        race: freshRace(),
    };
}

// The stored state: under the first release's key, so that every release, older or newer, open
// at once shares the one state; its version inside. A release adds fields and never changes
// what a stored field means; a field it does not know is kept when it saves.
export const STORE = 'tallyrun.page.v1';
const ASIDE = 'tallyrun.page.unread';  // a stored state that could not be read, kept
const VERSION = 3;
// From each earlier version to the next. Version 1, the first release's, had no version inside;
// version 3 added the race, the board odds of runners 15 to 24 (board15to24) and raceShown
// (the Race tab shown; `tab` then holds a wager's), which an older release keeps as fields it
// does not know, its board of 14 and its tab beside them. The entries' stamps (Stamps) came
// later without a step: a release without them merges as before. So did the race's scratches
// (race.scratched, by runner): a release without them keeps them as stored, a field of the race
// it does not know, and this one reads them again (readStoredRace).
const MIGRATIONS = {1: (v1) => ({...v1, version: 2}), 2: (v2) => ({...v2, version: 3})};

const TITLES = {double: 'Daily Double', pick3: 'Pick-3'};
const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

export function runners(numbers) {
    const list = numbers.length === 1 ? String(numbers[0])
                                      : `${numbers.slice(0, -1).join(', ')} and ${numbers.at(-1)}`;
    return `${numbers.length === 1 ? 'runner' : 'runners'} ${list}`;
}

// A stored number the engine's rules give back unchanged, as they would a typed one: a payoff
// to the cent. (A will pay is checked as a list gives it, 9999 included: holdsWillPay.)
function kept(value, accept) {
    if (typeof value !== 'number' || !Number.isFinite(value)) return false;
    const accepted = accept(String(value));
    return accepted.ok && accepted.value === value;
}

// The stored text read: the page's entries, every value through the engine's rules again; the
// stored object itself, whose fields this release does not know are saved again with its own;
// and what was dropped, named ("The stored board could not be read; it starts empty.").
// `unreadable` where the text is not a state of the page at all.
export function readStored(engine, text) {
    const state = freshState();
    const result = {state, stored: {}, stamps: new Map(), dropped: [], unreadable: false};
    if (text === null || text === undefined) return result;
    let saved;
    try {
        saved = JSON.parse(text);
    } catch {
        saved = undefined;
    }
    const version = isObject(saved) ? saved.version ?? 1 : null;
    if (!Number.isInteger(version) || version < 1) return {...result, unreadable: true};
    for (let v = version; v < VERSION; ++v) saved = MIGRATIONS[v](saved);
    result.stored = saved;
    result.stamps = readStamps(saved.stamps);
    const drop = (what, then) => result.dropped.push(`The stored ${what} could not be read; ${then}.`);

    for (const name of WAGERS) {
        const from = saved.wagers?.[name];
        const title = TITLES[name];
        if (from === undefined) continue;
        if (!isObject(from)) {
            drop(title, 'it starts afresh');
            continue;
        }
        const into = state.wagers[name];
        const units = engine.unitCaptions(WAGER_NAMES[name]);
        if (from.unit !== undefined) {
            if (Number.isInteger(from.unit) && from.unit >= 1 && from.unit <= units.length) into.unit = from.unit;
            else drop(`${title} unit`, `it starts at ${units[into.unit - 1]}`);
        }
        if (Array.isArray(from.payoffs)) {
            for (const leg of [0, 1]) {
                const payoff = from.payoffs[leg];
                if (kept(payoff, engine.acceptPayoff)) into.payoffs[leg] = payoff;
                else if (payoff !== undefined) drop(`${title} leg ${leg + 1} payoff`, 'it starts at 2.10');
            }
        } else if (from.payoffs !== undefined) {
            drop(`${title} payoffs`, 'they start at 2.10');
        }
        if (Array.isArray(from.willPays)) {
            const refused = [];
            for (let r = 1; r <= RUNNERS; ++r) {
                const willPay = from.willPays[r];
                if (willPay === undefined || willPay === 0) continue;
                if (typeof willPay === 'number' && engine.holdsWillPay(WAGER_NAMES[name], willPay)) {
                    into.willPays[r] = willPay;
                }
                else refused.push(r);
            }
            if (refused.length === 1) drop(`${title} will pay of ${runners(refused)}`, 'it starts empty');
            else if (refused.length) drop(`${title} will pays of ${runners(refused)}`, 'they start empty');
        } else if (from.willPays !== undefined) {
            drop(`${title} will pays`, 'they start empty');
        }
        if (from.target !== undefined) {
            if (kept(from.target, engine.acceptTarget)) into.target = from.target;
            else drop(`${title} target`, 'it starts at 1.00');
        }
        if (typeof from.adjust === 'boolean') into.adjust = from.adjust;
        else if (from.adjust !== undefined) drop(`${title} "Adjust percent total" box`, 'it starts unticked');
    }
    if (WAGERS.includes(saved.tab)) state.tab = saved.tab;
    else if (saved.tab !== undefined) drop('tab', 'the page starts on the Daily Double');
    for (const box of ['betLines', 'parlay', 'compared']) {
        if (typeof saved[box] === 'boolean') state[box] = saved[box];
        else if (saved[box] !== undefined) drop(`"${BOX_NAMES[box]}" box`, 'it starts unticked');
    }
    if (Array.isArray(saved.board)) {
        const refused = [];
        for (let r = 1; r <= RUNNERS; ++r) {
            const odds = saved.board[r];
            if (odds === undefined || odds === null) continue;
            const read = typeof odds === 'string' ? engine.readBoardOdds(odds) : {ok: false};
            if (read.ok && read.caption === odds) state.board[r] = odds;
            else refused.push(r);
        }
        if (refused.length) drop(`board odds of ${runners(refused)}`, 'they start empty');
    } else if (saved.board !== undefined) {
        drop('board', 'it starts empty');
    }
    if (Array.isArray(saved.board15to24)) {
        const refused = [];
        saved.board15to24.forEach((odds, i) => {
            const r = RUNNERS + 1 + i;
            if (odds === null || r > BOARD_RUNNERS) return;
            const read = typeof odds === 'string' ? engine.readBoardOdds(odds) : {ok: false};
            if (read.ok && read.caption === odds) state.board[r] = odds;
            else refused.push(r);
        });
        if (refused.length) drop(`board odds of ${runners(refused)}`, 'they start empty');
    } else if (saved.board15to24 !== undefined) {
        drop('board odds of runners 15 to 24', 'they start empty');
    }
    readStoredRace(engine, engine.wagerTable(), saved.race, state.race, drop, (note) => result.dropped.push(note), result.stamps);
    if (saved.raceShown === true) state.tab = 'race';
    return result;
}

const BOX_NAMES = {betLines: 'Odds as bet lines', parlay: 'Straight-parlay odds', compared: 'Compare with the win board'};

// The state read from the device, with a note of what could not be read. A stored text that is
// not a state of the page is kept aside, never overwritten, and the page starts afresh.
export function loadState(engine, storage) {
    let text = null;
    try {
        text = storage.getItem(STORE);
    } catch {
        // No storage on this device, or none allowed.
    }
    const read = readStored(engine, text);
    if (read.unreadable) {
        try {
            storage.setItem(ASIDE, text);
            read.dropped = ['The stored entries could not be read; the page started afresh and keeps them aside.'];
        } catch {
            read.dropped = ['The stored entries could not be read; the page started afresh.'];
        }
    }
    return read;
}

// The page's state saved with the stored fields it does not know, so that a newer release's
// entries outlive an older page.
export function saveState(storage, state, stored = {}, stamps = null) {
    const saved = {...stored, ...state, version: Math.max(VERSION, stored.version ?? 0)};
    if (stamps) saved.stamps = stamps.toJSON();
    // The board as every release reads it, runners 1 to 14; the race's runners past them beside.
    saved.board = state.board.slice(0, RUNNERS + 1);
    saved.board15to24 = state.board.slice(RUNNERS + 1);
    saved.race = {...(isObject(stored.race) ? stored.race : {}), ...state.race};
    // A release before the Race tab reads a tab it knows: the wager's tab last stored, the Race
    // tab beside it.
    delete saved.raceShown;
    if (state.tab === 'race') {
        saved.tab = WAGERS.includes(stored.tab) ? stored.tab : 'double';
        saved.raceShown = true;
    }
    saved.wagers = {...(isObject(stored.wagers) ? stored.wagers : {})};
    for (const name of WAGERS) {
        const other = stored.wagers?.[name];
        saved.wagers[name] = {...(isObject(other) ? other : {}), ...state.wagers[name]};
    }
    try {
        storage.setItem(STORE, JSON.stringify(saved));
    } catch {
        // Full or forbidden: the page works on without keeping its entries.
    }
}

// What an undo puts back of one wager: its will pays and unit, and the board (of the Race tab:
// raceSnapshot).
export function snapshot(state, wager) {
    return {
        willPays: [...state.wagers[wager].willPays],
        unit: state.wagers[wager].unit,
        board: [...state.board],
    };
}

// An undo or redo puts back only what its step changed, and of that only the entries that still
// hold what the step left: one another open page changed since is kept. Gives what was kept,
// as the note names it ("runners 2 and 3", "runner 5's board odds", "the unit"), or none.
export function restore(state, wager, saved, changed, table) {
    if (wager === 'race') return restoreRace(state, saved, changed, table);
    const into = state.wagers[wager];
    const kept = {willPays: [], board: [], unit: false};
    const put = (holder, key, value, left, onKept) => {
        if (value === left) return;
        if (holder[key] === left) holder[key] = value;
        else if (holder[key] !== value) onKept();
    };
    put(into, 'unit', saved.unit, changed.unit, () => { kept.unit = true; });
    saved.willPays.forEach((v, r) => put(into.willPays, r, v, changed.willPays[r], () => kept.willPays.push(r)));
    saved.board.forEach((v, r) => put(state.board, r, v, changed.board[r], () => kept.board.push(r)));
    const named = [];
    if (kept.willPays.length) named.push(runners(kept.willPays));
    if (kept.board.length === 1) named.push(`runner ${kept.board[0]}'s board odds`);
    else if (kept.board.length) named.push(`the board odds of ${runners(kept.board)}`);
    if (kept.unit) named.push('the unit');
    if (!named.length) return null;
    const many = kept.board.length > 0 || kept.willPays.length + Number(kept.unit) > 1;  // "board odds were"
    const list = named.length === 1 ? named[0] : `${named.slice(0, -1).join(', ')} and ${named.at(-1)}`;
    return `${list} ${many ? 'were' : 'was'} changed in another page, kept`;
}

// Every entry of the state by its path ("double.willPays.3", "board.5", "race.pick-4.unit"), the
// tab apart, which is each page's own: what two open pages merge by.
function entries(state) {
    const all = raceEntries(state);
    for (const name of WAGERS) {
        const wager = state.wagers[name];
        for (const key of ['unit', 'target', 'adjust']) all.set(`${name}.${key}`, wager[key]);
        wager.payoffs.forEach((v, leg) => all.set(`${name}.payoffs.${leg}`, v));
        wager.willPays.forEach((v, r) => all.set(`${name}.willPays.${r}`, v));
    }
    for (const box of ['betLines', 'parlay', 'compared']) all.set(box, state[box]);
    return all;
}

// Each entry's last change, stamped [time, page]: two open pages merge entry by entry by these
// stamps, the later change kept, so that both end with the same entries whichever order the
// browser delivers or overwrites their saves in. The browser keeps only the last save of the
// one stored text and names as its old value the save before, which need not be what the other
// page changed from: a diff against it would take back this page's own change.
export class Stamps {
    constructor(page) {
        this.page = page;
        this.of = new Map();  // path -> [time, page]
        this.clock = 0;  // the latest time stamped or seen, so that a stamp follows what it saw
        this.last = new Map();  // the entries as last stamped or merged
    }
    // The stamps a stored state holds, and its entries as read.
    load(stamps, state) {
        for (const [path, stamp] of stamps) this.see(path, stamp);
        this.last = entries(state);
    }
    see(path, stamp) {
        this.of.set(path, stamp);
        this.clock = Math.max(this.clock, stamp[0]);
    }
    // Every entry changed here since the last call, stamped now.
    mark(state) {
        const now = entries(state);
        for (const path of new Set([...this.last.keys(), ...now.keys()])) {
            if (this.last.get(path) === now.get(path)) continue;
            this.clock = Math.max(Date.now(), this.clock + 1);
            this.of.set(path, [this.clock, this.page]);
        }
        this.last = now;
    }
    toJSON() {
        return Object.fromEntries(this.of);
    }
}
const ZERO = [0, ''];
export function later(a, b) {
    return a[0] !== b[0] ? a[0] > b[0] : a[1] > b[1];
}
const MOST_STAMPS = 4096;  // far more than the entries of every pool the wager table has

// The stamps of a stored state, those of the form [time, page] only.
function readStamps(saved) {
    const stamps = new Map();
    if (!isObject(saved)) return stamps;
    for (const [path, stamp] of Object.entries(saved).slice(0, MOST_STAMPS)) {
        if (Array.isArray(stamp) && stamp.length === 2 && Number.isFinite(stamp[0]) && typeof stamp[1] === 'string') {
            stamps.set(path, stamp);
        }
    }
    return stamps;
}

// Another page's saved state `now`, with its stamps, brought into this page's state entry by
// entry: an entry stamped later there is taken, one stamped later here stands. An entry whose
// stamps agree but whose value differs was changed by a release that stamps nothing, and is
// taken where it changed from `was`, the stored state before. Gives the paths of the entries it
// changed here, and as `raised` the note of a field raised to hold a will pay past it: the merged
// entries of a smaller field in one page and a will pay past it in the other, at once, would be a
// race the page cannot work out, so the field grows to hold it (holdWillPays), a change of this
// page stamped at its next save, that both pages make alike from the same entries.
export function merge(state, stamps, now, nowStamps, was) {
    const field = state.race.field;
    const before = entries(was);
    const after = entries(now);
    const mine = entries(state);
    const changed = [];
    // A pool the other page removed is entries gone: a path of either state is compared.
    for (const path of new Set([...mine.keys(), ...after.keys(), ...nowStamps.keys()])) {
        const value = after.get(path);
        const theirs = nowStamps.get(path) ?? ZERO;
        const ours = stamps.of.get(path) ?? ZERO;
        if (later(theirs, ours)) stamps.see(path, theirs);
        else if (later(ours, theirs) || before.get(path) === value) continue;
        if (mine.get(path) === value) continue;
        const keys = path.split('.');
        const inRace = keys[0] === 'race' || keys[0] === 'board';
        if (value === undefined && !inRace) continue;  // every release holds these
        changed.push(path);
        if (value === undefined) mine.delete(path);
        else mine.set(path, value);
        if (inRace) continue;
        let into = WAGERS.includes(keys[0]) ? state.wagers[keys.shift()] : state;
        while (keys.length > 1) into = into[keys.shift()];
        into[keys[0]] = value;
    }
    // A runner scratched in one page and priced in the other settles by the stamps seen, the
    // overruled entries stamped as the change that stands (settleScratches), alike in both.
    const {from, past, clashes} = putRaceEntries(state, mine, stamps.of);
    for (const {runner, wagers} of clashes) {
        for (const path of [`race.scratched.${runner}`, ...wagers.map((wager) => `race.${wager}.willPays.${runner}`)]) {
            if (!changed.includes(path)) changed.push(path);
        }
    }
    stamps.last = entries(state);
    // A field the other page already raised over this page's smaller one (its merge, or its will
    // pay read with its save) is told here too: this page's bettor chose the smaller.
    const held = [];
    for (let r = field + 1; r <= state.race.field; ++r) if (state.race.pools.some((pool) => pool.willPays[r] !== 0)) held.push(r);
    let raised = null;
    if (past.length) stamps.last.set('race.field', from);  // the raise is this page's change, stamped as one
    if (past.length || held.length) {
        if (!changed.includes('race.field')) changed.push('race.field');
        const [smaller, runners] = past.length ? [from, past] : [field, held];
        raised = `Race of ${state.race.field} runners: a field of ${smaller} and ${willPaysOf(runners)} came from two pages at ` +
                 `once; the field is raised to hold ${runners.length === 1 ? 'it' : 'them'}.`;
    }
    return Object.assign(changed, {raised, clashes});
}

function same(a, b) {
    if (a.entries) return [...a.entries].every(([path, v]) => b.entries.get(path) === v) && a.entries.size === b.entries.size;
    return a.unit === b.unit && a.willPays.every((v, i) => v === b.willPays[i]) &&
           a.board.every((v, i) => v === b.board[i]);
}

// Every change of a wager's will pays or unit, or of the board, in order; an undo puts back
// the state before its step on its own wager, a redo the state after. A new step ends the redo.
export class History {
    constructor(limit = 500) {
        this.steps = [];
        this.at = 0;
        this.limit = limit;
    }
    record(wager, before, after, what) {
        if (same(before, after)) return;
        this.steps.length = this.at;
        this.steps.push({wager, before, after, what});
        if (this.steps.length > this.limit) this.steps.shift();
        this.at = this.steps.length;
    }
    canUndo() {
        return this.at > 0;
    }
    canRedo() {
        return this.at < this.steps.length;
    }
    undo() {
        if (!this.canUndo()) return null;
        const step = this.steps[--this.at];
        return {wager: step.wager, saved: step.before, changed: step.after, what: step.what};
    }
    redo() {
        if (!this.canRedo()) return null;
        const step = this.steps[this.at++];
        return {wager: step.wager, saved: step.after, changed: step.before, what: step.what};
    }
}
