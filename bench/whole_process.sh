# Shared pieces of the whole-process benchmarks, sourced by their scripts:
#   bench_setup BUILD_DIR   sets source_dir, build_dir (absolute, so that a
#                           relative BUILD_DIR means one from where the script
#                           was called) and binary (the built doseplan), makes
#                           a scratch directory $work removed at exit, enters
#                           it and points doseplan at the shipped data
#   bench_median FILE       the middle value of a sorted file of numbers
#   bench_median_ms RUNS CMD...  the median wall time of RUNS runs of CMD, in ms
#   bench_peak_kb CMD...    the peak resident memory of one run of CMD, in kB
#   bench_mb KB             KB as megabytes with one decimal, "12.3 MB"
# Processes whose ids are added to bench_pids are killed at exit.

bench_pids=""

bench_cleanup()
{
   if [ -n "$bench_pids" ]; then kill $bench_pids 2> /dev/null || true; fi
   rm -rf "$work"
}

bench_setup()
{
   source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
   build_dir=$(realpath -m "${1:-$source_dir/build}")
   binary=$build_dir/doseplan/doseplan
   [ -x "$binary" ] || { echo "no doseplan binary at $binary: build first" >&2; exit 1; }
   work=$(mktemp -d)
   trap bench_cleanup EXIT
   cd "$work"
   export WORM_TPS_DATA_DIR=$source_dir/data
}

bench_median()
{
   awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }' "$1"
}

bench_median_ms()
{
   local runs=$1 start end
   shift
   for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      "$@" > /dev/null 2>&1
      end=$(date +%s%N)
      echo $(((end - start) / 1000))
   done | sort -n > "$work/times.txt"
   awk -v us="$(bench_median "$work/times.txt")" 'BEGIN { printf "%.2f", us / 1000 }'
}

bench_peak_kb()
{
   /usr/bin/time -v "$@" 2>&1 > /dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
}

bench_mb()
{
   echo "$(($1 / 1024)).$((($1 % 1024) * 10 / 1024)) MB"
}
