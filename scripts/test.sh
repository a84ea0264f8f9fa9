#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test, on SQLite and on a throwaway
# PostgreSQL server that this script starts and always stops again.
#
# scripts/test.sh --asan builds the tests apart (build-asan/) with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the SQLite tests: any memory error, leak, undefined
# behaviour (a float converted to an integer it does not fit included) or a global read before
# its initialisation fails the test that meets it, with its report. The PostgreSQL runs go
# through the same code above the driver, so they are left to the ordinary run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"

if [ "${1:-}" = "--asan" ]; then
  build="${ZAFIRO_ASAN_BUILD_DIR:-$here/build-asan}"
  ZAFIRO_BUILD_DIR="$build" ZAFIRO_CMAKE_ARGS="-DZAFIRO_SANITIZE=ON -DZAFIRO_BUILD_BENCH=OFF" \
    "$here/scripts/build.sh"
  export QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
  exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -E '_postgresql_'
fi

"$here/scripts/build.sh"
build="${ZAFIRO_BUILD_DIR:-$here/build}"

pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$pgbin" ]; then
  echo "test.sh: no PostgreSQL server binaries found" >&2
  exit 1
fi

pgdir="$(mktemp -d /tmp/zafiro-pg.XXXXXX)"
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$pgdir"
  as_pg=(runuser -u postgres --)
fi

stop_pg() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap stop_pg EXIT

"${as_pg[@]}" "$pgbin/initdb" -D "$pgdir/data" -U postgres --auth=trust --encoding=UTF8 \
  --locale=C.UTF-8 >"$pgdir/initdb.log" 2>&1 || { cat "$pgdir/initdb.log" >&2; exit 1; }

# Another run on this machine may find the same free port at the same moment: when the server
# cannot start on it, the next free port is tried (a few times, so a real fault still shows).
port=""
attempts=0
for candidate in $(seq 55432 55532); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
    continue
  fi
  if "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -l "$pgdir/server.log" -w -t 60 \
    -o "-p $candidate -c listen_addresses=127.0.0.1 -c unix_socket_directories=$pgdir -c fsync=off -c max_connections=200" \
    start >/dev/null; then
    port=$candidate
    break
  fi
  attempts=$((attempts + 1))
  [ "$attempts" -lt 5 ] || break
done
if [ -z "$port" ]; then
  echo "test.sh: the PostgreSQL server did not start on a free port" >&2
  cat "$pgdir/server.log" >&2 2>/dev/null || true
  exit 1
fi

psql_pg() { "$pgbin/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U postgres "$@"; }
psql_pg -d postgres -c "CREATE DATABASE zafiro_test ENCODING 'UTF8' TEMPLATE template0"
psql_pg -d zafiro_test -c "CREATE EXTENSION citext"

export ZAFIRO_TEST_PG="postgresql://postgres@127.0.0.1:$port/zafiro_test"
export QT_QPA_PLATFORM=offscreen
# The tests wait on the servers, stations and timers they start far more than they compute: on
# two cores, 64 minutes of tests one after another used 12 minutes of processor. A small machine
# runs twice as many at once as it has cores; a large one already runs enough.
jobs="$(nproc)"
if [ "$jobs" -lt 4 ]; then
  jobs=$((jobs * 2))
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs"
