#!/usr/bin/env bash
# scripts/fuzz on a build folder of stand-in targets: a finding lands in the
# build folder's fuzz-findings/ and fails the run; a clean run passes and
# leaves the source tree alone.
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A stand-in target: writes a crash file where -artifact_prefix points when
# FIND is set, and records its corpus folders.
make_target() {
    mkdir -p "$work/$1/fuzz/demo"
    cat >"$work/$1/fuzz/demo/fuzz_demo" <<TARGET
#!/usr/bin/env bash
for a in "\$@"; do
    case \$a in
    -artifact_prefix=*) [ -n "$2" ] && printf x >"\${a#-artifact_prefix=}crash-1" ;;
    -*) ;;
    *) echo "\$a" >>"$work/$1/corpora" ;;
    esac
done
exit 0
TARGET
    chmod +x "$work/$1/fuzz/demo/fuzz_demo"
}

make_target clean ""
FUZZ_SECONDS=1 "$source_dir/scripts/fuzz" "$work/clean" >/dev/null 2>&1 || fail "a clean run failed"
[ "$(head -1 "$work/clean/corpora")" = "$work/clean/fuzz-corpus/demo" ] || fail "the working corpus is not in the build folder"

make_target finding yes
FUZZ_SECONDS=1 "$source_dir/scripts/fuzz" "$work/finding" >/dev/null 2>"$work/err" && fail "a finding did not fail the run"
[ -f "$work/finding/fuzz-findings/demo/crash-1" ] || fail "the finding is not under the build folder"
grep -q "fuzz-findings/demo/crash-1" "$work/err" || fail "the finding is not named"
# An old finding fails the next run too.
FUZZ_SECONDS=1 "$source_dir/scripts/fuzz" "$work/finding" >/dev/null 2>&1 && fail "an old finding was forgotten"
ls "$source_dir"/crash-* >/dev/null 2>&1 && fail "a crash file in the source tree"
echo "scripts/fuzz: ok"
