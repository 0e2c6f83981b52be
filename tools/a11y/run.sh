#!/usr/bin/env bash
# Runs probe.py against the program started by session.sh.
#   tools/a11y/run.sh tabs        (PROGRAM=path/to/pcbtrellan overrides the binary)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
START_WAIT="${START_WAIT:-3}" exec "$here/session.sh" /usr/bin/python3 "$here/probe.py" "$@"
