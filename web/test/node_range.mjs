// Just enough of npm's version ranges to tell whether a node version satisfies an `engines`
// entry: alternatives joined by "||", each a list of comparators (>=, >, <=, <, =, ^, ~, x-ranges).

function parts(text) {
    const [major = 'x', minor = 'x', patch = 'x'] = text.replace(/^v/, '').split('-')[0].split('.');
    return [major, minor, patch].map((part) => (/^\d+$/.test(part) ? Number(part) : null));
}

function compare(a, b) {
    for (let i = 0; i < 3; ++i) if (a[i] !== b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// One comparator as the half-open interval [low, high) it admits; high null is unbounded.
function interval(comparator) {
    const match = /^(>=|<=|>|<|=|\^|~)?\s*(.+)$/.exec(comparator);
    if (!match) throw new Error(`cannot read the version range "${comparator}"`);
    const [, op = '=', version] = match;
    const given = parts(version);
    const known = given.findIndex((part) => part === null);
    const exact = given.map((part) => part ?? 0);
    const bump = (index) => exact.map((part, i) => (i < index ? part : i === index ? part + 1 : 0));
    // The first version past every version the given digits name (1.2 names all of 1.2.x).
    const past = known === -1 ? [exact[0], exact[1], exact[2] + 1] : known === 0 ? null : bump(known - 1);
    switch (op) {
        case '>=': return [exact, null];
        case '>': return [past ?? [Infinity, 0, 0], null];
        case '<': return [[0, 0, 0], exact];
        case '<=': return [[0, 0, 0], past];
        case '^': return [exact, bump(exact[0] > 0 ? 0 : exact[1] > 0 ? 1 : 2)];
        case '~': return [exact, bump(known === 0 ? 0 : 1)];
        default: return [exact, past];
    }
}

function admits([low, high], version) {
    return compare(version, low) >= 0 && (high === null || compare(version, high) < 0);
}

/** Whether `version` ("18.19.0", "v20.1.2") satisfies the npm range `range`. */
export function satisfies(version, range) {
    const wanted = parts(version);
    return range.split('||').some((alternative) => {
        const text = alternative.trim().replace(/(>=|<=|>|<|=|\^|~)\s+/g, '$1');
        const hyphen = /^(\S+)\s+-\s+(\S+)$/.exec(text);
        const comparators = hyphen ? [`>=${hyphen[1]}`, `<=${hyphen[2]}`] : text.split(/\s+/);
        return comparators.every((c) => c === '' || c === '*' || admits(interval(c), wanted));
    });
}

/** The lowest version the project's own range admits: its lower bound. */
export function lowest(range) {
    const bounds = range.split('||').map((alternative) => {
        const first = alternative.trim().split(/\s+/)[0];
        return interval(first)[0];
    });
    return bounds.sort(compare)[0].join('.');
}
