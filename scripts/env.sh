# Shared by the scripts: where things are and how the compiler cache behaves.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PERSONEL_BUILD:-$root/build}
# Precompiled headers are cacheable only with these.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1

personel_build() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  # PERSONEL_JOBS caps the compile jobs when several trees build on one machine.
  cmake --build "$build" -- -k 0 ${PERSONEL_JOBS:+-j "$PERSONEL_JOBS" -l "$(nproc)"} "$@"
}
