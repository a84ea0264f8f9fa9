#!/usr/bin/env bash
# Configures (once) and builds with Ninja on every core; ccache is used when present.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZAFIRO_BUILD_DIR:-$here/build}"
# ZAFIRO_CMAKE_ARGS: further settings of a build folder, given when it is first configured.
if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZAFIRO_BUILD_TYPE:-RelWithDebInfo}" \
    ${ZAFIRO_CMAKE_ARGS:-}
fi
cmake --build "$build" --parallel "$(nproc)" "$@"
