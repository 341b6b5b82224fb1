// The page's wiring: what each control's change means for the state, through the engine's
// rules, and the figures the engine works out from the state after every change.
import {loadEngine} from './engine.js';
import {History, RUNNERS, WAGERS, freshState, loadState, restore, saveState, snapshot} from './state.js';
import {View} from './view.js';

const engine = await loadEngine();
const storage = (() => {
    try {
        return window.localStorage;
    } catch {
        return null;  // storage forbidden: entries last as long as the page
    }
})();
const state = storage ? loadState(engine, storage) : freshState();
const history = new History();
const view = new View(document, RUNNERS);
const $ = (id) => document.getElementById(id);

function inputsOf() {
    const wager = state.wagers[state.tab];
    return {
        wager: state.tab,
        unit: wager.unit,
        payoffs: wager.payoffs,
        willPays: wager.willPays,
        reading: state.parlay ? 'parlay' : 'projected',
        target: wager.adjust ? wager.target : null,
        betLines: state.betLines,
        compared: state.compared,
        board: state.board,
    };
}

let figures = null;

// After every change: the engine's figures, shown, kept, and the time it took marked.
function update(committed = null) {
    figures = engine.figures(inputsOf());
    view.render(state, figures, engine, committed);
    view.undoRedo(history.canUndo(), history.canRedo());
    if (storage) saveState(storage, state);
    performance.measure('tallyrun-response', 'tallyrun-input');
}

function input() {
    performance.mark('tallyrun-input');
}

// A change of will pays, unit or board: one step of the history.
function step(change) {
    const before = snapshot(state, state.tab);
    change();
    history.record(state.tab, before, snapshot(state, state.tab));
}

function showUnits() {
    view.units(engine.unitCaptions(state.tab), state.wagers[state.tab].unit, (option) => {
        input();
        step(() => { state.wagers[state.tab].unit = option; });
        update();
    });
}

function selectTab(name) {
    input();
    state.tab = name;
    showUnits();
    update();
}

for (const name of WAGERS) {
    const tab = $(`tab-${name}`);
    tab.addEventListener('click', () => selectTab(name));
    tab.addEventListener('keydown', (event) => {
        if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
        const other = WAGERS.find((w) => w !== name);
        selectTab(other);
        $(`tab-${other}`).focus();
    });
}

// A typed value commits on Enter or on leaving its field (the browser's change event); a refused
// one is named with its reason, and the field shows again what the state holds.
function onCommit(field, commit) {
    field.addEventListener('change', () => {
        input();
        const refusal = commit(field.value);
        if (refusal) view.tell(refusal);
        update(field);  // the field shows what is held, the typed text refused or taken
    });
}

for (let r = 1; r <= RUNNERS; ++r) {
    onCommit($(`willPay${r}`), (typed) => {
        const accepted = typed.trim() === '' ? {ok: true, value: 0}
                                             : engine.acceptWillPay(state.tab, typed);
        if (!accepted.ok) return `Will pay not taken: ${accepted.why}.`;
        step(() => { state.wagers[state.tab].willPays[r] = accepted.value; });
        view.tell(`Runner ${r}: ${accepted.value === 0 ? 'no will pay' : 'will pay $' + typed.replace('$', '').trim()}.`);
        return null;
    });
    onCommit($(`board${r}`), (typed) => {
        const read = typed.trim() === '' ? {ok: true, caption: null} : engine.readBoardOdds(typed);
        if (!read.ok) return `Board odds not taken: ${read.why}.`;
        step(() => { state.board[r] = read.caption; });
        return null;
    });
}
for (const leg of [0, 1]) {
    onCommit($(`leg${leg + 1}`), (typed) => {
        const payoff = engine.acceptPayoff(typed);
        if (!payoff.ok) return `Payoff not taken: ${payoff.why}.`;
        state.wagers[state.tab].payoffs[leg] = payoff.value;
        return null;
    });
}
onCommit($('target'), (typed) => {
    const target = engine.acceptTarget(typed);
    if (!target.ok) return `Target not taken: ${target.why}.`;
    state.wagers[state.tab].target = target.value;
    return null;
});

for (const box of ['betLines', 'parlay', 'compared']) {
    $(box).addEventListener('change', () => {
        input();
        state[box] = $(box).checked;
        update();
    });
}
$('adjust').addEventListener('change', () => {
    input();
    state.wagers[state.tab].adjust = $('adjust').checked;
    update();
});

function plural(count, noun) {
    return `${count} ${noun}${count === 1 ? '' : 's'}`;
}

// No list comes near 64 KiB of UTF-8: a longer text is refused at once, unread, so that no
// paste can hold the page up.
const LIST_LIMIT = 64 * 1024;
function tooLong(text, what) {
    const bytes = text.length > LIST_LIMIT ? text.length : new TextEncoder().encode(text).length;
    if (bytes <= LIST_LIMIT) return false;
    view.tell(`Nothing pasted: the text is ${Math.ceil(bytes / 1024)} KiB or more, more than any ${what} (64 KiB).`);
    update();
    return true;
}

function pasteWillPays(text) {
    input();
    if (tooLong(text, 'will-pay list')) return;
    const list = engine.readWillPayList(text, state.tab);
    const leftOut = list.summary ? `; left out ${list.summary}` : '';
    if (list.taken === 0) {
        view.tell(`Nothing pasted: ${text.trim() === '' ? 'no text' : 'no will pay in the text'}${leftOut}.`);
        return update();
    }
    let note = `Pasted the will pays of ${plural(list.taken - list.scratched, 'runner')}`;
    if (list.scratched > 0) note += `, ${list.scratched} scratched`;
    step(() => {
        const wager = state.wagers[state.tab];
        if (list.unitOption !== null) wager.unit = list.unitOption;
        for (let r = 1; r <= RUNNERS; ++r) wager.willPays[r] = list.amounts[r] ?? 0;
    });
    if (list.unitOption !== null) {
        note += `, at ${engine.unitCaptions(state.tab)[list.unitOption - 1]}, as the heading says`;
        showUnits();
    }
    view.tell(`${note}${leftOut}.`);
    update();
}

function pasteBoard(text) {
    input();
    if (tooLong(text, 'board')) return;
    const list = engine.readBoardList(text);
    const leftOut = list.summary ? `; left out ${list.summary}` : '';
    if (list.willPays) {
        view.tell('Nothing pasted: these look like will pays; read them as will pays.');
        return update();
    }
    if (list.taken === 0) {
        view.tell(`Nothing pasted: ${text.trim() === '' ? 'no text' : 'no board odds in the text'}${leftOut}.`);
        return update();
    }
    step(() => { state.board = list.odds.map((odds, r) => (r === 0 ? null : odds)); });
    state.compared = true;
    let note = `Pasted the board odds of ${plural(list.taken - list.scratched, 'runner')}`;
    if (list.scratched > 0) note += `, ${list.scratched} scratched`;
    if (list.column) note += `, from the "${list.column}" column`;
    view.tell(`${note}${leftOut}.`);
    update();
}

$('readWillPays').addEventListener('click', () => pasteWillPays($('list').value));
$('readBoard').addEventListener('click', () => pasteBoard($('list').value));
if (navigator.clipboard?.readText) {
    $('fromClipboard').hidden = false;
    $('fromClipboard').addEventListener('click', async () => {
        try {
            $('list').value = await navigator.clipboard.readText();
        } catch {
            view.tell('The browser keeps the clipboard to itself: paste into the box instead.');
        }
    });
}
// A paste outside the fields reads will pays, as Ctrl+V does in the window.
document.addEventListener('paste', (event) => {
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    event.preventDefault();
    pasteWillPays(event.clipboardData?.getData('text/plain') ?? '');
});

$('copy').addEventListener('click', async () => {
    const copied = $('copied');
    copied.value = figures.tsv;
    let done = false;
    try {
        await navigator.clipboard.writeText(figures.tsv);
        done = true;
    } catch {
        copied.select();
        done = document.execCommand('copy');  // where the clipboard API is not allowed
    }
    const rows = figures.tsv.trim().split('\n').length - 3;  // heading, header and totals
    view.tell(done ? `Copied the odds of ${plural(rows, 'runner')}.`
                   : 'The browser does not let the page copy; the table is below, selected.');
});
$('clear').addEventListener('click', () => {
    input();
    step(() => {
        state.wagers[state.tab].willPays.fill(0);
        if (state.compared) state.board.fill(null);
    });
    view.tell(`Cleared the will pays${state.compared ? ' and the board' : ''}; Undo puts them back.`);
    update();
});

function undoRedo(redo) {
    input();
    const done = redo ? history.redo() : history.undo();
    if (!done) return;
    restore(state, done.wager, done.saved);
    if (state.tab !== done.wager) state.tab = done.wager;
    showUnits();
    view.tell(redo ? 'Redone.' : 'Undone.');
    update();
}
$('undo').addEventListener('click', () => undoRedo(false));
$('redo').addEventListener('click', () => undoRedo(true));
document.addEventListener('keydown', (event) => {
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'z') {
        event.preventDefault();
        undoRedo(event.shiftKey);
    }
});

// Served over http(s), the page installs and starts offline; opened from disk, it needs neither.
if (location.protocol === 'https:' || location.protocol === 'http:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    navigator.serviceWorker?.register('sw.js').catch(() => {});
}

input();
showUnits();
update();
document.body.dataset.ready = 'true';
performance.mark('tallyrun-ready');  // ready to type, measured from the navigation
