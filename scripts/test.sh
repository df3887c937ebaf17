#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
if [ "${SANITIZE:-0}" = 1 ]; then
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  # The sanitizer runtime of this compiler can take a dynamic thread-local block of the GL driver for an old
  # C library's header and read a wild range from it; the leak check's tracer then crashes at exit, after
  # a test passed, depending on where the block happened to land. Not watching those blocks avoids it.
  export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
