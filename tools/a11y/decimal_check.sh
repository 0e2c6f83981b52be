#!/usr/bin/env bash
# Outside check of the user's own decimal form under an Arabic locale.
#   PROGRAM=build/release/pcbtrellan SHOTS=/tmp tools/a11y/decimal_check.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PROGRAM_LC=ar_EG.UTF-8 exec "$here/session.sh" /usr/bin/python3 "$here/decimal_check.py" "$here" "${SHOTS:-/tmp}"
