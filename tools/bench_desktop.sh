#!/bin/sh
# Measures the desktop program in a real X window: wall-clock time from launch to the first lobby frame,
# CPU use of the idle lobby, and peak memory. Uses Xvfb when DISPLAY is not set.
#
#   tools/bench_desktop.sh [path/to/chipstack] [runs] [slots]
#
# With "slots", it then also measures the slot machine's reels turning: the slots edition, the first
# machine chosen with Enter, auto spin on with A, CPU over the same span.
#
# Needs Xvfb (package xvfb) when no display is given.
set -eu

exe=${1:-build/release/chipstack}
runs=${2:-5}
idle_seconds=10
[ -x "$exe" ] || { echo "bench_desktop: no program at $exe (build it first)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

if [ -z "${DISPLAY:-}" ]; then
    display=:$(( $$ % 400 + 100 ))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY="$display"
    sleep 1
fi

now_ns() { date +%s%N; }
tck=$(getconf CLK_TCK)

# Launch to first frame, several times; the program also logs its own figure. The first run starts on an
# empty data directory (it creates the preference store); the others reuse it, as every later start does.
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    t0=$(now_ns)
    "$exe" --data-dir "$work/data" 2>"$work/err.log" &
    app_pid=$!
    while ! grep -q "first frame drawn" "$work/err.log" 2>/dev/null; do
        kill -0 "$app_pid" 2>/dev/null || { echo "bench_desktop: the program exited" >&2; cat "$work/err.log" >&2; exit 1; }
        sleep 0.002
    done
    t1=$(now_ns)
    logged=$(sed -n 's/.*first frame drawn \([0-9]*\) ms.*process age \([0-9]*\) ms.*/\1 ms in the program, process age \2 ms/p' "$work/err.log")
    [ "$i" -eq 1 ] && first=" (new data directory)" || first=""
    echo "run $i$first: first frame $(( (t1 - t0) / 1000000 )) ms after launch (wall clock; $logged)"
    if [ "$i" -lt "$runs" ]; then
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    fi
done

# The last run stays up: idle CPU after it settles, then peak memory.
sleep 3
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
# The program's share of one core over the measuring span, printed after the label $1.
cpu_share() {
    c0=$(cpu_ticks)
    w0=$(now_ns)
    sleep "$idle_seconds"
    c1=$(cpu_ticks)
    w1=$(now_ns)
    awk -v c=$((c1 - c0)) -v t="$tck" -v w=$((w1 - w0)) -v what="$1" \
        'BEGIN { printf "%s: %.2f %% of one core over %.1f s (%d clock ticks)\n", what, 100 * c / t / (w / 1e9), w / 1e9, c }'
}
cpu_share "idle lobby"
grep -E "VmHWM|VmRSS" "/proc/$app_pid/status" | tr -s ' \t' ' ' | sed 's/^/memory: /'

if [ "${3:-}" = slots ]; then
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    "$exe" --data-dir "$work/slots" --edition com.chipstack.slots 2>"$work/slots.log" &
    app_pid=$!
    while ! grep -q "first frame drawn" "$work/slots.log" 2>/dev/null; do
        kill -0 "$app_pid" 2>/dev/null || { echo "bench_desktop: the program exited" >&2; cat "$work/slots.log" >&2; exit 1; }
        sleep 0.01
    done
    sleep 1
    win=$(xdotool search --sync --pid "$app_pid" | head -n 1)
    xdotool key --window "$win" Return
    sleep 1
    xdotool key --window "$win" a
    sleep 1
    cpu_share "slot reels on auto spin"
fi
