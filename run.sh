#!/usr/bin/env bash
# Sets up a new Debian machine, builds the IDE and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Built $build/src/app/controller-ide, but there is no display to show it on (DISPLAY is not set)." >&2
  exit 1
fi
if [ -x "$build/src/app/controller-ide" ]; then
  exec "$build/src/app/controller-ide" "$@"
fi
echo "The IDE executable is not built yet." >&2
exit 1
