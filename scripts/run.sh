#!/usr/bin/env bash
# Sets up the machine, builds and starts Zafiro POS. The program opens the database named in the
# file `acceso` beside it, or creates Zafiro.db there on first start.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" --target zafiro
exec "${ZAFIRO_BUILD_DIR:-$here/build}/src/app/zafiro" "$@"
