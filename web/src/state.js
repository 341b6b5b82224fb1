// The page's inputs, as the window holds its controls: both wagers' units, payoffs, will pays
// and targets, the shared options and the one board. Every value in it has passed the engine's
// rules; the figures are the engine's, worked out from it. It is kept on the device, and its
// changes of will pays, units and board are steps of an undo history.

export const RUNNERS = 14;
export const WAGERS = ['double', 'pick3'];
// The engine's names of the wagers, those of the figures' JSON.
export const WAGER_NAMES = {double: 'daily double', pick3: 'pick-3'};
export const STORE = 'tallyrun.page.v1';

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
        board: new Array(RUNNERS + 1).fill(null),
    };
}

// A state read back from the device: only what has the shape the page writes, every value
// through the engine's rules again; anything else starts afresh.
export function restoreState(engine, stored) {
    const state = freshState();
    let saved;
    try {
        saved = JSON.parse(stored);
    } catch {
        return state;
    }
    if (saved === null || typeof saved !== 'object') return state;
    for (const name of WAGERS) {
        const from = saved.wagers?.[name];
        if (from === null || typeof from !== 'object') continue;
        const into = state.wagers[name];
        const units = engine.unitCaptions(WAGER_NAMES[name]).length;
        if (Number.isInteger(from.unit) && from.unit >= 1 && from.unit <= units) into.unit = from.unit;
        for (const leg of [0, 1]) {
            const payoff = engine.acceptPayoff(String(from.payoffs?.[leg]));
            if (payoff.ok) into.payoffs[leg] = payoff.value;
        }
        for (let r = 1; r <= RUNNERS; ++r) {
            const willPay = from.willPays?.[r];
            if (typeof willPay === 'number' && engine.holdsWillPay(WAGER_NAMES[name], willPay)) {
                into.willPays[r] = willPay;
            }
        }
        const target = engine.acceptTarget(String(from.target));
        if (target.ok) into.target = target.value;
        into.adjust = from.adjust === true;
    }
    if (WAGERS.includes(saved.tab)) state.tab = saved.tab;
    for (const box of ['betLines', 'parlay', 'compared']) state[box] = saved[box] === true;
    for (let r = 1; r <= RUNNERS; ++r) {
        const odds = saved.board?.[r];
        if (typeof odds !== 'string') continue;
        const read = engine.readBoardOdds(odds);
        if (read.ok) state.board[r] = read.caption;
    }
    return state;
}

export function loadState(engine, storage) {
    try {
        return restoreState(engine, storage.getItem(STORE));
    } catch {
        return freshState();  // no storage on this device, or none allowed
    }
}

export function saveState(storage, state) {
    try {
        storage.setItem(STORE, JSON.stringify(state));
    } catch {
        // Full or forbidden: the page works on without keeping its entries.
    }
}

// What an undo puts back of one wager: its will pays and unit, and the board.
export function snapshot(state, wager) {
    return {
        willPays: [...state.wagers[wager].willPays],
        unit: state.wagers[wager].unit,
        board: [...state.board],
    };
}

// An undo or redo puts back only what its step changed, so that what another open page changed
// since is kept.
export function restore(state, wager, saved, changed) {
    const into = state.wagers[wager];
    if (saved.unit !== changed.unit) into.unit = saved.unit;
    saved.willPays.forEach((v, r) => { if (v !== changed.willPays[r]) into.willPays[r] = v; });
    saved.board.forEach((v, r) => { if (v !== changed.board[r]) state.board[r] = v; });
}

// Every entry of the state by its path ("double.willPays.3", "board.5"), the tab apart, which
// is each page's own: what two open pages merge by.
function entries(state) {
    const all = new Map();
    for (const name of WAGERS) {
        const wager = state.wagers[name];
        for (const key of ['unit', 'target', 'adjust']) all.set(`${name}.${key}`, wager[key]);
        wager.payoffs.forEach((v, leg) => all.set(`${name}.payoffs.${leg}`, v));
        wager.willPays.forEach((v, r) => all.set(`${name}.willPays.${r}`, v));
    }
    for (const box of ['betLines', 'parlay', 'compared']) all.set(box, state[box]);
    state.board.forEach((v, r) => all.set(`board.${r}`, v));
    return all;
}

// What another page changed (from the state `was` to `now`), brought into this page's state,
// entry by entry, so that this page's own entries stand where the other left them alone. True
// where anything changed.
export function merge(state, was, now) {
    const before = entries(was);
    let changed = false;
    for (const [path, value] of entries(now)) {
        if (before.get(path) === value) continue;
        const keys = path.split('.');
        let into = WAGERS.includes(keys[0]) ? state.wagers[keys.shift()] : state;
        while (keys.length > 1) into = into[keys.shift()];
        if (into[keys[0]] !== value) changed = true;
        into[keys[0]] = value;
    }
    return changed;
}

function same(a, b) {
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
    record(wager, before, after) {
        if (same(before, after)) return;
        this.steps.length = this.at;
        this.steps.push({wager, before, after});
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
        return {wager: step.wager, saved: step.before, changed: step.after};
    }
    redo() {
        if (!this.canRedo()) return null;
        const step = this.steps[this.at++];
        return {wager: step.wager, saved: step.after, changed: step.before};
    }
}
