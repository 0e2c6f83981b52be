#!/usr/bin/env bash
# Starts the program under Xvfb in a private D-Bus session with the
# accessibility bridge on, then runs probe.py with the given arguments.
#   tools/a11y/run.sh tabs        (needs xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0)
# PROGRAM=path/to/pcbtrellan overrides the binary (default build/dev/pcbtrellan).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${PROGRAM:-$root/build/dev/pcbtrellan}"
if [[ -z "${TRELLAN_A11Y_INNER:-}" ]]; then
    export TRELLAN_A11Y_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
cfg="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$cfg"' EXIT
export XDG_CONFIG_HOME="$cfg" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
if [[ -n "${PROGRAM_INI:-}" ]]; then
    mkdir -p "$cfg/Quillon PCB Design, Inc."
    cp "$PROGRAM_INI" "$cfg/Quillon PCB Design, Inc./PCB Trellan.ini"
fi
"$program" >"$cfg/program.log" 2>&1 &
pid=$!
sleep "${START_WAIT:-3}"
status=0
/usr/bin/python3 "$here/probe.py" "$@" || status=$?
if [[ -n "${SHOT:-}" ]]; then import -window root "$SHOT" || true; fi
exit $status
