#!/usr/bin/env bash
# Outside check of the via page's text report after the pair calculator's notice, and of the
# stub page's material-temperature warning on paper (needs poppler-utils too).
#   PROGRAM=build/release/pcbtrellan OUT=/tmp tools/a11y/viapage_check.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/session.sh" /usr/bin/python3 "$here/viapage_check.py" "$here" "${OUT:-/tmp}"
