#!/usr/bin/env bash
# Starts the program under Xvfb in a private D-Bus session with the accessibility
# bridge on and a fresh settings folder, waits for it, then runs the given command.
#   tools/a11y/session.sh python3 tools/a11y/probe.py tabs
# PROGRAM    the binary (default build/release/pcbtrellan)
# PROGRAM_INI a settings file to start from
# PROGRAM_LC  LC_ALL for the program and the command (default: as inherited)
# START_WAIT  seconds to wait for the window (default 8)
# SHOT        a screenshot of the screen when the command has ended
# (needs xvfb, xauth, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, imagemagick)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${PROGRAM:-$root/build/release/pcbtrellan}"
if [[ -z "${TRELLAN_SESSION_INNER:-}" ]]; then
    export TRELLAN_SESSION_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
cfg="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$cfg"' EXIT
# The print dialog's file list opens in the home folder: a fresh one keeps it small.
export XDG_CONFIG_HOME="$cfg" HOME="$cfg" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export ASAN_OPTIONS=detect_leaks=0
if [[ -n "${PROGRAM_LC:-}" ]]; then export LC_ALL="$PROGRAM_LC"; fi
if [[ -n "${PROGRAM_INI:-}" ]]; then
    mkdir -p "$cfg/Quillon PCB Design, Inc."
    cp "$PROGRAM_INI" "$cfg/Quillon PCB Design, Inc./PCB Trellan.ini"
fi
"$program" >"$cfg/program.log" 2>&1 &
pid=$!
sleep "${START_WAIT:-8}"
status=0
"$@" || status=$?
if [[ -n "${SHOT:-}" ]]; then import -window root "$SHOT" || true; fi
exit $status
