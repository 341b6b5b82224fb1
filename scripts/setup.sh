#!/usr/bin/env bash
# Installs the Debian packages that Tallyrun needs and are missing; sourced by run.sh and test.sh.
# Usage: setup_packages build|web|test (test: all of them)
set -euo pipefail

tallyrun_build_packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 fonts-dejavu-core)
# The web page: the engine through Debian's emscripten; its WebAssembly packed by zopfli, its
# script minified by terser.
tallyrun_web_packages=(cmake ninja-build emscripten zopfli terser)
tallyrun_test_packages=(googletest libgtest-dev libbenchmark-dev locales xvfb xauth x11-utils xdotool
                        strace procps
                        clang libclang-rt-dev clang-format clang-tidy
                        desktop-file-utils appstream dpkg-dev file pkgconf libxcb-damage0-dev
                        dbus-daemon dbus-x11 chromium
                        at-spi2-core python3-gi gir1.2-atspi-2.0 xclip)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The node the page's tests run on, held against the oldest their packages support, said plainly.
check_node() {
    local need found
    need=$(sed -n 's/.*"node": *">=\([0-9.]*\)".*/\1/p' web/test/package.json)
    found=$(node --version 2>/dev/null | sed 's/^v//')
    if [ -z "$found" ] || [ "$(printf '%s\n%s\n' "$need" "$found" | sort -V | head -n 1)" != "$need" ]; then
        echo "node ${found:-(none)} found; the page's tests need $need or later" >&2
        return 1
    fi
    echo "node $found found; the page's tests need $need or later"
}

setup_packages() {
    local wanted=()
    case "${1:-build}" in
        build) wanted=("${tallyrun_build_packages[@]}") ;;
        web) wanted=("${tallyrun_web_packages[@]}") ;;
        test) wanted=("${tallyrun_build_packages[@]}" "${tallyrun_web_packages[@]}"
                      "${tallyrun_test_packages[@]}")
              # The page's tests run under node with npm; Debian's only where there is no node,
              # since its npm conflicts with a node installed otherwise.
              command -v node >/dev/null || wanted+=(nodejs)
              command -v npm >/dev/null || wanted+=(npm) ;;
    esac
    local missing=()
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
    fi
    [ "${1:-build}" = test ] && check_node
    if [ "${1:-build}" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        # The number-text tests run under a comma-decimal locale.
        echo "Generating the de_DE.UTF-8 locale"
        as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}
