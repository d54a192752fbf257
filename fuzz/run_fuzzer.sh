#!/usr/bin/env bash
# Runs one fuzz target for a while from its seed corpus:
#   run_fuzzer.sh <target> <seed folder> <work folder> <seconds> <max input length> [<dictionary>]
# New inputs go to a scratch copy of the seeds in the work folder, so the tree stays
# clean. A finding (crash, sanitizer report, failed check, leak, timeout) fails the run
# and leaves the input in <work folder>/findings, named on the last lines.
set -uo pipefail
target=$1 seeds=$2 work=$3 seconds=$4 max_len=$5 dict=${6:-}

rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
cp -r "$seeds"/. "$work/corpus/"
args=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048
      -print_final_stats=1 -artifact_prefix="$work/findings/")
[ -n "$dict" ] && args+=(-dict="$dict")

"$target" "${args[@]}" "$work/corpus" >"$work/log" 2>&1
code=$?
tail -n 15 "$work/log"
if [ $code -ne 0 ]; then
  echo "FUZZ FINDING in $(basename "$target") (exit $code); the input is kept:"
  ls -1 "$work/findings"/* 2>/dev/null
  exit 1
fi
echo "$(basename "$target"): no finding in ${seconds} s"
