#!/usr/bin/env bash
# scripts/demo on this build folder (built already, so the build step has
# nothing to do) and a fresh platform folder: it names what it installs, the
# build's progress, the platform folder and, at the end, the next commands.
set -u
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- output:" >&2
    cat "$work/out" >&2
    exit 1
}

LNS_ROOT=$work/platform WSHP_DEMO_BUILD=$build_dir QT_QPA_PLATFORM=offscreen \
    "$source_dir/scripts/demo" >"$work/out" 2>&1 || fail "scripts/demo failed"
grep -q "^install-deps: " "$work/out" || fail "no word on what is installed"
grep -q "ninja: no work to do\|^\[[0-9]*/[0-9]*\]" "$work/out" || fail "no build progress"
grep -qx "== Platform folder: $work/platform" "$work/out" || fail "the platform folder is not named"
grep -q "^Created network \"WSHP Demo\"" "$work/out" || fail "the seeding is not reported"
grep -q "^nvoSpaceTemp	Value=72" "$work/out" || fail "no read of the demo device"
tail -7 "$work/out" | grep -q "^Next, try" || fail "no next commands at the end"
tail -6 "$work/out" | grep -qF "director --root \"$work/platform\" show \"WSHP Demo/Subsystem 1/WSHP-1\"" ||
    fail "no show command on this platform folder"
[ -f "$work/platform/registry.sqlite" ] || fail "the platform folder was not used"
echo "scripts/demo: ok"
