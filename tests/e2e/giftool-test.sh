#!/usr/bin/env bash
# gif-inspect's output, exit codes and raw files.
# Usage: giftool-test.sh GIF_INSPECT CORPUS_DIR DATA_DIR
set -u
tool=$1 corpus=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Our own three-frame file and the indices its generator wrote.
out=$("$tool" "$data/own-golden.gif"); rc=$?
[ $rc -eq 0 ] || fail "own-golden exit $rc"
[ "$(head -2 <<<"$out")" = $'frames 3\nframe 1 48x32' ] || fail "own-golden output: $out"
[ "$(grep -c '^delay ' <<<"$out")" -eq 3 ] || fail "own-golden delays: $out"
"$tool" --raw "$work" "$data/own-golden.gif" >/dev/null || fail "--raw exit"
for n in 1 2 3; do
    cmp -s "$work/frame-$n.idx" "$data/own-golden-frame-$((n - 1)).indexes" || fail "frame-$n.idx"
done
[ "$(stat -c %s "$work/frame-1.pal")" -eq 768 ] || fail "frame-1.pal size"

# The same on a file of the third-party suites, when they are there.
if [ -d "$corpus/wuffs" ]; then
    out=$("$tool" "$corpus/wuffs/muybridge.gif"); rc=$?
    [ $rc -eq 0 ] || fail "muybridge exit $rc"
    [ "$(head -2 <<<"$out")" = $'frames 15\nframe 1 30x20' ] || fail "muybridge output: $out"
    [ "$(grep -c '^delay ' <<<"$out")" -eq 15 ] || fail "muybridge delays: $out"
    rm -f "$work"/frame-*
    "$tool" --raw "$work" "$corpus/wuffs/muybridge.gif" >/dev/null || fail "--raw exit"
    cmp -s "$work/frame-1.idx" "$corpus/wuffs/muybridge-frame-000.indexes" || fail "frame-1.idx"
    cmp -s "$work/frame-15.idx" "$corpus/wuffs/muybridge-frame-014.indexes" || fail "frame-15.idx"
else
    echo "muybridge.gif skipped: no third-party suites at $corpus (-DZAHLORIN_CORPUS_DIR=...)"
fi

# Two good images, then one whose data is a clear code followed by the end code.
out=$("$tool" "$data/two-frames-then-bad-code.gif"); rc=$?
[ $rc -eq 2 ] || fail "bad code exit $rc"
[ "$out" = $'frames 2\nframe 1 1x1\nframe 2 1x1\nerror Bad code' ] || fail "bad code output: $out"

out=$("$tool" "$work/missing.gif"); rc=$?
[ $rc -eq 2 ] || fail "missing file exit $rc"
[ "$out" = "error Cannot open file \"$work/missing.gif\"" ] || fail "missing file output: $out"

"$tool" >/dev/null 2>&1; rc=$?
[ $rc -eq 64 ] || fail "usage exit $rc"
"$tool" --raw "$work" >/dev/null 2>&1; rc=$?
[ $rc -eq 64 ] || fail "usage --raw exit $rc"
exit $failed
