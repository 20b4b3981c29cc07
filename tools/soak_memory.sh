#!/bin/sh
# Plays the desktop program in a real X window for a long while and samples its memory once a minute:
# every screen of the lobby entered in turn, and between them Roulette spins and Sic Bo throws (while the
# chips last), round after round. Prints one line a minute (peak and resident MB) and at the end the
# resident memory's rise from the first sample after warm-up to the last.
#
#   tools/soak_memory.sh [--window WxH] [--minutes N] [path/to/chipstack]
#
# Needs Xvfb when DISPLAY is not set, xdotool, and bench_points beside the program (BENCH_TOOLS elsewhere).
set -eu

window=1920x1080
minutes=60
exe=
while [ $# -gt 0 ]; do
    case "$1" in
        --window) window=$2; shift 2 ;;
        --minutes) minutes=$2; shift 2 ;;
        -*) echo "usage: soak_memory.sh [--window WxH] [--minutes N] [path/to/chipstack]" >&2; exit 2 ;;
        *) exe=$1; shift ;;
    esac
done
exe=${exe:-build/release/chipstack}
tools=${BENCH_TOOLS:-$(dirname "$exe")}
[ -x "$exe" ] && [ -x "$tools/bench_points" ] || { echo "soak_memory: no program or bench_points" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "soak_memory: needs xdotool" >&2; exit 2; }

. "$(dirname "$0")/x_session.sh"
x_session_start "$window" 500

"$exe" --data-dir "$work/data" --window "$window" --seed 7 2>"$work/err.log" &
app_pid=$!
sleep 3
wid=$(xdotool search --sync --pid "$app_pid" --name Chipstack | head -n 1)
tour="btnBaccarat btnBlackjack btnRoulette btnThreeCardPoker btnCaribbean btnHoldem btnVideoPoker btnSicbo btnFishPrawnCrab btnKeno btnShop btnSlot"
for name in $tour; do "$tools/bench_points" --window "$window" "$name" | sed 's/^/tour:/' >>"$work/points"; done
"$tools/bench_points" --window "$window" btnRoulette selectChip4 btn/btn45 btnDeal btnRebet | sed 's/^/roulette:/' >>"$work/points"
"$tools/bench_points" --window "$window" btnSicbo selectChip4 btn/btn0 btnDeal btnRebet | sed 's/^/sicbo:/' >>"$work/points"
click() {
    set -- $(grep "^$1 " "$work/points")
    xdotool mousemove --window "$wid" "$2" "$3" click 1
    sleep 0.2
}
back() { xdotool key --window "$wid" Escape; sleep 0.8; }
sample() {
    kill -0 "$app_pid" 2>/dev/null || { echo "soak_memory: the program exited" >&2; cat "$work/err.log" >&2; exit 1; }
    awk '/VmHWM/ { p = $2 } /VmRSS/ { r = $2 } END { printf "%.0f %.0f\n", p / 1024, r / 1024 }' "/proc/$app_pid/status"
}
start=$(date +%s)
next_sample=$start
minute=0
echo "window $window, $minutes minutes, $(basename "$exe") at $exe"
while [ $(( $(date +%s) - start )) -lt $(( minutes * 60 )) ]; do
    for name in $tour; do
        click "tour:$name"
        sleep 1.2
        case "$name" in
            btnRoulette) click roulette:selectChip4; click roulette:btn/btn45; click roulette:btnDeal; sleep 6
                click roulette:btnRebet; click roulette:btnDeal; sleep 6 ;;
            btnSicbo) click sicbo:selectChip4; click sicbo:btn/btn0; click sicbo:btnDeal; sleep 4 ;;
        esac
        back
        if [ "$(date +%s)" -ge "$next_sample" ]; then
            set -- $(sample)
            echo "minute $minute: peak $1 MB, resident $2 MB"
            echo "$2" >>"$work/rss"
            minute=$((minute + 1))
            next_sample=$((start + minute * 60))
        fi
    done
done
set -- $(sample)
echo "end: peak $1 MB, resident $2 MB"
first=$(sed -n 3p "$work/rss")
echo "resident from minute 2 to the end: ${first:-?} MB -> $2 MB (load average $(cut -d' ' -f1 /proc/loadavg))"
