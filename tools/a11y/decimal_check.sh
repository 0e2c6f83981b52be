#!/usr/bin/env bash
# Outside check of the user's own decimal form under an Arabic locale.
#   PROGRAM=build/release/pcbtrellan SHOTS=/tmp tools/a11y/decimal_check.sh
# (needs xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, imagemagick)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${PROGRAM:-$root/build/release/pcbtrellan}"
shots="${SHOTS:-/tmp}"
if [[ -z "${DECIMAL_CHECK_INNER:-}" ]]; then
    export DECIMAL_CHECK_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
cfg="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$cfg"' EXIT
export XDG_CONFIG_HOME="$cfg" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export LC_ALL=ar_EG.UTF-8 ASAN_OPTIONS=detect_leaks=0
"$program" >"$cfg/program.log" 2>&1 &
pid=$!
sleep "${START_WAIT:-8}"
/usr/bin/python3 "$here/decimal_check.py" "$here" "$shots"
