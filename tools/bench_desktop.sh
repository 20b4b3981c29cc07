#!/bin/sh
# Measures the desktop program in a real X window, every figure beside the naive loop of the same size
# (bench_naive_loop: a window that clears and copies one window-sized texture every frame at 60 frames a
# second, what a loop that redraws everything costs), measured in the same sitting:
#   - wall-clock time from launch to the first lobby frame, several starts, and the process's age then;
#   - CPU use of the idle lobby with a reward due (its glow pulses), and peak memory;
#   - a Roulette spin, several times: the program enters Roulette, lays chips on red, black and zero (so
#     every spin wins and the balance counts up), spins, and the script reads CPU % over the spin, frames a
#     second, the frame-interval p95 and the longest interval, then CPU % over the count-up; Rebet and
#     Spin again; then a Baccarat deal (card flips): CPU % over 4 s and the frames drawn;
#   - Keno with a reward due: CPU % of the idle board, then of several draws (the balls coming one by one);
#   - memory: every screen of the lobby entered in turn, twice, and the peak and resident memory after each
#     round (flat when the second round adds nothing);
#   - Sic Bo, a chip on SMALL and several throws: CPU %, frames a second and intervals over each tumble;
#     then the slot machine's reels (its own edition), one spin at a time with Enter: CPU %, frames a
#     second and intervals over each spin while the reels turn.
# Prints every run, then the medians with each animation's ratio to the naive loop, and the machine's load
# (the 1-minute load average of `uptime`) at the start and the end.
#
#   tools/bench_desktop.sh [--window WxH] [--runs N] [--spins-only] [path/to/chipstack]
#
# CPU time is every thread's, read from /proc/PID/task/*/schedstat (nanoseconds). Frame times come from
# the program itself (CHIPSTACK_FRAME_TIMES). Needs Xvfb (package xvfb) when DISPLAY is not set, and
# xdotool. The window should fit the X screen.
set -eu

window=1280x720
runs=5
spins_only=0
exe=
while [ $# -gt 0 ]; do
    case "$1" in
        --window) window=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --spins-only) spins_only=1; shift ;;
        -*) echo "usage: bench_desktop.sh [--window WxH] [--runs N] [--spins-only] [path/to/chipstack]" >&2; exit 2 ;;
        *) exe=$1; shift ;;
    esac
done
exe=${exe:-build/release/chipstack}
tools=${BENCH_TOOLS:-$(dirname "$exe")}  # bench_points and bench_naive_loop
[ -x "$exe" ] || { echo "bench_desktop: no program at $exe (build it first)" >&2; exit 2; }
for t in bench_points bench_naive_loop; do
    [ -x "$tools/$t" ] || { echo "bench_desktop: no $tools/$t (build the tools)" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "bench_desktop: needs xdotool" >&2; exit 2; }

idle_seconds=10
spin_window=3.0    # seconds of each spin measured, from 0.3 s after Spin (the spin lasts 3.6 s)
count_window=1.2   # seconds of each count-up measured, from 3.75 s after Spin
dice_window=2.1    # seconds of each dice tumble measured, from 0.15 s after Spin (120 ticks, 2.4 s)
keno_window=3.5    # seconds of each Keno draw measured, from 0.3 s after Start (20 balls, 4.4 s)
reel_window=1.4    # seconds of each slot spin measured, from 0.15 s after Enter (the reels turn about 1.8 s)
load() { awk '{ print $1 }' /proc/loadavg; }
load_start=$(load)

. "$(dirname "$0")/x_session.sh"
x_session_start "$window" 100

now_ns() { date +%s%N; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# CPU % of one core of process $1 over the next $2 seconds.
cpu_percent() {
    c0=$(cpu_ns "$1"); w0=$(now_ns)
    sleep "$2"
    c1=$(cpu_ns "$1"); w1=$(now_ns)
    awk -v c=$((c1 - c0)) -v w=$((w1 - w0)) 'BEGIN { printf "%.1f\n", 100 * c / w }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Frames put up between two wall-clock times (microseconds): "fps p95_ms max_ms".
frame_figures() {
    awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b' "$work/frames" | awk '
        NR > 1 { print ($1 - last) / 1000 } { last = $1 }' | sort -g | awk -v span="$(( ($2 - $1) ))" '
        { v[NR] = $1 } END {
            if (NR == 0) { print "0 - -"; exit }
            i = int(NR * 0.95 + 0.999); if (i > NR) i = NR
            printf "%.1f %.1f %.1f\n", (NR + 1) / (span / 1e6), v[i], v[NR] }'
}

start_program() {  # [data directory]
    CHIPSTACK_FRAME_TIMES="$work/frames" "$exe" --data-dir "${1:-$work/data}" --window "$window" --seed 7 \
        2>"$work/err.log" &
    app_pid=$!
    while ! grep -q "first frame drawn" "$work/err.log" 2>/dev/null; do
        kill -0 "$app_pid" 2>/dev/null || { echo "bench_desktop: the program exited" >&2; cat "$work/err.log" >&2; exit 1; }
        sleep 0.002
    done
}
stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

echo "window $window, $runs runs, $(basename "$exe") at $exe"
if [ "$spins_only" -eq 0 ]; then
    # Launch to first frame; the first run starts on an empty data directory (it creates the preference
    # store), the others reuse it, as every later start does.
    i=0
    while [ "$i" -lt "$runs" ]; do
        i=$((i + 1))
        t0=$(now_ns)
        start_program
        t1=$(now_ns)
        logged=$(sed -n 's/.*first frame drawn \([0-9]*\) ms.*process age \([0-9]*\) ms.*/\1 ms in the program, process age \2 ms/p' "$work/err.log")
        [ "$i" -eq 1 ] && first=" (new data directory)" || first=""
        ms=$(( (t1 - t0) / 1000000 ))
        [ "$i" -gt 1 ] && echo "$ms" >>"$work/first"
        age=$(sed -n 's/.*first frame drawn.*process age \([0-9]*\) ms.*/\1/p' "$work/err.log")
        [ "$i" -gt 1 ] && [ -n "$age" ] && echo "$age" >>"$work/first_age"
        echo "start $i$first: first frame $ms ms after launch (wall clock; $logged)"
        if [ "$i" -lt "$runs" ]; then stop_program; fi
    done
    sleep 3
    echo "idle lobby, a reward due: $(cpu_percent "$app_pid" "$idle_seconds") % of one core over $idle_seconds s" | tee "$work/idle"
    grep -E "VmHWM|VmRSS" "/proc/$app_pid/status" | tr -s ' \t' ' ' | sed 's/^/lobby memory: /'
else
    start_program
    sleep 1
fi

# Roulette: where to click in this window size, from a headless run of the same screens.
"$tools/bench_points" --window "$window" btnRoulette selectChip4 btn/btn45 btn/btn46 btn/btn0 btnDeal \
    btnRebet btnHome >"$work/points"
# And Baccarat's, from the lobby: its deal flips cards.
"$tools/bench_points" --window "$window" btnBaccarat selectChip4 btnPlayer btnDeal | sed 's/^/baccarat:/' \
    >>"$work/points"
wid=$(xdotool search --sync --pid "$app_pid" --name Chipstack | head -n 1)
click() {
    set -- $(grep "^$1 " "$work/points")
    xdotool mousemove --window "$wid" "$2" "$3" click 1
    sleep 0.15
}
click btnRoulette
sleep 1.5
for area in selectChip4 btn/btn45 btn/btn46 btn/btn0; do click "$area"; done
sleep 0.5

i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    [ "$i" -gt 1 ] && { click btnRebet; sleep 0.5; }
    click btnDeal
    sleep 0.15  # click() has slept 0.15 s already: 0.3 s after Spin
    a=$(( $(now_ns) / 1000 ))
    spin=$(cpu_percent "$app_pid" "$spin_window")
    b=$(( $(now_ns) / 1000 ))
    sleep 0.45
    count=$(cpu_percent "$app_pid" "$count_window")
    set -- $(frame_figures "$a" "$b")
    echo "spin $i: $spin % of one core, $1 frames/s, frame interval p95 $2 ms, longest $3 ms; count-up $count %"
    echo "$spin" >>"$work/spin"; echo "$1" >>"$work/fps"; echo "$2" >>"$work/p95"; echo "$3" >>"$work/max"
    echo "$count" >>"$work/count"
    sleep 0.8
done
grep -E "VmHWM" "/proc/$app_pid/status" | tr -s ' \t' ' ' | sed 's/^/memory after the spins: /'

# Baccarat: a deal, cards flipping one after another; CPU over the first 4 s and the frames drawn.
click btnHome
sleep 1
click baccarat:btnBaccarat
sleep 1.5
click baccarat:selectChip4
click baccarat:btnPlayer
sleep 0.5
click baccarat:btnDeal
a=$(( $(now_ns) / 1000 ))
deal=$(cpu_percent "$app_pid" 4)
b=$(( $(now_ns) / 1000 ))
set -- $(frame_figures "$a" "$b")
echo "baccarat deal: $deal % of one core over 4 s, $1 frames/s drawn" | tee "$work/deal"

# Resizes: from the resize to the first frame drawn after it, to a smaller size and back.
w=${window%x*}; h=${window#*x}
for size in "$((w * 3 / 4)) $((h * 3 / 4))" "$w $h"; do
    sleep 0.5
    t=$(( $(now_ns) / 1000 ))
    xdotool windowsize "$wid" $size
    sleep 0.6
    ms=$(awk -v t="$t" '$1 > t { printf "%.0f\n", ($1 - t) / 1000; exit }' "$work/frames")
    echo "resize to $(echo $size | tr ' ' x): next frame after ${ms:-?} ms"
    echo "${ms:-9999}" >>"$work/resize"
done
stop_program

# Keno and the memory round, started anew on a data directory of its own (a reward due, chips to stake):
# the idle board, then draws (the first game marks a quick pick, so Start draws at once).
start_program "$work/tour"
sleep 1
wid=$(xdotool search --sync --pid "$app_pid" --name Chipstack | head -n 1)
"$tools/bench_points" --window "$window" btnKeno btnDeal | sed 's/^/keno:/' >>"$work/points"
click keno:btnKeno
sleep 2
for i in 1 2 3; do
    idle=$(cpu_percent "$app_pid" 2)
    echo "keno idle $i, a reward due: $idle % of one core over 2 s"
    echo "$idle" >>"$work/keno_idle"
done
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    click keno:btnDeal
    sleep 0.15
    a=$(( $(now_ns) / 1000 ))
    draw=$(cpu_percent "$app_pid" "$keno_window")
    b=$(( $(now_ns) / 1000 ))
    set -- $(frame_figures "$a" "$b")
    echo "keno draw $i: $draw % of one core, $1 frames/s drawn"
    echo "$draw" >>"$work/keno_draw"
    sleep 1.5
done
xdotool key --window "$wid" Escape
sleep 1
# Every screen of the lobby in turn, twice; Escape goes back to the lobby.
tour="btnBaccarat btnBlackjack btnRoulette btnThreeCardPoker btnCaribbean btnHoldem btnVideoPoker btnSicbo btnFishPrawnCrab btnKeno btnShop btnSlot"
for name in $tour; do
    "$tools/bench_points" --window "$window" "$name" | sed 's/^/tour:/' >>"$work/points"
done
for round in 1 2; do
    for name in $tour; do
        click "tour:$name"
        sleep 1.5
        xdotool key --window "$wid" Escape
        sleep 0.8
    done
    hwm=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$app_pid/status")
    rss=$(awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$app_pid/status")
    echo "memory after every screen, round $round: peak $hwm MB, resident $rss MB" | tee -a "$work/tour_memory"
done
stop_program

# Sic Bo, started anew at the window's own size on a data directory of its own (the Roulette spins have
# spent the first one's chips): a chip on SMALL, then Spin, and Rebet and Spin again.
start_program "$work/sicbo"
sleep 1
"$tools/bench_points" --window "$window" btnSicbo selectChip4 btn/btn0 btnDeal btnRebet | sed 's/^/sicbo:/' \
    >>"$work/points"
wid=$(xdotool search --sync --pid "$app_pid" --name Chipstack | head -n 1)
click sicbo:btnSicbo
sleep 1.5
click sicbo:selectChip4
click sicbo:btn/btn0  # the pointer over the area focuses it, so the tap lays the chip there
sleep 0.5
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    [ "$i" -gt 1 ] && { click sicbo:btnRebet; sleep 0.5; }
    click sicbo:btnDeal
    a=$(( $(now_ns) / 1000 ))
    dice=$(cpu_percent "$app_pid" "$dice_window")
    b=$(( $(now_ns) / 1000 ))
    set -- $(frame_figures "$a" "$b")
    [ "$1" = 0 ] && echo "bench_desktop: no frame drawn over tumble $i: no chip laid, or Spin missed" >&2
    echo "dice tumble $i: $dice % of one core, $1 frames/s, frame interval p95 $2 ms, longest $3 ms"
    echo "$dice" >>"$work/dice"; echo "$1" >>"$work/dice_fps"; echo "$2" >>"$work/dice_p95"
    echo "$3" >>"$work/dice_max"
    sleep 1
done
stop_program

# The slot machine: its edition, the first machine chosen with Enter, then spins one by one with Enter;
# CPU and frames over each spin's turning reels (it lasts about 1.8 s).
CHIPSTACK_FRAME_TIMES="$work/frames" "$exe" --data-dir "$work/slots" --edition com.chipstack.slots \
    --window "$window" --seed 7 2>"$work/slots.log" &
app_pid=$!
while ! grep -q "first frame drawn" "$work/slots.log" 2>/dev/null; do
    kill -0 "$app_pid" 2>/dev/null || { echo "bench_desktop: the program exited" >&2; cat "$work/slots.log" >&2; exit 1; }
    sleep 0.01
done
sleep 1
win=$(xdotool search --sync --pid "$app_pid" | head -n 1)
xdotool key --window "$win" Return
sleep 1
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    xdotool key --window "$win" Return
    sleep 0.15
    a=$(( $(now_ns) / 1000 ))
    reels=$(cpu_percent "$app_pid" "$reel_window")
    b=$(( $(now_ns) / 1000 ))
    set -- $(frame_figures "$a" "$b")
    echo "slot spin $i: $reels % of one core, $1 frames/s, frame interval p95 $2 ms, longest $3 ms"
    echo "$reels" >>"$work/reels"; echo "$1" >>"$work/reels_fps"; echo "$2" >>"$work/reels_p95"
    echo "$3" >>"$work/reels_max"
    sleep 3  # the reels stop, and a win is shown, before Enter spins again
done
stop_program

# The reference, over windows as long as the spin's: the naive loop at the window's size, and once with a
# canvas-sized texture scaled into the window (what the loop copied before).
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    "$tools/bench_naive_loop" --window "$window" --seconds 5 &
    naive_pid=$!
    sleep 1
    naive=$(cpu_percent "$naive_pid" "$spin_window")
    wait "$naive_pid" || true
    echo "naive loop $i: $naive % of one core"
    echo "$naive" >>"$work/naive"
done
"$tools/bench_naive_loop" --window "$window" --seconds 5 --canvas-sized &
naive_pid=$!
sleep 1
scaled=$(cpu_percent "$naive_pid" "$spin_window")
wait "$naive_pid" || true

naive_m=$(median <"$work/naive")
ratio() { awk -v s="$1" -v n="$naive_m" 'BEGIN { if (n > 0 && s != "-") printf "%.2f", s / n; else print "-" }'; }
figure() {  # label file: "label: M % of one core, R of the naive loop"
    m=$(median <"$2")
    echo "$1: $m % of one core, $(ratio "$m") of the naive loop"
}
echo "--- medians at $window (load average $load_start at the start, $(load) at the end, on $(nproc) cores)"
echo "naive loop: $naive_m % of one core (with a canvas-sized texture scaled into the window: $scaled %)"
figure "roulette spin" "$work/spin"
echo "  spin frames: $(median <"$work/fps") frames/s, interval p95 $(median <"$work/p95") ms, longest $(median <"$work/max") ms (worst run $(sort -g "$work/max" | tail -n 1) ms)"
figure "payment count-up" "$work/count"
figure "sic bo tumble" "$work/dice"
echo "  tumble frames: $(median <"$work/dice_fps") frames/s, interval p95 $(median <"$work/dice_p95") ms, longest $(median <"$work/dice_max") ms (worst run $(sort -g "$work/dice_max" | tail -n 1) ms)"
figure "slot reels, one spin" "$work/reels"
echo "  reel frames: $(median <"$work/reels_fps") frames/s, interval p95 $(median <"$work/reels_p95") ms, longest $(median <"$work/reels_max") ms (worst run $(sort -g "$work/reels_max" | tail -n 1) ms)"
figure "keno draw, a reward due" "$work/keno_draw"
figure "keno idle, a reward due" "$work/keno_idle"
cat "$work/deal"
[ -f "$work/idle" ] && cat "$work/idle"
cat "$work/tour_memory"
echo "resize to the next frame: longest $(sort -g "$work/resize" | tail -n 1) ms"
[ -f "$work/first" ] && echo "first frame (warm starts): $(median <"$work/first") ms after launch, the process $(median <"$work/first_age") ms old"
exit 0
