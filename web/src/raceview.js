// The Race tab's controls, made from the engine's wager table the first time the tab is shown:
// the field, a payoff box for each earlier race the longest pool needs, the pools with their
// units, and a table of the runners (per pool its will pay and odds, the board odds, the pools'
// consensus and the edge). It reads and shows; what a change means is main.js's.
import {EARLIER_RACES, racesBack} from './race.js';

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
    constructor(document, table, mostRunners, show) {
        this.doc = document;
        this.table = table;  // the engine's wager table
        this.mostRunners = mostRunners;
        this.show = show;  // the page's field filler, which leaves a field being typed in alone
        this.panel = document.getElementById('race');
        this.shape = null;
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

    // The table's rows and columns, made again when the field or the pools change.
    reshape(race) {
        const doc = this.doc;
        const key = `${race.field}|${race.pools.map((p) => p.wager).join(',')}`;
        if (key === this.shape) return;
        this.shape = key;
        this.pools.replaceChildren(...race.pools.map((pool) => {
            const slug = pool.wager.replace(' ', '-');
            const row = this.table.find((r) => r.wager === pool.wager);
            const unit = element(doc, 'select', {id: `race-${slug}-unit`});
            unit.dataset.pool = pool.wager;
            unit.setAttribute('aria-label', `${row.title} unit`);
            row.units.forEach((cents, i) => unit.append(element(doc, 'option', {value: String(cents)}, row.unitCaptions[i])));
            const remove = element(doc, 'button', {type: 'button', id: `race-${slug}-remove`, className: 'remove'}, 'Remove');
            remove.dataset.pool = pool.wager;
            remove.setAttribute('aria-label', `Remove the ${row.title} pool`);
            return element(doc, 'li', {}, unit, remove);
        }));
        const head = element(doc, 'tr', {}, element(doc, 'th', {scope: 'col', className: 'runner'}, '#'));
        this.columns = race.pools.map((pool) => {
            const willPay = element(doc, 'th', {scope: 'col', className: 'will-pay'});
            const odds = element(doc, 'th', {scope: 'col', className: 'odds'});
            head.append(willPay, odds);
            return {willPay, odds};
        });
        head.append(element(doc, 'th', {scope: 'col', className: 'board'}, 'Board'),
                    element(doc, 'th', {scope: 'col', className: 'consensus'}, 'Fair odds, chance'),
                    element(doc, 'th', {scope: 'col', className: 'edge'}, 'Edge'));
        this.head.replaceChildren(head);
        // The columns held in view, measured as the page lays them out, not by a layout of its own.
        this.heldWidths?.disconnect();
        this.heldWidths = new ResizeObserver(() => this.hold(head));
        for (const seen of [this.scroller, head.firstChild, this.columns[0].willPay, head.lastChild.previousSibling, head.lastChild]) {
            this.heldWidths.observe(seen);
        }
        this.rows = [];
        const rows = [];
        for (let r = 1; r <= race.field; ++r) {
            const cloth = element(doc, 'span', {className: `cloth c${r}`});
            cloth.setAttribute('aria-hidden', 'true');
            const tr = element(doc, 'tr', {}, element(doc, 'th', {scope: 'row', className: 'runner'}, cloth, String(r)));
            const cells = race.pools.map((pool) => {
                const box = moneyBox(doc, `race-${pool.wager.replace(' ', '-')}-${r}`, `Runner ${r} ${this.titleOf(pool.wager)} will pay`);
                box.dataset.pool = pool.wager;
                box.dataset.runner = String(r);
                const odds = element(doc, 'td', {className: 'odds'});
                tr.append(element(doc, 'td', {className: 'will-pay'}, box), odds);
                return {box, odds};
            });
            const board = element(doc, 'input', {id: `raceBoard${r}`, inputMode: 'text', autocomplete: 'off', spellcheck: false});
            board.setAttribute('autocapitalize', 'characters');
            board.setAttribute('aria-label', `Runner ${r} board odds`);
            board.dataset.runner = String(r);
            const fair = element(doc, 'span', {className: 'fair'});
            const chance = element(doc, 'span', {className: 'chance'});
            const edge = element(doc, 'td', {className: 'edge'});
            tr.append(element(doc, 'td', {className: 'board'}, board), element(doc, 'td', {className: 'consensus'}, fair, chance), edge);
            this.rows[r] = {cells, board, fair, chance, edge};
            rows.push(tr);
        }
        this.body.replaceChildren(...rows);
    }

    // The runner holds the left of the table; the consensus, just left of the edge, and the edge
    // the right, each while what scrolls between them is still as wide as a will pay's cell. The
    // scroll padding is what they cover, so that a cell focused or scrolled to is brought clear.
    hold(head) {
        const width = (cell) => cell.getBoundingClientRect().width;
        const [runner, willPay, consensus, edge] = [head.firstChild, this.columns[0].willPay, head.lastChild.previousSibling,
                                                    head.lastChild].map(width);
        const room = this.scroller.clientWidth - runner - willPay;
        const holdsEdge = edge <= room;
        const holdsConsensus = holdsEdge && edge + consensus <= room;
        this.grid.classList.toggle('edge-scrolls', !holdsEdge);
        this.grid.classList.toggle('consensus-scrolls', !holdsConsensus);
        this.grid.style.setProperty('--edge-width', `${edge}px`);
        this.scroller.style.scrollPaddingLeft = `${runner}px`;
        this.scroller.style.scrollPaddingRight = `${(holdsEdge ? edge : 0) + (holdsConsensus ? consensus : 0)}px`;
    }

    // The race and its figures ({ok, figures} or {ok: false, why}) shown.
    render(state, result, engine, earlier) {
        const race = state.race;
        this.reshape(race);
        this.field.value = String(race.field);  // a choice, never half typed
        for (let back = 1; back < this.payoffs.length; ++back) {
            const {box, holder} = this.payoffs[back];
            holder.hidden = back > earlier;
            this.show(box, engine.formatFixed2(race.payoffs[race.payoffs.length - back] / 100));
        }
        race.pools.forEach((pool, p) => {
            this.pools.children[p].firstChild.value = String(pool.unit);
            const caption = this.unitCaption(pool);
            this.columns[p].willPay.textContent = caption;
            this.columns[p].odds.textContent = `${this.titleOf(pool.wager)} odds`;
            this.columns[p].odds.setAttribute('aria-label', `${caption} odds`);
        });
        this.pools.querySelectorAll('.remove').forEach((button) => { button.disabled = race.pools.length === 1; });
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
        this.caption.textContent = `Race of ${race.field} runners`;
        const figures = result.ok ? result.figures : null;
        this.refusal.textContent = result.ok ? '' : `The race cannot be worked out: ${result.why}.`;
        const byRunner = new Map((figures?.runners ?? []).map((row) => [row.runner, row]));
        for (let r = 1; r <= race.field; ++r) {
            const row = this.rows[r];
            const figure = byRunner.get(r);
            race.pools.forEach((pool, p) => {
                const cell = row.cells[p];
                this.show(cell.box, pool.willPays[r] === 0 ? '' : engine.centsText(pool.willPays[r]));
                cell.odds.textContent = figure ? figure.pools[p].caption.trim() : '-';
            });
            this.show(row.board, state.board[r] ?? '');
            row.fair.textContent = figure?.fair_odds != null ? engine.formatFixed2(figure.fair_odds) : '-';
            row.chance.textContent = figure?.chance != null ? `${engine.formatFixed2(figure.chance * 100)}%` : '';
            const edge = figure?.edge_caption ?? '-';
            row.edge.textContent = edge;
            row.edge.classList.toggle('overlay', figure?.overlay === true);
            row.edge.setAttribute('aria-label', figure?.overlay ? `${edge}, overlay` : edge);
        }
        const totals = (figures?.pools ?? []).map((pool, p) =>
            element(this.doc, 'div', {}, element(this.doc, 'dt', {}, `${this.unitCaption(race.pools[p])} total`),
                    element(this.doc, 'dd', {}, pool.percent_total_caption +
                            (race.pools[p].whole === false ? ' not in the consensus' : ''))));
        if (figures) {
            totals.push(element(this.doc, 'div', {}, element(this.doc, 'dt', {}, 'Board total'),
                                element(this.doc, 'dd', {id: 'raceBoardTotal'}, figures.board_total_caption)));
        }
        this.totals.replaceChildren(...totals);
    }
}
