// The page's wiring: what each control's change means for the state, through the engine's
// rules, and the figures the engine works out from the state after every change.
import {loadEngine} from './engine.js';
import {earlierRaces, fitPayoffs, poolsWithoutPayoffs, raceInputs, racePool, raceSnapshot, racesBack, willPaysIn} from './race.js';
import {RaceView} from './raceview.js';
import {History, RUNNERS, STORE, Stamps, TABS, WAGERS, WAGER_NAMES, freshState, loadState, merge, readStored, restore,
        runners, saveState, snapshot} from './state.js';
import {View, willPayText} from './view.js';

// The form is the page's HTML and shows at once; the engine comes a moment later. Until it
// does, what is typed, ticked, tapped or pasted is kept in order, with its values as they were,
// and taken the moment it is ready.
let engine = null;
const pending = [];
function whenReady(act) {
    if (engine) act();
    else pending.push(act);
}

const storage = (() => {
    try {
        return window.localStorage;
    } catch {
        return null;  // storage forbidden: entries last as long as the page
    }
})();
let state = freshState();
let stored = {};  // as read, with the fields of other releases
// This page's stamps of the entries' changes, by which another open page's are merged.
const stamps = new Stamps(Math.random().toString(36).slice(2, 10));
// The tab a page shows is its own, kept over its reloads; a page opened afresh shows the last
// one stored.
const TAB = 'tallyrun.page.tab';
function showTab(name) {
    state.tab = name;
    try {
        sessionStorage.setItem(TAB, name);
    } catch {
        // No session storage: a reload shows the tab last stored.
    }
}
const history = new History();
const view = new View(document, RUNNERS);
const $ = (id) => document.getElementById(id);

function inputsOf() {
    const wager = state.wagers[state.tab];
    return {
        wager: WAGER_NAMES[state.tab],
        unit: wager.unit,
        payoffs: wager.payoffs,
        willPays: wager.willPays,
        reading: state.parlay ? 'straight parlay' : 'projected',
        target: wager.adjust ? wager.target : null,
        betLines: state.betLines,
        compared: state.compared,
        board: state.board,
    };
}

let figures = null;
let raceShown = null;  // the race's inputs as last shown
// The figures shown, in the command line's JSON, for a script that reads the page (its tests):
// a wager's, and the race's ({ok, figures} or {ok: false, why}), worked out when asked.
Object.defineProperty(window, 'tallyrun', {value: Object.freeze({
    figures: () => structuredClone(figures),
    race: () => (raceShown ? engine.raceFigures(raceShown) : null)})});

// The Race tab, made from the engine's wager table the first time it is shown.
let wagerTable = null;
let raceView = null;
function showRace() {
    wagerTable ??= engine.wagerTable();
    raceView ??= new RaceView(document, wagerTable, engine.mostRunners, (box, text) => view.show(box, text),
                              (box) => view.typing.delete(box));
}

// The pools shown without odds, their earlier winners' payoffs not all entered, by index, and
// the engine's reason for the first worked out alone with the payoffs entered ("the Pick-4 needs
// the payoffs of 3 earlier races, and 2 are given"); no reason where none is without.
function withoutOdds() {
    const without = poolsWithoutPayoffs(state.race, wagerTable);
    if (!without.length) return {pools: new Set(), why: ''};
    const {wager, unit, entered} = without[0];
    const alone = engine.raceFigures({
        field: state.race.field, payoffs: entered, pools: [racePool(wager, unit)],
        board: new Array(state.board.length).fill(null), reading: 'projected', target: null, betLines: false,
    });
    return {pools: new Set(without.map((pool) => pool.p)), why: alone.ok ? '' : alone.why};
}

// After every change: the engine's figures of the tab shown, shown, kept, and the time it took
// marked.
function update(committed = null) {
    view.committed = committed;
    view.tabs(state.tab, TABS);
    if (state.tab === 'race') {
        showRace();
        const inputs = raceInputs(state, wagerTable);
        raceShown = {...inputs, pools: structuredClone(inputs.pools)};
        raceView.render(state, engine.raceShown(inputs), engine, earlierRaces(state.race, wagerTable), withoutOdds());
    } else {
        figures = engine.figures(inputsOf());
        view.render(state, figures, engine, committed);
    }
    view.undoRedo(history.canUndo(), history.canRedo());
    keepSoon();
    performance.measure('tallyrun-response', 'tallyrun-input');
}

// The entries' stamps and their save come after the frame that shows a change is painted; they
// are never lost, being kept at once when the page is hidden or left. Another page's save is
// merged by its stamps and this page's, marked first; the merged entries are saved after.
let keeping = false;
function keepSoon() {
    if (keeping) return;
    keeping = true;
    if (document.hidden) return keepNow();  // a hidden page paints no frame
    requestAnimationFrame(() => setTimeout(keepNow));
    setTimeout(keepNow, 200);  // a page shown behind another may get its frames late
}
function keepNow() {
    if (!keeping) return;
    keeping = false;
    stamps.mark(state);
    if (storage) saveState(storage, state, stored, stamps);
}
window.addEventListener('pagehide', keepNow);
document.addEventListener('visibilitychange', () => { if (document.hidden) keepNow(); });

function input() {
    performance.mark('tallyrun-input');
}

// A change of will pays, unit or board: one step of the history.
// `what` names it in the note of its undo and redo ("Undone: Pick-3, clear").
function step(change, what) {
    const take = state.tab === 'race' ? raceSnapshot : snapshot;
    const before = take(state, state.tab);
    const earlier = state.tab === 'race' ? earlierRaces(state.race, wagerTable) : 0;
    change();
    // A payoff box that goes with its pool comes back empty, as one a new pool adds.
    if (state.tab === 'race' && earlierRaces(state.race, wagerTable) < earlier) fitPayoffs(state.race, wagerTable);
    history.record(state.tab, before, take(state, state.tab), `${title()}, ${what}`);
}

function showUnits() {
    if (state.tab === 'race') return;
    view.units(engine.unitCaptions(WAGER_NAMES[state.tab]), state.wagers[state.tab].unit);
}
$('units').addEventListener('change', (event) => {
    const option = Number(event.target.id.slice('unit'.length));
    input();
    whenReady(() => {
        step(() => { state.wagers[state.tab].unit = option; }, 'unit');
        update();
    });
});

function selectTab(name) {
    input();
    if (name !== state.tab) view.refuseNone();
    showTab(name);
    showUnits();
    update();
}

// The arrows move along the tabs, round from the last to the first.
TABS.forEach((name, i) => {
    const tab = $(`tab-${name}`);
    tab.addEventListener('click', () => whenReady(() => selectTab(name)));
    tab.addEventListener('keydown', (event) => {
        if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
        const other = TABS[(i + (event.key === 'ArrowRight' ? 1 : TABS.length - 1)) % TABS.length];
        $(`tab-${other}`).focus();
        whenReady(() => selectTab(other));
    });
});

// A typed value commits on Enter or on leaving its field (the browser's change event); a refused
// one is named with its reason, and the field shows again what the state holds.
// `commit` gives a refusal's reason, or the note of what was kept, worked out once the page
// holds it ("Runner 2: will pay $13.", where "12.70" was typed on a Double). `entry` names the
// entry the field holds ("double.willPays.2"), that the note is about.
let committed = null;  // the box whose text was just committed, not typed into since
function onCommit(field, entry, commit) {
    field.addEventListener('change', () => commitNow(field, entry, commit));
}
function commitNow(field, entry, commit) {
    input();
    const typed = field.value;
    whenReady(() => {
        const done = commit(typed);
        update(field);  // the field shows what is held, the typed text refused or taken
        // Still in the box (Enter), its text selected, as a calculator's: typing replaces it.
        if (document.activeElement === field) {
            field.select();
            committed = field;
        }
        if (done.why) {
            view.tell(done.why, entry());
            view.refuse(field, done.why);
        } else {
            view.refuse(field, null);
            view.tell(done.kept(), entry());
        }
    });
}

// Where the device's language writes decimals with a comma, its decimal keypad offers "," for
// the point: in a number field's text with no point, one comma is read as the point ("12,70" is
// 12.70). Every other rule is the window's, and a refusal quotes the text as typed.
const commaDecimal = new Intl.NumberFormat(navigator.languages?.[0] ?? navigator.language)
    .formatToParts(0.5).find((part) => part.type === 'decimal')?.value === ',';
function asTyped(accept, typed) {
    if (!commaDecimal || typed.includes('.') || typed.split(',').length !== 2) return accept(typed);
    const read = typed.replace(',', '.');
    const result = accept(read);
    if (!result.ok) result.why = result.why.replace(`"${read}"`, `"${typed}"`);
    return result;
}

const title = () => ({double: 'Daily Double', pick3: 'Pick-3', race: 'Race'})[state.tab];
const runnerOf = (r) => figures.runners[r - 1];

for (let r = 1; r <= RUNNERS; ++r) {
    onCommit($(`willPay${r}`), () => `${state.tab}.willPays.${r}`, (typed) => {
        const accepted = typed.trim() === '' ? {ok: true, value: 0}
                                             : asTyped((t) => engine.acceptWillPay(WAGER_NAMES[state.tab], t), typed);
        if (!accepted.ok) return {why: `Will pay not taken: ${accepted.why}.`};
        step(() => { state.wagers[state.tab].willPays[r] = accepted.value; }, `runner ${r}'s will pay`);
        return {kept: () => {
            const willPay = runnerOf(r).will_pay;
            const shown = willPayText(willPay, state.tab === 'pick3', engine);
            return `Runner ${r}: ${willPay === 0 ? 'no will pay' : `will pay $${shown}`}.`;
        }};
    });
    onCommit($(`board${r}`), () => `board.${r}`, boardCommit(r));
}
// Board odds typed for runner r, on any tab: the one board.
function boardCommit(r) {
    return (typed) => {
        const read = typed.trim() === '' ? {ok: true, caption: null} : engine.readBoardOdds(typed);
        if (!read.ok) return {why: `Board odds not taken: ${read.why}.`};
        step(() => { state.board[r] = read.caption; }, `runner ${r}'s board odds`);
        return {kept: () => `Runner ${r}: ${state.board[r] === null ? 'no board odds' : `board odds ${state.board[r]}`}.`};
    };
}
for (const leg of [0, 1]) {
    onCommit($(`leg${leg + 1}`), () => `${state.tab}.payoffs.${leg}`, (typed) => {
        const payoff = asTyped(engine.acceptPayoff, typed);
        if (!payoff.ok) return {why: `Payoff not taken: ${payoff.why}.`};
        state.wagers[state.tab].payoffs[leg] = payoff.value;
        return {kept: () => `Leg ${leg + 1} payoff ${engine.formatFixed2(payoff.value)}.`};
    });
}
onCommit($('target'), () => `${state.tab}.target`, (typed) => {
    const target = asTyped(engine.acceptTarget, typed);
    if (!target.ok) return {why: `Target not taken: ${target.why}.`};
    state.wagers[state.tab].target = target.value;
    return {kept: () => `Percent target ${engine.formatFixed2(target.value)}.`};
});

for (const box of ['betLines', 'parlay', 'compared']) {
    $(box).addEventListener('change', () => {
        input();
        const checked = $(box).checked;
        whenReady(() => {
            state[box] = checked;
            update();
        });
    });
}
$('adjust').addEventListener('change', () => {
    input();
    const checked = $('adjust').checked;
    whenReady(() => {
        state.wagers[state.tab].adjust = checked;
        update();
    });
});

// --- the Race tab: its boxes and selectors, made with the tab, heard as they change

const wagerTitle = (wager) => wagerTable.find((row) => row.wager === wager).title;
const poolOf = (wager) => state.race.pools.find((pool) => pool.wager === wager);

$('race').addEventListener('change', (event) => {
    const box = event.target;
    const {pool, runner, back} = box.dataset;
    if (box.id === 'raceField') changeField(box);
    else if (box.tagName === 'SELECT' && pool) changeUnit(box, pool);
    else if (box.id.startsWith('raceBoard')) commitNow(box, () => `board.${runner}`, boardCommit(Number(runner)));
    // A cell of a pool no longer held commits nothing: one another page removed, emptied, leaves
    // the table with a change from the text it held when entered.
    else if (pool && !poolOf(pool)) return;
    else if (pool) commitNow(box, () => `race.${pool}.willPays.${runner}`, willPayCommit(pool, Number(runner)));
    else if (back) commitNow(box, () => `race.payoffs.${state.race.payoffs.length - back}`, payoffCommit(Number(back)));
});
$('race').addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button?.id === 'raceAdd') addPool($('raceAddWager').value);
    else if (button?.classList.contains('remove')) removePool(button.dataset.pool);
    else if (button?.classList.contains('count-in')) countIn(button.dataset.pool);
});

// A pool out of the consensus, a row of its paste not read, counted in with its will pays as
// they stand.
function countIn(wager) {
    input();
    const pool = poolOf(wager);
    if (!pool || pool.whole) return;
    step(() => { pool.whole = true; }, `the ${wagerTitle(wager)} counted in the consensus`);
    update();
    view.tell(`The ${wagerTitle(wager)} counts in the consensus again, with its will pays as they stand.`);
    $('race-' + wager.replace(' ', '-') + '-unit').focus();
}

// "the Daily Double", "the Daily Double and the Pick-3", "the Daily Double, the Pick-3 and ...".
function poolsNamed(wagers) {
    const titles = wagers.map((wager) => `the ${wagerTitle(wager)}`);
    return titles.length === 1 ? titles[0] : `${titles.slice(0, -1).join(', ')} and ${titles.at(-1)}`;
}
// The race's pools other than `wager`, in the race's order: those that hold a scratched runner
// scratched while `wager` is written.
const otherPools = (wager) => state.race.pools.map((pool) => pool.wager).filter((other) => other !== wager);
// The race's pools, in its order: a scratch is the race's, in every one of them.
const racePools = () => state.race.pools.map((pool) => pool.wager);

// "SCR" typed: the runner scratched in the race, as a screen's scratch, or refused while another
// pool holds a will pay of it, which is the bettor's to clear first. The window's words.
function scratchCommit(wager, r) {
    const priced = racePools().filter((other) => other !== wager && poolOf(other).willPays[r] !== 0);
    if (priced.length) {
        const one = priced.length === 1;
        return {why: `Runner ${r} not scratched: it has ${one ? 'a will pay' : 'will pays'} in ${poolsNamed(priced)}; clear ${one ? 'it' : 'them'} first.`};
    }
    const scratches = state.race.scratched[r] !== true;
    step(() => {
        poolOf(wager).willPays[r] = 0;
        state.race.scratched[r] = true;
    }, `runner ${r} scratched`);
    const pools = racePools();
    return {kept: () => (scratches ? `Runner ${r} is scratched in ${poolsNamed(pools)}.`
                                   : `Runner ${r}, ${wagerTitle(wager)}: scratched.`)};
}

function willPayCommit(wager, r) {
    return (typed) => {
        const accepted = asTyped((t) => engine.acceptRaceAmount('will pay', t), typed);
        if (!accepted.ok) return {why: `Will pay not taken: ${accepted.why}.`};
        if (accepted.scratch) return scratchCommit(wager, r);
        if (accepted.value === 0 && state.race.scratched[r] === true) {  // "-" or a blank over "SCR"
            return {kept: () => `Runner ${r} stays scratched: a will pay typed in its cell takes the scratch off.`};
        }
        // A runner with a will pay runs: the bettor's own act, which the note says, since it
        // takes off the scratch in every pool.
        const runsAgain = accepted.value !== 0 && state.race.scratched[r] === true;
        const pools = racePools();
        step(() => {
            poolOf(wager).willPays[r] = engine.holdWillPay(wager, accepted.value);
            if (accepted.value !== 0) state.race.scratched[r] = false;
        }, `runner ${r}'s ${wagerTitle(wager)} will pay`);
        return {kept: () => {
            if (runsAgain) return `Runner ${r} runs again: its scratch is taken off in ${poolsNamed(pools)}.`;
            const cents = poolOf(wager)?.willPays[r] ?? 0;
            return `Runner ${r}, ${wagerTitle(wager)}: ${cents === 0 ? 'no will pay' : `will pay $${engine.centsText(cents)}`}.`;
        }};
    };
}

function payoffCommit(back) {
    const at = state.race.payoffs.length - back;
    return (typed) => {
        const accepted = asTyped((t) => engine.acceptRaceAmount('payoff', t), typed);
        if (!accepted.ok) return {why: `Payoff not taken: ${accepted.why}.`};
        step(() => { state.race.payoffs[at] = accepted.value; }, `payoff of ${racesBack(back)}`);
        return {kept: () => `Payoff of ${racesBack(back)}'s winner ${engine.formatFixed2(state.race.payoffs[at] / 100)}.`};
    };
}

// A smaller field is refused while a runner past it has a will pay: nothing of a pool is lost.
function changeField(box) {
    input();
    const field = Number(box.value);
    const past = [];
    for (let r = field + 1; r <= engine.mostRunners; ++r) {
        if (state.race.pools.some((pool) => pool.willPays[r] !== 0)) past.push(r);
    }
    if (past.length) {
        const one = past.length === 1;
        const why = `Field not taken: ${runners(past)} ${one ? 'has a will pay; clear it' : 'have will pays; clear them'} first.`;
        update();
        view.tell(why, 'race.field');
        view.refuse(box, why);
        return;
    }
    step(() => { state.race.field = field; }, 'field');
    update();
    view.refuse(box, null);
    view.tell(`Race of ${field} runners.`, 'race.field');
}

function changeUnit(box, wager) {
    input();
    const unit = Number(box.value);
    step(() => { poolOf(wager).unit = unit; }, `${wagerTitle(wager)} unit`);
    update();
    view.tell(`The ${wagerTitle(wager)} pool at ${raceView.unitCaption(poolOf(wager))}.`, `race.${wager}.unit`);
}

function addPool(wager) {
    input();
    const row = wagerTable.find((r) => r.wager === wager);
    if (!row || poolOf(wager)) return;
    step(() => { state.race.pools.push(racePool(wager, row.defaultUnit)); }, `${row.title} pool added`);
    update();
    view.tell(`Added the ${row.title} pool at ${raceView.unitCaption(poolOf(wager))}.`);
    $(`race-${wager.replace(' ', '-')}-unit`).focus();
}

function removePool(wager) {
    input();
    if (!poolOf(wager) || state.race.pools.length === 1) return;
    step(() => { state.race.pools = state.race.pools.filter((pool) => pool.wager !== wager); }, `${wagerTitle(wager)} pool removed`);
    update();
    view.tell(`Removed the ${wagerTitle(wager)} pool; Undo puts it back.`);
    $('raceAddWager').focus();
}

// A whole screen pasted: its pools replace the race's, and a board column the board. A screen
// that names a runner past the field is refused whole, as one the reader refuses.
// With `wager`, a list of that one pool: its will pays (and its unit, where a heading names one)
// replace the pool's alone.
function pasteScreen(text, wager = '') {
    input();
    if (tooLong(text, wager ? 'will-pay list' : 'will-pays screen')) return;
    const field = state.race.field;
    const into = wager ? poolOf(wager) : null;
    if (wager && !into) return update();
    const reader = (runners) => (into ? engine.readPoolList(text, runners, into.wager, into.unit) : engine.readScreen(text, runners));
    const read = reader(field);
    if (!read.ok) {
        view.tell(`Nothing pasted: ${text.trim() === '' ? 'no text' : read.why}.`);
        return update();
    }
    // A runner past the field is a line left out of this reading; read wider, it is named.
    const wide = field < engine.mostRunners && read.reported.length ? reader(engine.mostRunners) : read;
    const past = [];
    for (let r = field + 1; r <= engine.mostRunners; ++r) {
        if (wide.scratched[r] || wide.board[r] !== null || wide.pools.some((pool) => pool.willPays[r] !== 0)) past.push(r);
    }
    if (past.length) {
        view.tell(`Nothing pasted: the screen names ${runners(past)}, past the field of ${field}; set the field first.`);
        return update();
    }
    if (into) read.pools = read.pools.filter((pool) => pool.wager === into.wager);
    if (!read.pools.length) {
        view.tell(`Nothing pasted: the list's heading names no ${wagerTitle(wager)} column.`);
        return update();
    }
    // A list that gives its pool nothing is no list of it: refused, the pool as it was.
    if (into && !read.pools[0].willPays.some((cents) => cents !== 0) && !read.scratched.some(Boolean)) {
        view.tell(`Nothing pasted: ${read.nothingTaken}.`);
        return update();
    }
    // A list of one pool that scratches a runner another pool prices is refused whole.
    if (into) {
        const priced = [];
        const pools = new Set();
        read.scratched.forEach((scratched, r) => {
            if (!scratched) return;
            const others = state.race.pools.filter((pool) => pool.wager !== into.wager && pool.willPays[r] !== 0);
            if (!others.length) return;
            priced.push(r);
            for (const pool of others) pools.add(pool.wager);
        });
        const clashes = [];
        if (priced.length) {
            const one = priced.length === 1;
            const named = poolsNamed(state.race.pools.filter((pool) => pools.has(pool.wager)).map((pool) => pool.wager));
            clashes.push(`${runners(priced)} ${one ? 'is' : 'are'} scratched in the list but ${one ? 'has a will pay' : 'have will pays'} in ${named}`);
        }
        // Nor may it take off a scratch of the race's other pools unsaid.
        const others = otherPools(into.wager);
        const listed = read.pools[0].willPays;
        const runAgain = [];
        for (let r = 1; r <= field; ++r) if (state.race.scratched[r] === true && listed[r] !== 0) runAgain.push(r);
        if (others.length && runAgain.length) {
            const one = runAgain.length === 1;
            clashes.push(`${runners(runAgain)} ${one ? 'has a will pay' : 'have will pays'} in the list but ${one ? 'is' : 'are'} scratched in ${poolsNamed(others)}`);
        }
        if (clashes.length) {
            view.tell(`Nothing pasted: ${clashes.join('; ')}.`);
            return update();
        }
    }
    const boarded = read.board.filter((odds) => odds !== null).length;
    const kept = boarded ? 0 : state.board.slice(1, field + 1).filter((odds) => odds).length;
    step(() => {
        // As each pool holds them, as a typed will pay is held: a Double's to the dollar.
        const pools = read.pools.map((pool) => ({
            wager: pool.wager, unit: pool.unit, willPays: engine.holdWillPays(pool.wager, pool.willPays),
            whole: pool.whole,
        }));
        state.race.pools = into ? state.race.pools.map((pool) => (pool.wager === into.wager ? pools[0] : pool)) : pools;
        // A screen's scratches are the race's; a list's are added, and a runner it prices runs.
        for (let r = 1; r < state.race.scratched.length; ++r) {
            const scratched = read.scratched[r] === true;
            if (!into) state.race.scratched[r] = scratched;
            else if (scratched) state.race.scratched[r] = true;
            else if (pools[0].willPays[r] !== 0) state.race.scratched[r] = false;
        }
        if (boarded) state.board = read.board.map((odds) => odds);
        // A copy of the page's or the window's names its payoffs, the most recent last.
        if (!into && read.payoffs) state.race.payoffs.splice(-read.payoffs.length, read.payoffs.length, ...read.payoffs);
    }, into ? `pasted ${wagerTitle(wager)} list` : 'pasted screen');
    const held = [];
    for (let r = 1; r <= field; ++r) if (read.pools.some((pool) => pool.willPays[r] !== 0)) held.push(r);
    const scratched = read.scratched.filter(Boolean).length;
    const columns = read.pools.map((pool) => raceView.unitCaption(pool));
    const named = columns.length === 1 ? columns[0] : `${columns.slice(0, -1).join(', ')} and ${columns.at(-1)}`;
    let note = into ? `Pasted the ${named} list: the will pays of ${plural(held.length, 'runner')}`
                    : `Pasted ${plural(read.pools.length, 'pool')}, ${named}: the will pays of ${plural(held.length, 'runner')}`;
    if (scratched) note += `, ${scratched} scratched`;
    if (boarded) note += `, and the board odds of ${plural(boarded, 'runner')}`;
    if (kept) note += `; the board odds of ${plural(kept, 'runner')} kept from before`;
    if (!into && read.payoffs?.length) {
        note += `; the earlier winners' payoffs ${read.payoffs.map((cents) => engine.formatFixed2(cents / 100)).join(' ')}`;
    }
    for (const pool of read.pools) if (pool.consensusNote) note += `; ${pool.consensusNote}`;
    if (read.summary) note += `; left out ${read.summary}`;
    // What the reader read past and said, as the window's note says it: a title, a jackpot's column.
    if (read.readPast) note += `; ${read.readPast}`;
    view.tell(`${note}.`);
    update();
}
// What a read button did is told just under the buttons, brought on the screen with them.
// The browser scrolls to whole pixels: a note whose last fraction of a pixel is still below the
// screen is brought up the rest of the way.
const told = () => {
    const note = $('note');
    note.scrollIntoView({block: 'nearest'});
    const below = note.getBoundingClientRect().bottom - innerHeight;
    if (below > 0) scrollBy(0, Math.ceil(below));
};
$('readScreen').addEventListener('click', () => {
    const text = $('list').value;
    const into = $('raceInto').value;
    whenReady(() => {
        if (state.tab === 'race') pasteScreen(text, into);
        told();
    });
});

// A field that takes typed text, where the browser's own paste and keys apply.
function isField(element) {
    return element instanceof HTMLTextAreaElement || (element instanceof HTMLInputElement && element.type === 'text');
}

function plural(count, noun) {
    return `${count} ${noun}${count === 1 ? '' : 's'}`;
}

// No list comes near 64 KiB of UTF-8: a longer text is refused at once, unread, so that no
// paste can hold the page up. Its length in UTF-16 bounds its UTF-8 size: at least as many
// bytes, at most three times as many.
const LIST_LIMIT = 64 * 1024;
function tooLong(text, what) {
    if (text.length * 3 <= LIST_LIMIT) return false;
    const bytes = text.length > LIST_LIMIT ? text.length : new TextEncoder().encode(text).length;
    if (bytes <= LIST_LIMIT) return false;
    view.tell(`Nothing pasted: the text is ${Math.ceil(bytes / 1024)} KiB or more, more than any ${what} (64 KiB).`);
    return true;
}

// A text over the limit pasted or dropped anywhere, into a field or not, is refused before the
// browser lays it out.
for (const type of ['paste', 'drop']) {
    document.addEventListener(type, (event) => {
        const data = event.clipboardData ?? event.dataTransfer;
        const text = data?.getData('text/plain') ?? '';
        if (!tooLong(text, 'will-pay list or board')) return;
        event.preventDefault();
        event.stopImmediatePropagation();
    }, {capture: true});
}

function pasteWillPays(text) {
    input();
    if (tooLong(text, 'will-pay list')) return;
    const list = engine.readWillPayList(text, WAGER_NAMES[state.tab]);
    const leftOut = list.summary ? `; left out ${list.summary}` : '';
    if (list.taken === 0) {
        view.tell(`Nothing pasted: ${text.trim() === '' ? 'no text' : list.nothingTaken}.`);
        return update();
    }
    let note = `Pasted the will pays of ${plural(list.taken - list.scratched, 'runner')}`;
    if (list.scratched > 0) note += `, ${list.scratched} scratched`;
    step(() => {
        const wager = state.wagers[state.tab];
        if (list.unitOption !== null) wager.unit = list.unitOption;
        for (let r = 1; r <= RUNNERS; ++r) wager.willPays[r] = list.amounts[r] ?? 0;
    }, 'pasted will pays');
    if (list.unitOption !== null) {
        note += `, at ${engine.unitCaptions(WAGER_NAMES[state.tab])[list.unitOption - 1]}, as the heading says`;
        showUnits();
    }
    view.tell(`${note}${leftOut}.`);
    update();
}

function pasteBoard(text) {
    input();
    if (tooLong(text, 'board')) return;
    // The Race tab's board runs to its field; a wager's tab's to 14, keeping the race's beyond.
    const racing = state.tab === 'race';
    const list = racing ? engine.readRaceBoard(text, state.race.field) : engine.readBoardList(text);
    const leftOut = list.summary ? `; left out ${list.summary}` : '';
    if (list.willPays) {
        view.tell('Nothing pasted: these look like will pays; read them as will pays.');
        return update();
    }
    if (list.taken === 0) {
        view.tell(`Nothing pasted: ${text.trim() === '' ? 'no text' : list.nothingTaken}.`);
        return update();
    }
    step(() => {
        state.board = state.board.map((odds, r) => (r === 0 ? null : r < list.odds.length ? list.odds[r] : odds));
    }, 'pasted board odds');
    state.compared = true;
    let note = `Pasted the board odds of ${plural(list.taken - list.scratched, 'runner')}`;
    if (list.scratched > 0) note += `, ${list.scratched} scratched`;
    if (list.column) note += `, from the "${list.column}" column`;
    view.tell(`${note}${leftOut}.`);
    update();
}

$('readWillPays').addEventListener('click', () => {
    const text = $('list').value;
    whenReady(() => {
        pasteWillPays(text);
        told();
    });
});
$('readBoard').addEventListener('click', () => {
    const text = $('list').value;
    whenReady(() => {
        pasteBoard(text);
        told();
    });
});
if (navigator.clipboard?.readText) {
    $('fromClipboard').hidden = false;
    $('fromClipboard').addEventListener('click', async () => {
        try {
            const text = await navigator.clipboard.readText();
            if (!tooLong(text, 'will-pay list or board')) $('list').value = text;
        } catch {
            view.tell('The browser keeps the clipboard to itself: paste into the box instead.');
        }
    });
}
// A paste outside the fields reads will pays, as Ctrl+V does in the window.
document.addEventListener('paste', (event) => {
    if (isField(event.target)) return;
    event.preventDefault();
    const text = event.clipboardData?.getData('text/plain') ?? '';
    whenReady(() => (state.tab === 'race' ? pasteScreen : pasteWillPays)(text));
});

$('copy').addEventListener('click', () => whenReady(copy));
async function copy() {
    const copied = $('copied');
    // The race's table reads back as a screen, here, on the command line and in the window.
    const tsv = state.tab === 'race' ? engine.raceTable(raceInputs(state, wagerTable)) : engine.table(inputsOf());
    if (tsv === '') return view.tell('Nothing copied: the race cannot be worked out.');
    // The copy reads back as a race: one whose payoffs are not all entered is no such race.
    if (state.tab === 'race') {
        const without = withoutOdds();
        if (without.pools.size) return view.tell(`Not copied: ${without.why}.`);
    }
    copied.value = tsv;
    let done = false;
    try {
        await navigator.clipboard.writeText(tsv);
        done = true;
    } catch {
        copied.select();
        done = document.execCommand('copy');  // where the clipboard API is not allowed
    }
    const rows = tsv.trim().split('\n').length - 3;  // heading, header and totals
    view.tell(done ? `Copied the ${state.tab === 'race' ? 'figures' : 'odds'} of ${plural(rows, 'runner')}.`
                   : 'The browser does not let the page copy; the table is below, selected.');
}
$('clear').addEventListener('click', () => whenReady(() => {
    input();
    if (state.tab === 'race') {
        // The scratches go with the will pays: each is shown in its runner's will-pay cells.
        const scratches = state.race.scratched.some(Boolean);
        step(() => {
            for (const pool of state.race.pools) {
                pool.willPays.fill(0);
                pool.whole = true;
            }
            state.race.scratched.fill(false);
        }, 'clear');
        view.tell(`Cleared the will pays${scratches ? ' and scratches' : ''} of every pool; Undo puts them back.`);
        return update();
    }
    step(() => {
        state.wagers[state.tab].willPays.fill(0);
        if (state.compared) state.board.fill(null);
    }, 'clear');
    view.tell(`Cleared the will pays${state.compared ? ' and the board' : ''}; Undo puts them back.`);
    update();
}));

function undoRedo(redo) {
    input();
    const done = redo ? history.redo() : history.undo();
    if (!done) return;
    const kept = restore(state, done.wager, done.saved, done.changed, wagerTable ?? engine.wagerTable());
    if (state.tab !== done.wager) {
        view.refuseNone();
        showTab(done.wager);
    }
    showUnits();
    view.tell(`${redo ? 'Redone' : 'Undone'}: ${done.what}${kept ? `; ${kept}` : ''}.`);
    update();
}
$('undo').addEventListener('click', () => whenReady(() => undoRedo(false)));
$('redo').addEventListener('click', () => whenReady(() => undoRedo(true)));
// The shortcuts work wherever the focus is not in a text field: on an option, a check box or a
// button too.
document.addEventListener('keydown', (event) => {
    if (isField(event.target)) return;
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'z') {
        event.preventDefault();
        const redo = event.shiftKey;
        whenReady(() => undoRedo(redo));
    }
});

// A box tapped or clicked into opens with its text selected, as the window's editors do, so that
// typing replaces it; so does one clicked again while it still holds the text just committed.
let tapped = null;
document.addEventListener('input', (event) => {
    if (event.target === committed) committed = null;
});
document.addEventListener('focusout', (event) => {
    if (event.target === committed) committed = null;
});
document.addEventListener('pointerdown', (event) => {
    const box = event.target;
    const opens = document.activeElement !== box || box === committed;
    tapped = box instanceof HTMLInputElement && isField(box) && opens ? box : null;
});
// A press inside the box's selection would collapse it to a caret once the button is let go.
document.addEventListener('mousedown', (event) => {
    if (event.target === committed && document.activeElement === committed) event.preventDefault();
});
document.addEventListener('click', (event) => {
    if (event.target === tapped) tapped.select();
    tapped = null;
});

// Another open page of this origin changed the entries: what it changed is taken at once, entry
// by entry, and kept; what this page holds and the other left alone stands. The tab and the
// undo history stay this page's own.
window.addEventListener('storage', (event) => {
    if (event.key !== STORE || event.storageArea !== storage || event.newValue === null || !engine) return;
    if (keeping) stamps.mark(state);
    const now = readStored(engine, event.newValue);
    if (now.unreadable) return;
    stored = now.stored;
    const priced = (race, r) => race.pools.some((pool) => pool.willPays[r] !== 0);
    const before = {scratched: [...state.race.scratched], priced: state.race.scratched.map((_, r) => priced(state.race, r))};
    const changed = merge(state, stamps, now.state, now.stamps, readStored(engine, event.oldValue).state);
    if (!changed.length) return;
    if (changed.includes(view.about)) view.tell('');  // a note about an entry no longer held
    // A will pay being typed in a pool the other page removed goes with its cell, named; the cell
    // emptied first, so that its going commits nothing into a pool no longer held.
    const lost = [];
    for (const box of view.typing) {
        const {pool, runner} = box.dataset;
        if (box.tagName !== 'INPUT' || !pool || !runner || poolOf(pool)) continue;
        if (box.value.trim() !== '') {
            lost.push(`The ${wagerTitle(pool)} pool was removed in another page; runner ${runner}'s will pay being typed there, "${box.value}", is not kept.`);
        }
        box.value = '';
        view.typing.delete(box);
    }
    // A runner scratched here or there and priced in the other at once: what stands is said.
    const settled = changed.clashes.map((clash) => `Runner ${clash.runner} was scratched in one page and given ` +
        `${willPaysIn(clash, wagerTable ?? engine.wagerTable())} in another at once; the later of the two, the ${clash.kept}, ` +
        `stands${clash.kept === 'scratch' ? '' : ' and the runner runs'}.`);
    // A scratch here taken off, or a runner priced here scratched, by a plain later change there:
    // this page's bettor is told, as the page that made the change told its own.
    const overturned = [];
    for (let r = 1; r < before.scratched.length; ++r) {
        if (changed.clashes.some((clash) => clash.runner === r)) continue;
        const scratched = state.race.scratched[r] === true;
        if (before.scratched[r] === true && !scratched && priced(state.race, r)) {
            overturned.push(`Runner ${r}'s scratch was taken off in another page, where its will pay was typed.`);
        } else if (before.scratched[r] !== true && before.priced[r] && scratched) {
            overturned.push(`Runner ${r} was scratched in another page; its will pay here is cleared.`);
        }
    }
    const notes = [changed.raised, ...settled, ...overturned, ...lost].filter(Boolean);
    if (notes.length) view.tell(notes.join(' '), changed.raised ? 'race.field' : null);
    showUnits();
    update();
});

// Served over http(s), the page installs and starts offline; opened from disk, it needs neither.
if (location.protocol === 'https:' || location.protocol === 'http:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    // A new release, once its worker has taken over, is offered; the page reloads only when the
    // bettor asks, so nothing being typed is lost. The page asks for one at every start.
    const workers = navigator.serviceWorker;
    if (workers) {
        const installed = workers.controller !== null;
        workers.addEventListener('controllerchange', () => {
            if (installed) $('update').hidden = false;
        });
        workers.register('sw.js').then((registration) => registration.update()).catch(() => {});
    }
}
$('update').addEventListener('click', () => location.reload());

// What was typed or ticked before this script ran is taken as if committed now; the field
// still being typed in is left to its own commit.
for (const field of document.querySelectorAll('main input')) {
    const changed = field.type === 'checkbox' || field.type === 'radio' ? field.checked !== field.defaultChecked
                                                                        : field.value !== field.defaultValue;
    if (!changed) continue;
    if (field === document.activeElement && field.type === 'text') view.typing.add(field);
    else field.dispatchEvent(new Event('change', {bubbles: true}));
}

// The engine, then the stored entries, then whatever was done while they came.
engine = await loadEngine();
const loaded = storage ? loadState(engine, storage) : {state, stored, dropped: []};
state = loaded.state;
stored = loaded.stored;
stamps.load(loaded.stamps ?? new Map(), state);
try {
    const tab = sessionStorage.getItem(TAB);
    if (TABS.includes(tab)) state.tab = tab;
} catch {
    // As stored.
}
input();
showUnits();
if (loaded.dropped.length) view.tell(loaded.dropped.join(' '));
update();
for (const act of pending.splice(0)) act();
document.body.dataset.ready = 'true';
performance.mark('tallyrun-ready');  // ready to type, measured from the navigation
