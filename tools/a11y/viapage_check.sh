#!/usr/bin/env bash
# Outside check of the via page's text report after the pair calculator's notice, and of the
# stub page's material-temperature warning on paper.
#   PROGRAM=build/release/pcbtrellan OUT=/tmp tools/a11y/viapage_check.sh
# (needs xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, imagemagick, poppler-utils)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${PROGRAM:-$root/build/release/pcbtrellan}"
out="${OUT:-/tmp}"
if [[ -z "${VIAPAGE_CHECK_INNER:-}" ]]; then
    export VIAPAGE_CHECK_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
cfg="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$cfg"' EXIT
export XDG_CONFIG_HOME="$cfg" HOME="$cfg" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export ASAN_OPTIONS=detect_leaks=0
"$program" >"$cfg/program.log" 2>&1 &
pid=$!
sleep "${START_WAIT:-8}"
/usr/bin/python3 "$here/viapage_check.py" "$here" "$out"
