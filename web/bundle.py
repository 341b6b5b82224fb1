#!/usr/bin/env python3
"""Puts the web page together into one self-contained file, with what installs it beside it.

The engine's glue (an ES module) and the page's own JavaScript modules become one inline module
script, in the order given, their imports of one another dropped, minified by terser. The engine's WebAssembly goes
in as gzip, in base64, in a script element of data (no code, so outside the policy's hashes),
which the page inflates at start: base64 of the WebAssembly itself would
gzip to a third more. That gzip is zopfli's, a twentieth smaller than zlib's at its best and
read by the same inflater. The style sheet and the icon are inlined too. The Content-Security-Policy allows
exactly those inline script and style blocks, by their SHA-256, and no connection at all.

Usage: bundle.py --engine ENGINE.js --wasm ENGINE.wasm --source WEB_DIR --icon ICON.svg
                 --png ICON.png --zopfli ZOPFLI --terser TERSER --out DIR
"""
import argparse
import base64
import hashlib
import os
import pathlib
import re
import shutil
import subprocess

MODULES = ["src/engine.js", "src/race.js", "src/state.js", "src/view.js", "src/raceview.js", "src/main.js"]


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def module_body(text, name):
    # Our modules import only one another: the bundle holds them all in one scope. Their
    # comments and indentation stay in the source, not in the page: a comment at a line's end
    # goes where no quote follows it, and no string of ours spans lines (checked).
    if any(line.count("`") % 2 for line in text.splitlines()):
        raise SystemExit(name + " has a template literal over more than one line")
    text = re.sub(r"^import [^;]*;\n", "", text, flags=re.M)
    text = re.sub(r"^[ \t]*//.*\n", "", text, flags=re.M)
    text = re.sub(r"[ \t]+// [^'\"`\n]*$", "", text, flags=re.M)
    text = re.sub(r"^[ \t]+", "", text, flags=re.M)
    return re.sub(r"^export (default )?", "", text, flags=re.M)


def minified(script, terser):
    # The one module script, its names shortened and its code compressed by terser, which runs
    # on node from Debian's folder of node modules.
    paths = [p for p in (os.environ.get("NODE_PATH"), "/usr/share/nodejs") if p]
    env = dict(os.environ, NODE_PATH=os.pathsep.join(paths))
    return subprocess.run([terser, "--module", "--compress", "--mangle"], input=script, check=True,
                          stdout=subprocess.PIPE, text=True, env=env).stdout


def lean_style(text):
    # The style sheet's comments and indentation stay in the source (none of its strings holds
    # a "/*").
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"^[ \t]+|[ \t]+$", "", text, flags=re.M)
    return re.sub(r"\n+", "\n", text).strip() + "\n"


def runner_rows(count=14):
    """The runners' rows of the table, in the page's HTML so that the form shows before the engine
    is ready: a field for each will pay and board odds, a cell for each figure. A will pay opens
    the decimal keypad; board odds a text keyboard, which has the "-", "/" and letters of "5-2",
    "9/2" and "EVN"."""
    field = 'autocomplete="off" spellcheck="false"'
    rows = []
    for r in range(1, count + 1):
        rows.append(
            f'<tr><th scope="row"><span class="cloth c{r}" aria-hidden="true"></span>{r}</th>'
            f'<td><input id="willPay{r}" inputmode="decimal" {field} aria-label="Runner {r} will pay"></td>'
            f'<td class="odds">-</td>'
            f'<td class="board-only"><input id="board{r}" inputmode="text" autocapitalize="characters" {field} '
            f'aria-label="Runner {r} board odds"></td>'
            f'<td class="edge board-only">-</td></tr>')
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser()
    for name in ("--engine", "--wasm", "--source", "--icon", "--png", "--zopfli", "--terser",
                 "--out"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    source = pathlib.Path(args.source)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)

    engine = pathlib.Path(args.engine).read_text()
    engine = engine.replace("export default createEngine;", "")
    wasm = subprocess.run([args.zopfli, "--gzip", "-c", args.wasm], check=True,
                          stdout=subprocess.PIPE).stdout
    packed = base64.b64encode(wasm).decode()
    script = engine + "\n" + "\n".join(module_body((source / m).read_text(), m) for m in MODULES)
    script = minified(script, args.terser)
    style = lean_style((source / "style.css").read_text())
    icon = base64.b64encode(pathlib.Path(args.icon).read_bytes()).decode()
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + digest(script) + " 'wasm-unsafe-eval'",
        "style-src " + digest(style),
        "img-src data: 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (source / "index.html").read_text()
    for placeholder, text in (("{{POLICY}}", policy), ("{{ICON}}", icon), ("{{STYLE}}", style),
                              ("{{RUNNERS}}", runner_rows()), ("{{WASM}}", packed),
                              ("{{SCRIPT}}", script)):
        if placeholder not in page:
            raise SystemExit("index.html has no " + placeholder)
        page = page.replace(placeholder, text)
    (out / "tallyrun.html").write_text(page)

    # The service worker caches this page by its own digest, so a new page is a new cache.
    version = hashlib.sha256(page.encode()).hexdigest()[:16]
    worker = (source / "sw.js").read_text().replace("{{VERSION}}", version)
    (out / "sw.js").write_text(worker)
    shutil.copy(source / "manifest.webmanifest", out / "manifest.webmanifest")
    shutil.copy(args.icon, out / "tallyrun.svg")
    shutil.copy(args.png, out / "tallyrun-256.png")


if __name__ == "__main__":
    main()
