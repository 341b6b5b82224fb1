#!/usr/bin/python3
"""The Race tab's table heard over AT-SPI, as a screen reader hears it.

Starts, on its own: an Xvfb on a free display (-displayfd), a private session bus that starts
no service by itself, the AT-SPI bus (at-spi-bus-launcher, whose bus starts the registry
daemon), and the window on the xcb platform (the offscreen platform has no AT-SPI bridge) with
its accessibility always on. Then, for each screen of a table, a fresh window: it finds the
window on the accessibility bus, presses its Race page tab through the tab's AT-SPI action,
goes to the table with the Tab key, puts the screen on the clipboard (xclip) and presses
Ctrl+V, keys pressed with XTEST (xdotool); then reads the table through its Table interface,
every column's header and every cell's name and role, against what tallyrun-odds --screen
gives for the same screen; moves the table's cursor with the keys, listening as Orca does for
the cell reported focused after each; and types in a cell, after which the focused cell and
every other must be heard as the engine gives the screen with that cell as typed.

Waits are on conditions with a timeout, never on a fixed sleep. Only the processes started
here are stopped, by their ids; it is the subreaper of what they start (the a11y bus's
activated registry daemon among them), so those are found as its children and stopped too.
Usage: race_table_heard_test.py PATH_TO_TALLYRUN PATH_TO_TALLYRUN_ODDS
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

TIMEOUT = 30.0  # seconds for any one condition; the machine may be busy with other tests
FIELD = 14  # a new window's field

# Each screen as a bettor pastes it; the title carries the earlier winners' payoffs, as the
# window's and the command line's copies write them, so that both read the same race. Then a
# cell typed in: its runner and column, the text, the screen with that cell as typed, and
# whether the text is taken.
TWO_POOLS = ("Race of 14 runners\tleg payoffs 5.20 8.40\n"
             "#\t$2 DBL\t$1 PK3\n"
             "1\t$24.60\t$120.50\n"
             "2\t$8.20\t$40.10\n"
             "3\tSCR\tSCR\n"
             "4\t$15.00\t$66.00\n"
             "5\t$31.40\t\n"
             "9\t$112.00\t$610.00\n")
FIVE_POOLS = ("Race of 14 runners\tleg payoffs 4.80 12.60 6.20 9.00 5.40\n"
              "Runner\t$2 DBL\t$1 PK3\t$0.50 PK4\t$0.20 PK5\t$1 PK6\tBoard\n"
              "1\t$24.60\t$120.50\t$1,410.20\t$15,566.10\t$48,200.00\t5-2\n"
              "2\t$8.20\t$40.10\t$310.40\t$2,980.00\t$9,410.00\t8-5\n"
              "7\t$61.00\t$300.00\t$2,200.00\t$30,002.50\t$112,000.00\t20-1\n"
              "12\t$15.00\t$66.00\t$620.00\t$7,300.00\t$21,000.00\t6-1\n"
              "14\t$90.20\t$480.00\t$3,910.00\t$61,000.00\t$250,000.00\t30-1\n")
PICK_SIX = ("Race of 14 runners\tleg payoffs 3.20 41.00 2.10 7.60 19.80\n"
            "Runner\tPick 6 ($2)\n"
            "1\t$4,410.00\n"
            "1A\t$4,410.00\n"
            "3\t$980.40\n"
            "4\t$12,000.00\n"
            "6\t$2,250.00\n")
SCREENS = [
    ("two pools, a scratch and a runner out of one pool; a runner off the screen typed in",
     TWO_POOLS, (6, 1, "45", TWO_POOLS.replace("5\t$31.40\t\n", "5\t$31.40\t\n6\t$45.00\t\n"),
                 True)),
    ("five pools past four figures and a board with overlays; a Pick-4 will pay typed",
     FIVE_POOLS, (7, 5, "1,410.20", FIVE_POOLS.replace("$2,200.00", "$1,410.20"), True)),
    ("one Pick-6 with a coupled entry; a will pay mistyped",
     PICK_SIX, (3, 1, "abc", PICK_SIX, False)),
]

# A refusal typed in a box, each in a fresh window, heard as a refused cell is: the page tab, the
# box's name, the text, and the note that must be said as an alert and become the box's
# description. A will pay is typed in the editor F2 opens on its scroll bar, which the focus
# goes back to and which is described.
BOXES = [
    ("a Daily Double will pay below the least", "via Daily Double",
     "Daily Double, runner 3, will pay", "2.50",
     'Runner 3\'s will pay not taken: "2.50" is below the least will pay, $3.'),
    ("the Daily Double's leg payoff below the least", "via Daily Double",
     "Daily Double, leg 1 $2 win payoff", "2.05",
     'Leg 1\'s payoff not taken: "2.05" is not a payoff of 2.10 or more.'),
    ("the Pick-3's second leg payoff mistyped", "via Pick-3", "Pick-3, leg 2 $2 win payoff",
     "5.60.4", 'Leg 2\'s payoff not taken: "5.60.4" is mistyped.'),
    ("the Race tab's payoff below the least", "Race", "Race, leg 1 $2 win payoff", "2.05",
     'Leg 1\'s payoff not taken: "2.05" is below the least payoff, 2.10.'),
]

# What each precondition is and the Debian package that brings it.
PROGRAMS = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon",
    "xclip": "xclip",
    "xdotool": "xdotool",
}
# A session bus as the desktop's, less its service folders.
SESSION_BUS_CONFIG = """<busconfig>
  <type>session</type>
  <listen>{address}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


class Failure(Exception):
    pass


def fail_unless(condition, message):
    if not condition:
        raise Failure(message)


def import_atspi():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib
    except (ImportError, ValueError) as error:
        raise Failure(f"AT-SPI for Python is missing ({error}): install the Debian packages "
                      f"python3-gi and gir1.2-atspi-2.0, and run this with the Python they "
                      f"install into, /usr/bin/python3 (this is {sys.executable})")
    return Atspi, Gio, GLib


class Processes:
    """The processes started here and whatever they start, stopped by their ids."""

    def __init__(self, logs):
        self.logs = logs
        self.started = []  # (name, Popen), in order of start
        # Orphans of what is started here (a daemon activated on a bus) become children of
        # this process, so that they can be found and stopped by their ids.
        libc = ctypes.CDLL(None, use_errno=True)
        pr_set_child_subreaper = 36
        fail_unless(libc.prctl(pr_set_child_subreaper, 1, 0, 0, 0) == 0,
                    "cannot become the subreaper of the processes started here")

    def start(self, name, argv, env, pass_fds=()):
        log = open(os.path.join(self.logs, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, pass_fds=pass_fds)
        log.close()
        self.started.append((name, process))
        return process

    def log(self, name):
        try:
            with open(os.path.join(self.logs, name + ".log"), errors="replace") as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    def check_running(self):
        for name, process in self.started:
            # xclip ends by itself once another client owns the clipboard.
            if name != "xclip" and process.poll() is not None:
                raise Failure(f"{name} ended with status {process.returncode}:\n{self.log(name)}")

    @staticmethod
    def children():
        """The ids of this process's children, its orphans' adopted ones among them."""
        me = str(os.getpid())
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
            except OSError:
                continue
            # The parent's id is the second field after the command's closing parenthesis.
            fields = stat[stat.rindex(")") + 2:].split()
            if fields[1] == me:
                found.append(int(entry))
        return found

    def stop(self, name):
        for i, (n, process) in enumerate(self.started):
            if n == name:
                self._end(process)
                del self.started[i]
                return

    @staticmethod
    def _end(process):
        """Terminated, or killed 10 s on, and reaped."""
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def stop_all(self):
        # Clients first, then the buses and the display they use.
        for _, process in reversed(self.started):
            self._end(process)
        self.started.clear()
        # What they started and left behind, adopted here: terminated, killed 10 s on, reaped.
        deadline = time.monotonic() + 10
        while left := self.children():
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
                    os.waitpid(pid, os.WNOHANG)
                except (ProcessLookupError, ChildProcessError):
                    pass
            time.sleep(0.02)


def wait_for(what, condition, processes, pump=None, timeout=TIMEOUT):
    """condition()'s first true value, polled until the timeout; a started process that ends
    on the way fails at once."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        if pump is not None:
            pump()
        try:
            value = condition()
        except Exception as error:  # a bus call on an object not there yet
            value, last = None, error
        if value:
            return value
        processes.check_running()
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}"
                          + (f" (last error: {last})" if last else ""))
        time.sleep(0.02)


def read_line_from(fd, what, processes, name, timeout=TIMEOUT):
    """A line written to the pipe fd by the starting process name, within the timeout."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        fail_unless(left > 0, f"timed out after {timeout:.0f} s waiting for {what}; {name} "
                              f"wrote:\n{processes.log(name)}")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 256)
            fail_unless(chunk, f"{name} wrote no {what} before closing the pipe:\n"
                               f"{processes.log(name)}")
            data += chunk
    return data.split(b"\n")[0].decode()


def run(argv, env, timeout=TIMEOUT, check=True):
    try:
        result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(argv)} still running after {timeout:.0f} s")
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(argv)} ended with status {result.returncode}: "
                      f"{result.stderr.strip()}")
    return result


# --- What the engine gives -----------------------------------------------------------------

class Expected:
    """What each cell of the window's table should be heard as, from tallyrun-odds --screen for
    the same screen: the columns' headers, and the name of every cell. The window's columns are
    the runner, a will pay and odds per pool, the consensus chance and fair odds, the board and
    the edge; the command line prints the board's two only where there is a board, and a row
    only for a runner of the screen: a runner it leaves out has no figure, heard as none."""

    def __init__(self, odds, screen_file):
        rows = [line.split("\t") for line in self._output(odds, screen_file, "tsv").splitlines()
                if line]
        figures = json.loads(self._output(odds, screen_file, "json"))
        header, printed = rows[1], rows[2:-1]
        pools = figures["pools"]
        by_runner = {r["runner"]: r for r in figures["runners"]}
        fail_unless(header[:1] == ["#"] and len(header) >= 3 + 2 * len(pools),
                    f"tallyrun-odds printed an unexpected header: {header}")

        # Per column: the words a cell is heard with after its runner, the header's name, and
        # how the command line's row gives its value.
        self.columns = [(None, "#", None)]
        for p, pool in enumerate(pools):
            wager = pool["wager"].title()  # "daily double" is heard "Daily Double"
            unit = header[1 + 2 * p]  # "$.50 Pick-4", above the pool's will pays
            self.columns.append((f"{wager} will pay", f"{unit} will pay", ("will pay", p)))
            self.columns.append((f"{wager} odds", f"{unit} odds", ("odds", p)))
        for words, caption in (("chance", "Chance"), ("fair odds", "Fair odds"),
                               ("board odds", "Board"), ("edge", "Edge")):
            self.columns.append((words, caption, caption))
        self.headers = [caption for _, caption, _ in self.columns]

        self.names = {}
        self.printed = []
        for row in printed:
            runner = int(row[0])
            self.printed.append(runner)
            figure = by_runner[runner]
            cells = dict(zip(header, row))
            values = []
            for _, _, source in self.columns[1:]:
                if isinstance(source, tuple):
                    kind, p = source
                    if kind == "odds":
                        values.append(self._said(row[2 + 2 * p]))
                        continue
                    pay = figure["pools"][p]
                    if pay["will_pay"] is not None:
                        values.append(f"${pay['will_pay']:,.2f}")  # grouped: "$1,410.20"
                    else:
                        values.append("scratched" if pay["will_pay_caption"] == "SCR" else "none")
                elif source == "Edge":
                    values.append(self._said(cells.get("Edge", "-")) +
                                  (", overlay" if figure["overlay"] else ""))
                else:
                    values.append(self._said(cells.get(source, "-")))
            self.names[runner] = [f"Race, runner {runner}"] + [
                f"Race, runner {runner}, {words} {value}"
                for (words, _, _), value in zip(self.columns[1:], values)]

    @staticmethod
    def _output(odds, screen_file, form):
        result = subprocess.run([odds, "--screen", screen_file, "--field", str(FIELD), "--format",
                                 form], capture_output=True, text=True, timeout=TIMEOUT)
        fail_unless(result.returncode == 0, f"tallyrun-odds --screen ended with status "
                                            f"{result.returncode}: {result.stderr.strip()}")
        return result.stdout

    @staticmethod
    def _said(caption):
        return "none" if caption == "-" else caption

    def row(self, runner):
        if runner in self.names:
            return self.names[runner]
        return [f"Race, runner {runner}"] + [f"Race, runner {runner}, {words} none"
                                             for words, _, _ in self.columns[1:]]


# --- The window over AT-SPI ----------------------------------------------------------------

class Window:
    """One run of the window, seen through this process's AT-SPI client as a screen reader
    sees it: its objects, and the objects reported focused."""

    def __init__(self, Atspi, GLib, processes, env):
        self.Atspi, self.GLib, self.processes, self.env = Atspi, GLib, processes, env
        self.focus = []  # (role, name, object) of each object that gained the focus, in order
        # What a screen reader is told, in order: ("focused", role, name, description) of each
        # object that gained the focus, ("showing", ...) of each that came into view, and
        # ("description", ...) of each whose description changed.
        self.heard = []
        self.listener = Atspi.EventListener.new(self._on_focus)
        self.listener.register("object:state-changed:focused")
        self.shown = Atspi.EventListener.new(self._on_showing)
        self.shown.register("object:state-changed:showing")
        self.described = Atspi.EventListener.new(self._on_description)
        self.described.register("object:property-change:accessible-description")

    def _on_focus(self, event):
        if event.detail1 != 1:
            return
        try:
            self.focus.append((event.source.get_role(), event.source.get_name(), event.source))
        except Exception:  # gone before it was asked: a cell of a table since reset
            self.focus.append((None, None, None))
        self._hear("focused", event.source)

    def _on_showing(self, event):
        if event.detail1 == 1:
            self._hear("showing", event.source)

    def _on_description(self, event):
        self._hear("description", event.source)

    def _hear(self, kind, source):
        try:
            self.heard.append((kind, source.get_role(), source.get_name(),
                               source.get_description()))
        except Exception:  # gone before it was asked
            self.heard.append((kind, None, None, None))

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, what, condition, timeout=TIMEOUT):
        return wait_for(what, condition, self.processes, self.pump, timeout)

    def find(self, root, test, depth=0):
        if test(root):
            return root
        if depth > 40:
            return None
        for i in range(root.get_child_count()):
            child = root.get_child_at_index(i)
            if child is not None:
                found = self.find(child, test, depth + 1)
                if found is not None:
                    return found
        return None

    def application(self, pid):
        desktop = self.Atspi.get_desktop(0)
        desktop.clear_cache()
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def has(self, accessible, state):
        return accessible.get_state_set().contains(state)

    def key(self, keys):
        """Presses keys with XTEST on the display's focused window; the focus events that
        follow arrive in self.focus."""
        run(["xdotool", "key", keys], self.env)

    def key_to_focus(self, keys, what, test):
        """Presses keys and waits until a newly focused object passes test."""
        seen = len(self.focus)
        self.key(keys)
        return self.wait(what, lambda: next((f for f in self.focus[seen:] if test(f)), None))


def action_name(accessible, i):
    # Its successor, get_name, is shadowed by the accessible's own name in Python.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return accessible.get_action_name(i)


def check_table(Atspi, table, expected):
    """Every header and cell as the table tells them, against the engine's."""
    rows, columns = table.get_n_rows(), table.get_n_columns()
    fail_unless((rows, columns) == (FIELD, len(expected.headers)),
                f"{rows} rows and {columns} columns heard, {FIELD} and "
                f"{len(expected.headers)} expected")
    headers = []
    for c in range(columns):
        header = table.get_column_header(c)
        headers.append(header.get_name() if header is not None else None)
    fail_unless(headers == expected.headers,
                f"the columns heard as {headers}, expected {expected.headers}")
    wrong = []
    for r in range(rows):
        for c, want in enumerate(expected.row(r + 1)):
            cell = table.get_accessible_at(r, c)
            got = (cell.get_role(), cell.get_name()) if cell is not None else (None, None)
            if got != (Atspi.Role.TABLE_CELL, want):
                wrong.append(f"row {r + 1}, column {c + 1}: heard {got[1]!r} as "
                             f"{got[0].value_nick if got[0] else None}, expected {want!r}")
    fail_unless(not wrong, f"{len(wrong)} cells heard wrongly:\n  " + "\n  ".join(wrong))


def follow(window, expected, route):
    """Presses each key of the route and waits for the cell it leads to reported focused,
    heard with its runner and column."""
    for keys, (runner, column) in route:
        want = expected.row(runner)[column]
        window.key_to_focus(keys, f"{want!r} focused after {keys}",
                            lambda f: f[:2] == (window.Atspi.Role.TABLE_CELL, want))


def check_refusal_heard(window, heard_when_taken, refusal, cell_name, heard):
    """A refusal typed is said at once, once the focus is back on the table (whose focused cell
    a screen reader says then, which must not cut the refusal short): the note comes into view
    again as an alert, and the focused cell's description becomes the refusal. A text taken is
    no alert."""
    Atspi = window.Atspi
    if heard_when_taken is not None:
        alerts = [h for h in heard_when_taken if h[0] == "showing" and h[1] == Atspi.Role.ALERT]
        fail_unless(not alerts, f"a text taken, yet an alert was shown: {alerts}")
        return

    def after_focus(kind, test):
        events = heard()
        back = next((i for i, h in enumerate(events)
                     if h[0] == "focused" and h[1] in (Atspi.Role.TABLE, Atspi.Role.TABLE_CELL)),
                    None)
        if back is None:
            return None
        return next((h for h in events[back:] if h[0] == kind and test(h)), None)

    try:
        window.wait(f"{refusal!r} shown as an alert after the focus came back to the table",
                    lambda: after_focus("showing", lambda h: h[1] == Atspi.Role.ALERT and
                                        h[2] == refusal))
        window.wait(f"{refusal!r} as the description of the focused cell {cell_name!r}",
                    lambda: after_focus("description", lambda h: h[1] == Atspi.Role.TABLE_CELL
                                        and h[2] == cell_name and h[3] == refusal))
    except Failure as failure:
        told = [(h[0], h[1].value_nick if h[1] else None, h[2], h[3]) for h in heard()]
        raise Failure(f"{failure}; heard since typing: {told}")


def start_window(window, tallyrun):
    """A fresh window, found on the bus and active on the display: its process and frame."""
    Atspi, processes, env = window.Atspi, window.processes, window.env
    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = processes.start("tallyrun", [tallyrun], app_env)
    heard = window.wait("the window's application on the AT-SPI bus",
                        lambda: window.application(app.pid))
    heard.set_cache_mask(Atspi.Cache.NONE)  # every question goes to the window itself
    frame = window.wait("the window's frame", lambda: window.find(
        heard, lambda a: a.get_role() == Atspi.Role.FRAME and "Tallyrun" in a.get_name()))
    x_window = window.wait("the window on the display", lambda: run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)], env,
        check=False).stdout.split())[0]
    run(["xdotool", "windowfocus", "--sync", x_window], env)
    window.wait("the window active", lambda: window.has(frame, Atspi.StateType.ACTIVE))
    return app, frame


def press_page_tab(window, frame, name):
    Atspi = window.Atspi
    tab = window.wait(f"the {name} page tab", lambda: window.find(
        frame, lambda a: a.get_role() == Atspi.Role.PAGE_TAB and a.get_name() == name))
    actions = [action_name(tab, i).lower() for i in range(tab.get_n_actions())]
    fail_unless("press" in actions, f"the {name} page tab has no press action, only {actions}")
    fail_unless(tab.do_action(actions.index("press")), f"the {name} page tab's press failed")


def check_box_refusal(window, tallyrun, tab, name, text, refusal):
    """A refusal typed in a box and Enter: the note said as an alert come into view, and the
    box, which keeps the focus, described with the reason."""
    Atspi, env = window.Atspi, window.env
    try:
        app, frame = start_window(window, tallyrun)
        press_page_tab(window, frame, tab)
        editors = (Atspi.Role.TEXT, Atspi.Role.ENTRY)
        box = window.wait(f"the control {name!r} showing", lambda: window.find(
            frame, lambda a: a.get_name() == name and
            a.get_role() in editors + (Atspi.Role.SCROLL_BAR,) and
            window.has(a, Atspi.StateType.SHOWING)))
        seen = len(window.focus)
        if box.get_role() == Atspi.Role.SCROLL_BAR:
            # The will pay's scroll bar given the focus, as the Tab key gives it, then F2.
            fail_unless(box.grab_focus(), f"{name!r} took no focus")
            window.wait(f"{name!r} focused", lambda: next(
                (f for f in window.focus[seen:] if f[1] == name), None))
            editor = window.key_to_focus("F2", "the will pay's editor focused after F2",
                                         lambda f: f[0] in editors)[2]
        else:
            # A click in the box, as a bettor goes there.
            extents = box.get_extents(Atspi.CoordType.SCREEN)
            run(["xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2),
                 str(extents.y + extents.height // 2), "click", "1"], env)
            window.wait(f"{name!r} focused after a click", lambda: next(
                (f for f in window.focus[seen:] if f[1] == name), None))
            editor = box
        window.key("ctrl+a")
        run(["xdotool", "type", "--delay", "20", text], env)
        window.wait(f"{text!r} in the box", lambda: editor.get_text(0, -1) == text)
        typing = len(window.heard)
        window.key("Return")
        try:
            window.wait(f"{refusal!r} shown as an alert", lambda: next(
                (h for h in window.heard[typing:] if h[0] == "showing" and
                 h[1] == Atspi.Role.ALERT and h[2] == refusal), None))
            window.wait(f"{refusal!r} as the description of {name!r}", lambda: next(
                (h for h in window.heard[typing:] if h[0] == "description" and
                 h[2] == name and h[3] == refusal), None))
        except Failure as failure:
            told = [(h[0], h[1].value_nick if h[1] else None, h[2], h[3])
                    for h in window.heard[typing:]]
            raise Failure(f"{failure}; heard since Enter: {told}")
        fail_unless(window.has(box, Atspi.StateType.FOCUSED),
                    f"{name!r} lost the focus to the refusal")
    finally:
        window.processes.stop("tallyrun")


def check_screen(window, tallyrun, odds, work, screen, typed):
    Atspi, processes, env = window.Atspi, window.processes, window.env
    screen_file = os.path.join(work, "screen.txt")
    with open(screen_file, "w") as f:
        f.write(screen)
    expected = Expected(odds, screen_file)

    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = processes.start("tallyrun", [tallyrun], app_env)
    try:
        heard = window.wait("the window's application on the AT-SPI bus",
                            lambda: window.application(app.pid))
        heard.set_cache_mask(Atspi.Cache.NONE)  # every question goes to the window itself
        frame = window.wait("the window's frame", lambda: window.find(
            heard, lambda a: a.get_role() == Atspi.Role.FRAME and "Tallyrun" in a.get_name()))

        # The window active on the display, so that keys reach it.
        x_window = window.wait("the window on the display", lambda: run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)], env,
            check=False).stdout.split())[0]
        run(["xdotool", "windowfocus", "--sync", x_window], env)
        window.wait("the window active", lambda: window.has(frame, Atspi.StateType.ACTIVE))

        # The Race tab, pressed through its page tab's action as a screen reader does.
        tab = window.wait("the Race page tab", lambda: window.find(
            frame, lambda a: a.get_role() == Atspi.Role.PAGE_TAB and a.get_name() == "Race"))
        actions = [action_name(tab, i).lower() for i in range(tab.get_n_actions())]
        fail_unless("press" in actions, f"the Race page tab has no press action, only {actions}")
        fail_unless(tab.do_action(actions.index("press")), "the Race page tab's press failed")
        # Built the first time it is shown, the table comes onto the bus then, as a table.
        table = window.wait("the Race tab's table", lambda: window.find(
            frame, lambda a: a.get_role() == Atspi.Role.TABLE and a.get_name() == "Race, runners"))
        fail_unless("Table" in table.get_interfaces(),
                    f"the runners' table has no Table interface, only {table.get_interfaces()}")

        # The Tab key to the table, as a user without a mouse goes there.
        for _ in range(20):
            if window.has(table, Atspi.StateType.FOCUSED):
                break
            window.key_to_focus("Tab", "the focus to move on Tab",
                                lambda f: f[0] != Atspi.Role.TABLE_CELL)
        fail_unless(window.has(table, Atspi.StateType.FOCUSED), "the Tab key never reached the "
                    f"table; it went round {[f[1] for f in window.focus[-20:]]}")

        # The screen on the clipboard, served by xclip while this window lives, and Ctrl+V.
        processes.start("xclip", ["xclip", "-quiet", "-selection", "clipboard", "-i",
                                  screen_file], env)
        window.wait("the screen on the clipboard", lambda: run(
            ["xclip", "-o", "-selection", "clipboard"], env, check=False).stdout == screen)
        window.key("ctrl+v")
        # The note is an alert: a refusal typed is said as it comes into view again.
        note = window.wait("the paste's note", lambda: window.find(
            frame, lambda a: a.get_role() == Atspi.Role.ALERT and "asted" in a.get_name()))
        fail_unless(note.get_name().startswith("Pasted a screen"),
                    f"the screen was not pasted: {note.get_name()}")

        check_table(Atspi, table, expected)

        # The keys as Orca follows them: the table's last cell and its first, down to the last
        # runner of the screen and across its row, each cell reported focused with its runner
        # and column.
        columns = len(expected.headers)
        last = expected.printed[-1]
        # The runner is the rows' header, its column hidden: the keys start at the first pool's.
        route = [("ctrl+End", (FIELD, columns - 1)), ("ctrl+Home", (1, 1))]
        route += [("Down", (r, 1)) for r in range(2, last + 1)]
        route += [("Right", (last, c)) for c in range(2, columns)]
        follow(window, expected, route)

        # A cell typed in: F2, the text, Enter. The focus goes back to the table, which manages
        # its cells: a screen reader speaks its focused cell, which must be heard as the engine
        # gives the screen with that cell as typed, and so must every other; a refused text
        # changes nothing and the note says why.
        runner, column, text, after, taken = typed
        route = [("ctrl+Home", (1, 1))] + [("Down", (r, 1)) for r in range(2, runner + 1)]
        route += [("Right", (runner, c)) for c in range(2, column + 1)]
        follow(window, expected, route)
        editor = window.key_to_focus("F2", "the cell's editor focused after F2",
                                     lambda f: f[0] == Atspi.Role.TEXT)[2]
        typing = len(window.heard)
        run(["xdotool", "type", "--delay", "20", text], env)
        window.wait(f"{text!r} in the cell's editor",
                    lambda: editor.get_text(0, -1) == text)
        window.key_to_focus("Return", "the table focused after Enter",
                            lambda f: f[0] == Atspi.Role.TABLE)
        fail_unless(window.has(table, Atspi.StateType.MANAGES_DESCENDANTS),
                    "the table does not say that it manages its cells, so its focused cell "
                    "goes unheard")
        with open(screen_file, "w") as f:
            f.write(after)
        now = Expected(odds, screen_file)
        cell = table.get_accessible_at(runner - 1, column)
        heard = cell.get_name() if cell is not None else None
        fail_unless(cell is not None and window.has(cell, Atspi.StateType.FOCUSED) and
                    heard == now.row(runner)[column],
                    f"after Enter the focused cell is heard as {heard!r}, expected "
                    f"{now.row(runner)[column]!r}")
        check_table(Atspi, table, now)
        said = window.find(frame, lambda a: a.get_role() == Atspi.Role.ALERT and
                           f"runner {runner}'s" in a.get_name().lower())
        fail_unless(taken == (said is None or "not taken" not in said.get_name()),
                    f"{text!r} {'taken' if taken else 'refused'}, but the note says "
                    f"{said.get_name() if said else None!r}")
        check_refusal_heard(window, window.heard[typing:] if taken else None,
                            said.get_name() if said else None, now.row(runner)[column],
                            lambda: window.heard[typing:])
    finally:
        processes.stop("xclip")
        processes.stop("tallyrun")


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    tallyrun, odds = (os.path.realpath(p) for p in sys.argv[1:])
    try:
        for program, package in PROGRAMS.items():
            fail_unless(shutil.which(program),
                        f"{program} is missing: install the Debian package {package}")
        launcher = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
        fail_unless(launcher, "at-spi-bus-launcher is missing: install the Debian package "
                              "at-spi2-core")
        Atspi, Gio, GLib = import_atspi()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1

    work = tempfile.mkdtemp(prefix="tallyrun-atspi-")
    processes = None
    try:
        home, runtime = os.path.join(work, "home"), os.path.join(work, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "XAUTHORITY")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        processes = Processes(work)

        # A display of its own: Xvfb picks a free one and writes its number when it listens.
        # It never resets when its last client leaves, which would refuse a window connecting
        # then and drop the AT-SPI bus's address from the root window.
        read_end, write_end = os.pipe()
        processes.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-noreset"], env,
                        (write_end,))
        os.close(write_end)
        env["DISPLAY"] = ":" + read_line_from(read_end, "display number", processes, "Xvfb")
        os.close(read_end)

        # A session bus of its own, at an address in this run's folder, that starts no service
        # of its own accord: what runs here is what this test started.
        config = os.path.join(work, "session.conf")
        with open(config, "w") as f:
            f.write(SESSION_BUS_CONFIG.format(address="unix:path=" + os.path.join(runtime, "bus")))
        read_end, write_end = os.pipe()
        processes.start("dbus-daemon", ["dbus-daemon", "--config-file=" + config, "--nofork",
                                        "--nosyslog", f"--print-address={write_end}"], env,
                        (write_end,))
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, "address", processes,
                                                           "dbus-daemon")
        os.close(read_end)

        # The accessibility bus; its launcher owns its name on the session bus once it runs.
        processes.start("at-spi-bus-launcher", [launcher, "--launch-immediately", "--a11y=1"],
                        env)
        session = Gio.DBusConnection.new_for_address_sync(
            env["DBUS_SESSION_BUS_ADDRESS"], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for("the AT-SPI bus launcher on the session bus", lambda: session.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
            Gio.DBusCallFlags.NONE, int(TIMEOUT * 1000), None).unpack()[0], processes)
        session.close_sync(None)

        # This process's own AT-SPI client, on the same buses.
        os.environ.update(env)
        fail_unless(Atspi.init() == 0, "AT-SPI did not start in this process")
        window = Window(Atspi, GLib, processes, env)

        passed = failed = 0
        for name, screen, typed in SCREENS:
            try:
                check_screen(window, tallyrun, odds, work, screen, typed)
                passed += 1
                print(f"PASS: {name}")
            except Failure as failure:
                failed += 1
                print(f"FAIL: {name}: {failure}")
        for name, tab, box, text, refusal in BOXES:
            try:
                check_box_refusal(window, tallyrun, tab, box, text, refusal)
                passed += 1
                print(f"PASS: {name}")
            except Failure as failure:
                failed += 1
                print(f"FAIL: {name}: {failure}")
        print(f"{passed} passed, {failed} failed")
        return 0 if failed == 0 else 1
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        if processes is not None:
            processes.stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
