// The Race tab's state: the field, the earlier winners' $2 payoffs, the pools that end in the
// race, each a wager of the engine's table at one of its units with its will pays, and the
// runners scratched; money in whole cents, as the engine's race holds it. The board is the page's one board, shared with the
// wagers' tabs. Read back from the device value by value through the engine's rules, and undone,
// redone and merged across open pages entry by entry, as the wagers' tabs are.
import {later, runners} from './state.js';

// The board and the race run to the tote's 24 betting interests (the engine's mostRunners).
export const BOARD_RUNNERS = 24;
// The payoffs of the five earlier races a Pick-6 needs, oldest first: a pool takes the last of
// them its legs need, and the tab shows as many as its longest pool takes.
export const EARLIER_RACES = 5;
// A payoff box not filled: no pool is worked out from a payoff made up.
export const NOT_ENTERED = 0;
// What stands in for a payoff not entered while the engine works the race: only the odds of the
// pools that take it depend on it, and those are shown as none.
const STAND_IN = 210;

// An earlier race as its payoff box and the notes name it: "the last race", "3 races back".
export function racesBack(back) {
    return back === 1 ? 'the last race' : `${back} races back`;
}

export function freshRace() {
    return {
        field: 14,
        // The Double's box starts as on its own tab; a box a longer pool adds starts empty.
        payoffs: [...new Array(EARLIER_RACES - 1).fill(NOT_ENTERED), 210],
        pools: [racePool('daily double', 200)],  // "$2 Double"
        // By runner, as a screen's "SCR" gives them: a scratched runner has no will pay in any
        // pool, and one given a will pay runs. Kept past the field, as the board is, for a larger.
        scratched: new Array(BOARD_RUNNERS + 1).fill(false),
    };
}

export function racePool(wager, unit) {
    // `whole`: every runner's will pay read; a pool pasted with a row left out counts in no
    // consensus until it is pasted again or cleared.
    return {wager, unit, willPays: new Array(BOARD_RUNNERS + 1).fill(0), whole: true};
}

// The earlier races the race's pools need: the longest pool's legs but its last.
export function earlierRaces(race, table) {
    return Math.max(1, ...race.pools.map((pool) => table.find((row) => row.wager === pool.wager).legs - 1));
}

// The payoffs older than the race's pools need made not entered, as the boxes that go.
export function fitPayoffs(race, table) {
    race.payoffs.fill(NOT_ENTERED, 0, EARLIER_RACES - earlierRaces(race, table));
}

// The pools whose earlier winners' payoffs are not all entered, by index, each with the payoffs
// it takes that are.
export function poolsWithoutPayoffs(race, table) {
    const without = [];
    race.pools.forEach((pool, p) => {
        const takes = race.payoffs.slice(EARLIER_RACES - (table.find((row) => row.wager === pool.wager).legs - 1));
        const entered = takes.filter((cents) => cents !== NOT_ENTERED);
        if (entered.length !== takes.length) without.push({p, wager: pool.wager, unit: pool.unit, entered});
    });
    return without;
}

// The race as the engine's raceFigures takes it; the board of the runners in the field. A
// payoff not entered stands in at the least: see poolsWithoutPayoffs.
export function raceInputs(state, table) {
    const race = state.race;
    return {
        field: race.field,
        payoffs: race.payoffs.slice(EARLIER_RACES - earlierRaces(race, table)).map((cents) => (cents === NOT_ENTERED ? STAND_IN : cents)),
        pools: race.pools,
        board: state.board.map((odds, r) => (r <= race.field ? odds : null)),
        scratched: race.scratched.map((scratched, r) => r <= race.field && scratched),
        reading: 'projected',
        target: null,
        betLines: false,
    };
}

// An amount the engine's rules give back unchanged, as they would the same amount typed.
function heldAmount(engine, kind, cents) {
    if (!Number.isInteger(cents)) return false;
    const accepted = engine.acceptRaceAmount(kind, String(cents / 100));
    return accepted.ok && accepted.value === cents;
}

// The stored race read back into `into` (a fresh race), each value through the engine's rules;
// what cannot be read is named through drop(what, then), the field raised and a runner stored
// both scratched and priced settled (by `stamps`, the stored state's) through tell(note).
export function readStoredRace(engine, table, saved, into, drop, tell, stamps = new Map()) {
    if (saved === undefined) return;
    if (saved === null || typeof saved !== 'object' || Array.isArray(saved)) {
        drop('race', 'the Race tab starts afresh');
        return;
    }
    if (saved.field !== undefined) {
        if (Number.isInteger(saved.field) && saved.field >= 1 && saved.field <= engine.mostRunners) into.field = saved.field;
        else drop('race field', `it starts at ${into.field} runners`);
    }
    if (Array.isArray(saved.payoffs) && saved.payoffs.length === EARLIER_RACES) {
        // A stored payoff stays as it was stored; a box stored empty stays empty.
        saved.payoffs.forEach((cents, i) => {
            if (cents === NOT_ENTERED || heldAmount(engine, 'payoff', cents)) into.payoffs[i] = cents;
            else drop(`payoff of ${racesBack(EARLIER_RACES - i)}`, into.payoffs[i] === NOT_ENTERED ? 'it starts empty' : 'it starts at 2.10');
        });
    } else if (saved.payoffs !== undefined) {
        drop('race payoffs', 'the last race\'s starts at 2.10, the others empty');
    }
    readStoredPools(engine, table, saved.pools, into, drop);
    readStoredScratches(saved.scratched, into, drop);
    for (const clash of settleScratches(into, stamps)) {
        const runs = clash.kept === 'scratch' ? '' : ' and the runner runs';
        tell(`The stored race holds runner ${clash.runner} both scratched and with ${willPaysIn(clash, table)}; ` +
             `${clash.stamped ? 'the later of the two, ' : ''}the ${clash.kept} stands${runs}.`);
    }
    // A will pay past the stored field (two pages' saves at once, or a release that let it be) is
    // read, the field raised to hold it, as two pages' merge does (holdWillPays).
    const from = into.field;
    const past = holdWillPays(into);
    if (past.length) tell(`The stored race field of ${from} is raised to ${into.field} to hold ${willPaysOf(past)}.`);
}

function readStoredPools(engine, table, saved, into, drop) {
    if (!Array.isArray(saved)) {
        if (saved !== undefined) drop('race pools', 'the race starts with a $2 Double');
        return;
    }
    const pools = [];
    for (const pool of saved) {
        const row = table.find((r) => r.wager === pool?.wager);
        if (!row || pools.some((p) => p.wager === row.wager) || !row.units.includes(pool.unit)) {
            drop('race pool', 'it is left out');
            continue;
        }
        const read = racePool(row.wager, pool.unit);
        if (pool.whole === false) read.whole = false;
        const refused = [];
        if (Array.isArray(pool.willPays)) {
            pool.willPays.forEach((cents, r) => {
                if (r === 0 || cents === 0) return;
                if (r <= BOARD_RUNNERS && heldAmount(engine, 'will pay', cents)) read.willPays[r] = cents;
                else refused.push(r);
            });
        } else if (pool.willPays !== undefined) {
            drop(`${row.title} will pays`, 'they start empty');
        }
        if (refused.length) {
            drop(`${row.title} ${refused.length === 1 ? 'will pay' : 'will pays'} of ${runners(refused)}`,
                 refused.length === 1 ? 'it starts empty' : 'they start empty');
        }
        pools.push(read);
    }
    if (pools.length) into.pools = pools;
}

// The stored scratches, by runner as the state holds them: true or false each, to the most
// runners. A runner the race's pools also price is settled after (settleScratches).
function readStoredScratches(saved, into, drop) {
    if (saved === undefined) return;
    if (!Array.isArray(saved)) {
        drop('race scratches', 'no runner starts scratched');
        return;
    }
    const refused = [];
    saved.slice(1, BOARD_RUNNERS + 1).forEach((scratched, i) => {
        const r = i + 1;
        if (scratched === true) into.scratched[r] = true;
        else if (scratched !== false) refused.push(r);
    });
    if (refused.length) {
        drop(`race ${refused.length === 1 ? 'scratch' : 'scratches'} of ${runners(refused)}`,
             refused.length === 1 ? 'it starts unscratched' : 'they start unscratched');
    }
}

// A runner both scratched and priced in a pool, as two pages' entries merged may hold it (one
// scratched it by a pasted screen while the other typed its will pay, neither having heard the
// other) or a stored state (a release before scratches keeps them as stored and may since have
// priced the runner): the later of the two changes by their `stamps` (path -> [time, page])
// stands. The entries it overrules take the stamp of the change that stands, so that every page
// holding the same entries settles alike and a change later than both still stands; with no
// stamps, or stamps alike, the will pay stands, as one typed runs the runner. Gives each runner
// settled, with the pools that priced it and what stands.
export function settleScratches(race, stamps = new Map()) {
    const clashes = [];
    const none = [0, ''];
    for (let r = 1; r <= BOARD_RUNNERS; ++r) {
        const pricing = race.pools.filter((pool) => pool.willPays[r] !== 0);
        if (!race.scratched[r] || !pricing.length) continue;
        const scratchPath = SCRATCH_PATHS[r];
        const scratch = stamps.get(scratchPath) ?? none;
        const priced = pricing.map((pool) => stamps.get(willPayPaths(pool.wager)[r]) ?? none)
            .reduce((a, b) => (later(b, a) ? b : a));
        const kept = later(scratch, priced) ? 'scratch' : 'will pay';
        if (kept === 'scratch') {
            for (const pool of pricing) {
                pool.willPays[r] = 0;
                stamps.set(willPayPaths(pool.wager)[r], scratch);
            }
        } else {
            race.scratched[r] = false;
            if (priced !== none) stamps.set(scratchPath, priced);
        }
        clashes.push({runner: r, wagers: pricing.map((pool) => pool.wager), kept, stamped: later(scratch, priced) || later(priced, scratch)});
    }
    return clashes;
}

// The will pays of a runner settled, as a note names them: "a Daily Double will pay", "Daily
// Double and Pick-3 will pays".
export function willPaysIn(clash, table) {
    const titles = clash.wagers.map((wager) => table.find((row) => row.wager === wager).title);
    if (titles.length === 1) return `a ${titles[0]} will pay`;
    return `${titles.slice(0, -1).join(', ')} and ${titles.at(-1)} will pays`;
}

// The runners past the field with a will pay in a pool, the field raised to the last of them;
// none where every will pay is in the field. The race must stay one the engine works out, and a
// single page refuses a smaller field over will pays, so where two pages' entries merged (a
// smaller field in one, a will pay past it in the other at once), a stored state, or an undo
// beside another page's will pay, leave one past the field, the field grows to hold it: a
// function of the entries, so every page holding them agrees, and no will pay is lost. Board odds
// and scratches past the field are kept as they are, for a larger field, and need no raise.
export function holdWillPays(race) {
    const past = [];
    for (let r = race.field + 1; r <= BOARD_RUNNERS; ++r) {
        if (race.pools.some((pool) => pool.willPays[r] !== 0)) past.push(r);
    }
    if (past.length) race.field = past.at(-1);
    return past;
}

// Those runners' will pays as a note names them: "runner 12's will pay", "the will pays of runners
// 12 and 13".
export function willPaysOf(past) {
    return past.length === 1 ? `runner ${past[0]}'s will pay` : `the will pays of ${runners(past)}`;
}

// The race as entries by path ("race.field", "race.payoffs.4", "race.pools", "race.pick-4.unit",
// "race.pick-4.willPays.7", "race.scratched.3"), with the board's ("board.7"): what an undo
// restores and two open pages merge by.
export function raceEntries(state) {
    const race = state.race;
    const all = new Map([['race.field', race.field], ['race.pools', race.pools.map((p) => p.wager).join(',')]]);
    race.payoffs.forEach((cents, i) => all.set(`race.payoffs.${i}`, cents));
    for (const pool of race.pools) {
        const paths = willPayPaths(pool.wager);
        all.set(paths.unit, pool.unit);
        all.set(paths.whole, pool.whole);
        pool.willPays.forEach((cents, r) => { if (r > 0) all.set(paths[r] ?? `race.${pool.wager}.willPays.${r}`, cents); });
    }
    race.scratched.forEach((scratched, r) => { if (r > 0) all.set(SCRATCH_PATHS[r] ?? `race.scratched.${r}`, scratched); });
    state.board.forEach((odds, r) => { if (r > 0) all.set(BOARD_PATHS[r] ?? `board.${r}`, odds); });
    return all;
}

// The paths of a pool's entries and the board's, made once: a step records each twice.
const poolPaths = new Map();
function willPayPaths(wager) {
    let paths = poolPaths.get(wager);
    if (!paths) {
        paths = Object.assign(Array.from({length: BOARD_RUNNERS + 1}, (_, r) => `race.${wager}.willPays.${r}`),
                              {unit: `race.${wager}.unit`, whole: `race.${wager}.whole`});
        poolPaths.set(wager, paths);
    }
    return paths;
}
const BOARD_PATHS = Array.from({length: BOARD_RUNNERS + 1}, (_, r) => `board.${r}`);
const SCRATCH_PATHS = Array.from({length: BOARD_RUNNERS + 1}, (_, r) => `race.scratched.${r}`);

// The race and board those entries hold, put into the state. Entries of two pages, one that
// scratched a runner and one that priced it, are settled by their `stamps` (settleScratches); a
// will pay past the field raises the field (holdWillPays). Gives the field they held, the
// runners it was raised for, and the runners settled.
export function putRaceEntries(state, all, stamps = new Map()) {
    const race = {field: all.get('race.field'), payoffs: [], pools: [], scratched: [false]};
    for (let i = 0; i < EARLIER_RACES; ++i) race.payoffs.push(all.get(`race.payoffs.${i}`));
    for (const wager of all.get('race.pools').split(',').filter((w) => w !== '')) {
        const pool = racePool(wager, all.get(`race.${wager}.unit`));
        pool.whole = all.get(`race.${wager}.whole`) !== false;
        for (let r = 1; r <= BOARD_RUNNERS; ++r) pool.willPays[r] = all.get(`race.${wager}.willPays.${r}`) ?? 0;
        race.pools.push(pool);
    }
    for (let r = 1; r <= BOARD_RUNNERS; ++r) race.scratched[r] = all.get(`race.scratched.${r}`) === true;
    const clashes = settleScratches(race, stamps);
    const from = race.field;
    const past = holdWillPays(race);
    state.race = race;
    for (let r = 1; r <= BOARD_RUNNERS; ++r) state.board[r] = all.get(`board.${r}`) ?? null;
    return {from, past, clashes};
}

// What an undo puts back of the Race tab: its every entry and the board's.
export function raceSnapshot(state) {
    return {entries: raceEntries(state)};
}

// An undo or redo of a Race step: the entries it changed put back where they still hold what
// the step left; one another open page changed since is kept, and named ("runner 4's Pick-4
// will pay", "the field"), or none.
export function restoreRace(state, saved, changed, table) {
    const now = raceEntries(state);
    const was = new Map(now);
    const kept = [];
    for (const path of new Set([...saved.entries.keys(), ...changed.entries.keys()])) {
        const value = held(saved.entries, path);
        const left = held(changed.entries, path);
        if (value === left) continue;
        const current = held(now, path);
        if (current === left) {
            if (value === undefined) now.delete(path);
            else now.set(path, value);
        } else if (current !== value) {
            kept.push(path);
        }
    }
    // A pool holding an entry kept stays, at its unit, though the step brought it.
    const pools = now.get('race.pools').split(',').filter((w) => w !== '');
    for (const path of kept) {
        const wager = path.split('.')[1];
        if (path.startsWith('race.') && was.has(`race.${wager}.unit`) && !pools.includes(wager)) {
            pools.push(wager);
            now.set(`race.${wager}.unit`, was.get(`race.${wager}.unit`));
        }
    }
    now.set('race.pools', pools.join(','));
    const {from, past} = putRaceEntries(state, now);
    const raised = past.length ? `the field is raised from ${from} to ${state.race.field} to hold ${willPaysOf(past)}` : '';
    if (!kept.length) return raised || null;
    const names = kept.map((path) => {
        const keys = path.split('.');
        if (keys[0] === 'board') return `runner ${keys[1]}'s board odds`;
        if (keys[2] === 'willPays') return `runner ${keys[3]}'s ${table.find((row) => row.wager === keys[1]).title} will pay`;
        if (keys[1] === 'scratched') return `runner ${keys[2]}'s scratch`;
        if (keys[1] === 'payoffs') return 'a payoff';
        if (keys[1] === 'field') return 'the field';
        return 'the pools';
    }).filter((name, i, all) => all.indexOf(name) === i);
    const list = names.length === 1 ? names[0] : `${names.slice(0, -1).join(', ')} and ${names.at(-1)}`;
    const note = `${list} ${kept.length > 1 || names[0].endsWith('odds') ? 'were' : 'was'} changed in another page, kept`;
    return raised ? `${note}; ${raised}` : note;
}

// An entry as a step compares it: one of a pool not in the race is the pool's empty entry (no
// will pay, read whole), so that a pool an undo took away and another page's entry brought back,
// its will pays 0, is the same as the pool the step never had.
function held(entries, path) {
    const value = entries.get(path);
    if (value !== undefined || !path.startsWith('race.')) return value;
    const key = path.split('.')[2];
    if (key === 'willPays') return 0;
    return key === 'whole' ? true : undefined;
}
