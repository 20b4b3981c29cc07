# Sourced by the desktop benchmarks: a work directory, and an X server of the window's size when DISPLAY is
# not set, both gone when the script ends (with the program, if app_pid names one still running).
#   x_session_start WINDOW DISPLAY_BASE
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
x_session_start() {
    if [ -z "${DISPLAY:-}" ]; then
        display=:$(( $$ % 400 + $2 ))
        Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY="$display"
        sleep 1
    fi
}
