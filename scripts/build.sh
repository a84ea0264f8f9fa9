#!/usr/bin/env bash
# Configures (once) and builds with Ninja on every core; ccache is used when present.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZAFIRO_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZAFIRO_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" --parallel "$(nproc)" "$@"
