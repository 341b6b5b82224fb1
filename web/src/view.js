// The page's controls: found once, then given the engine's figures and the state's values after
// every change. It reads and shows; what a change means is main.js's.

// A will pay as the window shows it: a Double's in whole dollars ("13"), a Pick-3's to the cent,
// two places ("12.70"). JSON's numbers read back exactly, so a Double's plain text is its own.
export function willPayText(willPay, pick3, engine) {
    return pick3 ? engine.formatFixed2(willPay) : String(willPay);
}

export class View {
    // The form is the page's HTML, rows and all: shown before the engine is ready.
    constructor(document, runners) {
        this.doc = document;
        this.get = (id) => document.getElementById(id);
        this.rows = [];
        // The fields being typed in: typed into since they were last shown, and not yet left.
        this.typing = new Set();
        this.about = null;  // the entry the note is about
        document.addEventListener('input', (event) => this.typing.add(event.target));
        document.addEventListener('focusout', (event) => this.typing.delete(event.target));
        const body = this.get('runners').tBodies[0];
        for (let r = 1; r <= runners; ++r) {
            const row = body.rows[r - 1];
            this.rows[r] = {willPay: this.get(`willPay${r}`), odds: row.querySelector('td.odds'),
                            board: this.get(`board${r}`), edge: row.querySelector('td.edge')};
        }
    }

    units(captions, selected) {
        const units = this.get('units');
        for (const old of units.querySelectorAll('div')) old.remove();
        captions.forEach((caption, i) => {
            const holder = this.doc.createElement('div');
            const radio = this.doc.createElement('input');
            radio.type = 'radio';
            radio.name = 'unit';
            radio.id = `unit${i + 1}`;
            radio.checked = i + 1 === selected;
            const label = this.doc.createElement('label');
            label.htmlFor = radio.id;
            label.textContent = caption;
            holder.append(radio, label);
            units.append(holder);
        });
    }

    // A field shows what the state holds, unless it is being typed in; a field just committed
    // shows what was stored of it ("12.70" typed is a Double's $13).
    show(input, text) {
        if (input === this.committed) this.typing.delete(input);
        if (!this.typing.has(input) && input.value !== text) input.value = text;
    }

    render(state, figures, engine, committed = null) {
        this.committed = committed;
        const wager = state.wagers[state.tab];
        const pick3 = state.tab === 'pick3';
        this.doc.body.classList.toggle('pick3', pick3);
        this.doc.body.classList.toggle('compared', state.compared);
        this.doc.body.classList.toggle('adjusting', wager.adjust);
        this.get('wager').setAttribute('aria-labelledby', `tab-${state.tab}`);
        this.get('runners-caption').textContent =
            `${pick3 ? 'Pick-3' : 'Daily Double'} runners, ${state.parlay ? 'parlay' : 'projected'} odds`;
        this.get('odds-heading').textContent = state.parlay ? 'Parlay' : 'Odds';
        this.show(this.get('leg1'), engine.formatFixed2(wager.payoffs[0]));
        this.show(this.get('leg2'), engine.formatFixed2(wager.payoffs[1]));
        this.show(this.get('target'), engine.formatFixed2(wager.target));
        for (const box of ['betLines', 'parlay', 'compared']) this.get(box).checked = state[box];
        this.get('adjust').checked = wager.adjust;
        for (let r = 1; r < this.rows.length; ++r) {
            const row = this.rows[r];
            const figure = figures.runners[r - 1];
            this.show(row.willPay, figure.will_pay === 0 ? '' : willPayText(figure.will_pay, pick3, engine));
            row.odds.textContent = figure.caption.trim();
            this.show(row.board, state.board[r] ?? '');
            const edge = figure.edge_caption ?? '-';
            row.edge.textContent = edge;
            row.edge.classList.toggle('overlay', figure.overlay === true);
            row.edge.setAttribute('aria-label', figure.overlay ? `${edge}, overlay` : edge);
        }
        this.get('total').textContent = figures.percent_total_caption;
        this.get('adjustedTotal').textContent = figures.adjusted_total_caption;
        this.get('boardTotal').textContent = figures.board_total_caption ?? '-';
    }

    // The tab shown: its button selected, its panel shown, the other panel hidden.
    tabs(shown, names) {
        for (const name of names) {
            const tab = this.get(`tab-${name}`);
            const selected = name === shown;
            tab.setAttribute('aria-selected', String(selected));
            tab.tabIndex = selected ? 0 : -1;
        }
        const race = shown === 'race';
        this.doc.body.classList.toggle('race', race);
        this.get('wager').hidden = race;
        this.get('race').hidden = !race;
    }

    undoRedo(canUndo, canRedo) {
        this.get('undo').disabled = !canUndo;
        this.get('redo').disabled = !canRedo;
    }

    // A note is plain text, as what was pasted is shown as written; `about` names the entry it
    // is about ("board.4"), if any.
    tell(text, about = null) {
        this.get('note').textContent = text;
        this.about = about;
    }

    // A refused entry's reason beside its field, told to screen readers with the field, and
    // brought on the screen; gone (null) once the field is next accepted.
    refuse(field, why) {
        let note = this.get(`${field.id}-why`);
        if (why === null) {
            note?.remove();
            field.removeAttribute('aria-invalid');
            field.removeAttribute('aria-describedby');
            return;
        }
        if (!note) {
            note = this.doc.createElement('span');
            note.id = `${field.id}-why`;
            note.className = 'why';
            field.after(note);
        }
        note.textContent = why;
        field.setAttribute('aria-invalid', 'true');
        field.setAttribute('aria-describedby', note.id);
        note.scrollIntoView({block: 'nearest'});
    }

    // Every field's reason gone: the fields now show another wager.
    refuseNone() {
        for (const note of this.doc.querySelectorAll('.why')) this.refuse(this.get(note.id.slice(0, -'-why'.length)), null);
    }
}
