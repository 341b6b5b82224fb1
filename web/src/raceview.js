// The Race tab's controls, made from the engine's wager table the first time the tab is shown:
// the field, a payoff box for each earlier race the longest pool needs, the pools with their
// units, and a table of the runners (per pool its will pay and odds, the board odds, the pools'
// consensus and the edge). It reads and shows; what a change means is main.js's.
import {EARLIER_RACES, NOT_ENTERED, racesBack} from './race.js';

// A box the page types money into: the decimal keypad, no corrections.
function moneyBox(doc, id, label) {
    const box = doc.createElement('input');
    box.id = id;
    box.inputMode = 'decimal';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('aria-label', label);
    return box;
}

function element(doc, tag, props = {}, ...children) {
    const made = Object.assign(doc.createElement(tag), props);
    made.append(...children);
    return made;
}

export class RaceView {
    constructor(document, table, mostRunners, show, forget) {
        this.doc = document;
        this.table = table;  // the engine's wager table
        this.mostRunners = mostRunners;
        this.show = show;  // the page's field filler, which leaves a field being typed in alone
        this.forget = forget;  // a field taken off the page, no longer being typed in
        this.panel = document.getElementById('race');
        this.shape = null;
        this.rows = [];  // by runner, as made
        this.poolItems = new Map();  // by wager, as made
        this.headings = new Map();
        this.heading = null;
        this.units = null;  // the pools and units the choices of a pool were made for
        this.totalsKey = null;
        this.totalFigures = [];
        this.build();
    }

    titleOf(wager) {
        return this.table.find((row) => row.wager === wager).title;
    }

    unitCaption(pool) {
        const row = this.table.find((r) => r.wager === pool.wager);
        return row.unitCaptions[row.units.indexOf(pool.unit)];
    }

    // The setup above the table, made once: field, payoffs, pools.
    build() {
        const doc = this.doc;
        const field = element(doc, 'select', {id: 'raceField'});
        for (let n = 1; n <= this.mostRunners; ++n) field.append(element(doc, 'option', {value: String(n)}, String(n)));
        this.field = field;
        this.payoffs = [];
        const payoffs = element(doc, 'fieldset', {id: 'racePayoffs', className: 'race-payoffs'},
                                element(doc, 'legend', {}, 'Earlier winners\' $2 win payoffs'));
        for (let back = EARLIER_RACES; back >= 1; --back) {
            const box = moneyBox(doc, `racePayoff${back}`, `$2 win payoff of ${racesBack(back)}'s winner`);
            box.dataset.back = String(back);
            const holder = element(doc, 'div', {className: 'payoff'},
                                   element(doc, 'label', {htmlFor: box.id}, racesBack(back).replace(/^the l/, 'L')),
                                   box);
            this.payoffs[back] = {box, holder};
            payoffs.append(holder);
        }
        this.pools = element(doc, 'ul', {id: 'racePools', className: 'race-pools'});
        this.addWager = element(doc, 'select', {id: 'raceAddWager'});
        this.addWager.setAttribute('aria-label', 'Wager of the pool to add');
        const add = element(doc, 'button', {type: 'button', id: 'raceAdd'}, 'Add pool');
        this.addRow = element(doc, 'div', {className: 'race-add'}, this.addWager, add);
        this.caption = element(doc, 'caption', {id: 'raceCaption'});
        this.head = element(doc, 'thead');
        this.body = element(doc, 'tbody');
        this.grid = element(doc, 'table', {id: 'raceTable'}, this.caption, this.head, this.body);
        // The pools' columns scroll here, the runner, consensus and edge held in view at its sides.
        const scroller = element(doc, 'div', {className: 'race-scroll', tabIndex: 0}, this.grid);
        scroller.setAttribute('role', 'region');
        scroller.setAttribute('aria-labelledby', 'raceCaption');
        this.scroller = scroller;
        this.totals = element(doc, 'dl', {id: 'raceTotals'});
        this.totals.setAttribute('aria-live', 'polite');
        this.refusal = element(doc, 'p', {id: 'raceRefused', className: 'race-refused'});
        this.refusal.setAttribute('role', 'status');
        this.panel.append(
            element(doc, 'div', {className: 'payoff race-field'}, element(doc, 'label', {htmlFor: 'raceField'}, 'Runners in the race'), field),
            payoffs,
            element(doc, 'fieldset', {className: 'race-pool-list'}, element(doc, 'legend', {}, 'Pools'), this.pools, this.addRow),
            scroller, this.refusal, this.totals);
    }

    // The table's rows and columns, arranged again when the field or the pools change: a pool's
    // column and a runner's row are made the first time they are needed and kept, so that a
    // screen of other pools or another field moves only the cells that come or go.
    reshape(race) {
        const key = `${race.field}|${race.pools.map((p) => p.wager).join(',')}`;
        if (key === this.shape) return;
        this.shape = key;
        arrange(this.pools, race.pools.map((pool) => this.poolItem(pool.wager).item));
        const head = this.headRow();
        this.columns = race.pools.map((pool) => this.column(pool.wager));
        arrange(head.row, [head.runner, ...this.columns.flatMap((c) => [c.willPay, c.odds]), ...head.rest]);
        // The columns held in view, measured as the page lays them out, not by a layout of its own.
        this.heldWidths?.disconnect();
        this.heldWidths = new ResizeObserver(() => this.hold());
        for (const seen of [this.scroller, head.runner, this.columns[0].willPay, ...head.rest.slice(1)]) {
            this.heldWidths.observe(seen);
        }
        const rows = [];
        for (let r = 1; r <= race.field; ++r) {
            const row = this.row(r);
            row.cells = race.pools.map((pool) => this.cell(row, pool.wager));
            arrange(row.tr, [row.runner, ...row.cells.flatMap((c) => [c.willPay, c.odds]), ...row.rest]);
            rows.push(row.tr);
        }
        // What leaves the table is no longer being typed in.
        for (const row of this.rows.slice(race.field + 1)) {
            if (!row) continue;
            this.forget(row.board);
            for (const cell of row.byPool.values()) this.forget(cell.box);
        }
        for (const row of this.rows.slice(1, race.field + 1)) {
            for (const [wager, cell] of row.byPool) if (!race.pools.some((p) => p.wager === wager)) this.forget(cell.box);
        }
        arrange(this.body, rows);
    }

    // A pool's unit selector and Remove button.
    poolItem(wager) {
        let made = this.poolItems.get(wager);
        if (made) return made;
        const doc = this.doc;
        const slug = wager.replace(' ', '-');
        const row = this.table.find((r) => r.wager === wager);
        const unit = element(doc, 'select', {id: `race-${slug}-unit`});
        unit.dataset.pool = wager;
        unit.setAttribute('aria-label', `${row.title} unit`);
        row.units.forEach((cents, i) => unit.append(element(doc, 'option', {value: String(cents)}, row.unitCaptions[i])));
        const remove = element(doc, 'button', {type: 'button', id: `race-${slug}-remove`, className: 'remove'}, 'Remove');
        remove.dataset.pool = wager;
        remove.setAttribute('aria-label', `Remove the ${row.title} pool`);
        // Shown only while the pool is out of the consensus.
        const countIn = element(doc, 'button', {type: 'button', id: `race-${slug}-count-in`, className: 'count-in', hidden: true},
                                `Count the ${row.title} in the consensus`);
        countIn.dataset.pool = wager;
        made = {item: element(doc, 'li', {}, unit, countIn, remove), unit, remove, countIn};
        this.poolItems.set(wager, made);
        return made;
    }

    headRow() {
        if (this.heading) return this.heading;
        const doc = this.doc;
        const runner = element(doc, 'th', {scope: 'col', className: 'runner'}, '#');
        const rest = [element(doc, 'th', {scope: 'col', className: 'board'}, 'Board'),
                      element(doc, 'th', {scope: 'col', className: 'consensus'}, 'Fair odds, chance'),
                      element(doc, 'th', {scope: 'col', className: 'edge'}, 'Edge')];
        const row = element(doc, 'tr', {}, runner, ...rest);
        this.head.replaceChildren(row);
        this.heading = {row, runner, rest};
        return this.heading;
    }

    // The runner holds the left of the table; the consensus, just left of the edge, and the edge
    // the right, each while what scrolls between them is still as wide as a will pay's cell. The
    // scroll padding is what they cover, so that a cell focused or scrolled to is brought clear.
    hold() {
        const {runner, rest} = this.heading;
        const width = (cell) => cell.getBoundingClientRect().width;
        const [runnerWidth, willPay, consensus, edge] = [runner, this.columns[0].willPay, rest[1], rest[2]].map(width);
        const room = this.scroller.clientWidth - runnerWidth - willPay;
        const holdsEdge = edge <= room;
        const holdsConsensus = holdsEdge && edge + consensus <= room;
        this.grid.classList.toggle('edge-scrolls', !holdsEdge);
        this.grid.classList.toggle('consensus-scrolls', !holdsConsensus);
        this.grid.style.setProperty('--edge-width', `${edge}px`);
        this.scroller.style.scrollPaddingLeft = `${runnerWidth}px`;
        this.scroller.style.scrollPaddingRight = `${(holdsEdge ? edge : 0) + (holdsConsensus ? consensus : 0)}px`;
    }

    // A pool's two headings: its will pay's and its odds'.
    column(wager) {
        let made = this.headings.get(wager);
        if (!made) {
            made = {willPay: element(this.doc, 'th', {scope: 'col', className: 'will-pay'}),
                    odds: element(this.doc, 'th', {scope: 'col', className: 'odds'})};
            this.headings.set(wager, made);
        }
        return made;
    }

    // A runner's row, with its board odds, consensus and edge; its pools' cells come with cell().
    row(r) {
        if (this.rows[r]) return this.rows[r];
        const doc = this.doc;
        const cloth = element(doc, 'span', {className: `cloth c${r}`});
        cloth.setAttribute('aria-hidden', 'true');
        const runner = element(doc, 'th', {scope: 'row', className: 'runner'}, cloth, String(r));
        const board = element(doc, 'input', {id: `raceBoard${r}`, inputMode: 'text', autocomplete: 'off', spellcheck: false});
        board.setAttribute('autocapitalize', 'characters');
        board.setAttribute('aria-label', `Runner ${r} board odds`);
        board.dataset.runner = String(r);
        const fair = element(doc, 'span', {className: 'fair'});
        const chance = element(doc, 'span', {className: 'chance'});
        const edge = element(doc, 'td', {className: 'edge'});
        const rest = [element(doc, 'td', {className: 'board'}, board), element(doc, 'td', {className: 'consensus'}, fair, chance), edge];
        this.rows[r] = {tr: element(doc, 'tr', {}, runner, ...rest), runner, rest, r, board, fair, chance, edge,
                        byPool: new Map(), cells: [], overlay: null};
        return this.rows[r];
    }

    // A runner's will pay box and odds in one pool.
    cell(row, wager) {
        let made = row.byPool.get(wager);
        if (made) return made;
        const box = moneyBox(this.doc, `race-${wager.replace(' ', '-')}-${row.r}`, `Runner ${row.r} ${this.titleOf(wager)} will pay`);
        box.dataset.pool = wager;
        box.dataset.runner = String(row.r);
        made = {box, willPay: element(this.doc, 'td', {className: 'will-pay'}, box), odds: element(this.doc, 'td', {className: 'odds'})};
        row.byPool.set(wager, made);
        return made;
    }

    // The race and what the engine shows of it (raceShown: {ok, shown} or {ok: false, why})
    // shown. Only what changed is written: a caption the same as shown is left, so that a paste
    // costs the page the cells it changes.
    // `without`: the pools shown without odds, by index, and the engine's reason ({pools, why}).
    render(state, result, engine, earlier, without) {
        const race = state.race;
        this.reshape(race);
        this.field.value = String(race.field);  // a choice, never half typed
        for (let back = 1; back < this.payoffs.length; ++back) {
            const {box, holder} = this.payoffs[back];
            holder.hidden = back > earlier;
            const cents = race.payoffs[race.payoffs.length - back];
            box.placeholder = cents === NOT_ENTERED ? 'needed' : '';
            this.show(box, cents === NOT_ENTERED ? '' : engine.formatFixed2(cents / 100));
        }
        const units = race.pools.map((pool) => `${pool.wager}@${pool.unit}`).join(',');
        const lone = race.pools.length === 1;
        race.pools.forEach((pool, p) => {
            const {unit, remove, countIn} = this.poolItem(pool.wager);
            unit.value = String(pool.unit);
            remove.disabled = lone;
            countIn.hidden = pool.whole;
            const caption = this.unitCaption(pool);
            write(this.columns[p].willPay, caption);
            write(this.columns[p].odds, `${this.titleOf(pool.wager)} odds`);
            label(this.columns[p].odds, `${caption} odds`);
        });
        if (units !== this.units) {
            this.units = units;
            const free = this.table.filter((row) => !race.pools.some((pool) => pool.wager === row.wager));
            const chosen = this.addWager.value;  // kept while it can still be added
            this.addWager.replaceChildren(...free.map((row) => element(this.doc, 'option', {value: row.wager}, row.title)));
            if (free.some((row) => row.wager === chosen)) this.addWager.value = chosen;
            this.addRow.hidden = free.length === 0;
            // What "Read screen" reads into: the whole screen, or one pool's list.
            const into = this.doc.getElementById('raceInto');
            const reading = into.value;
            into.replaceChildren(element(this.doc, 'option', {value: ''}, 'every pool, a whole screen'),
                                 ...race.pools.map((pool) => element(this.doc, 'option', {value: pool.wager}, `the ${this.unitCaption(pool)} pool`)));
            if (race.pools.some((pool) => pool.wager === reading)) into.value = reading;
        }
        write(this.caption, `Race of ${race.field} runners`);
        write(this.refusal, result.ok ? '' : `The race cannot be worked out: ${result.why}.`);
        const shown = result.ok ? result.shown.split('\n') : null;
        let at = 0;
        for (let r = 1; r <= race.field; ++r) {
            const row = this.rows[r];
            race.pools.forEach((pool, p) => {
                const cell = row.cells[p];
                this.show(cell.box, shown ? shown[at] : pool.willPays[r] === 0 ? '' : engine.centsText(pool.willPays[r]));
                // A scratch is no will pay: its box is empty to type one in, and says "SCR" as the window's cell.
                const scratch = race.scratched[r] ? 'SCR' : '';
                if (cell.box.placeholder !== scratch) cell.box.placeholder = scratch;
                write(cell.odds, shown && !without.pools.has(p) ? shown[at + 1] : '-');
                at += 2;
            });
            this.show(row.board, state.board[r] ?? '');
            write(row.fair, shown ? shown[at] : '-');
            write(row.chance, shown ? shown[at + 1] : '');
            const edge = shown ? shown[at + 2] : '-';
            const overlay = shown ? shown[at + 3] === '1' : false;
            at += 4;
            write(row.edge, edge);
            if (overlay !== row.overlay) row.edge.classList.toggle('overlay', overlay);
            row.overlay = overlay;
            label(row.edge, overlay ? `${edge}, overlay` : edge);
        }
        // The totals: each pool's percent total, then the board's, while the race is worked out.
        const totalsKey = shown ? `${units}|${without.why !== ''}` : '';
        if (totalsKey !== this.totalsKey) {
            this.totalsKey = totalsKey;
            const item = (name, id = '') => {
                const figure = element(this.doc, 'dd', id ? {id} : {});
                this.totals.append(element(this.doc, 'div', {}, element(this.doc, 'dt', {}, name), figure));
                return figure;
            };
            this.totals.replaceChildren();
            this.totalFigures = shown ? [...race.pools.map((pool) => item(`${this.unitCaption(pool)} total`)),
                                         item('Board total', 'raceBoardTotal')] : [];
            // The standing reason a pool shows no odds, at the end of the totals.
            this.noOdds = shown && without.why ? item('No odds', 'raceNoOdds') : null;
        }
        this.totalFigures.forEach((figure, i) => {
            const total = shown[at + i];
            // A pool without odds has no percent total; whether it counts in the consensus stays said.
            write(figure, without.pools.has(i) ? (race.pools[i].whole ? '-' : `-${NOT_IN_THE_CONSENSUS}`) : total);
        });
        if (this.noOdds) write(this.noOdds, without.why);
    }
}

// What the engine adds to the total of a pool out of the consensus.
const NOT_IN_THE_CONSENSUS = ' not in the consensus';

// A caption written where it changed, into the text it holds: the same text written again would
// be laid out again, and a text made anew costs more than one changed.
function write(node, text) {
    const held = node.firstChild;
    if (held !== null && held === node.lastChild && held.nodeType === Node.TEXT_NODE) {
        if (held.data !== text) held.data = text;
    } else if (node.textContent !== text) {
        node.textContent = text;
    }
}

function label(node, text) {
    if (node.getAttribute('aria-label') !== text) node.setAttribute('aria-label', text);
}

// `nodes` made the children of `parent`, in order, moving only those out of place: a child kept
// where it was keeps its focus and its typing.
function arrange(parent, nodes) {
    const kept = new Set(nodes);
    for (const child of [...parent.children]) if (!kept.has(child)) child.remove();
    nodes.forEach((node, i) => {
        if (parent.children[i] !== node) parent.insertBefore(node, parent.children[i] ?? null);
    });
}
