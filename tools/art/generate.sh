#!/usr/bin/env bash
# Regenerates the stand-in resources under res/ (see generate.py). Needs Debian's python3-pil and
# fonts-wqy-microhei.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec /usr/bin/python3 "$here/generate.py" "$@"
