#!/usr/bin/python3
"""Start to mapped window: how long after a dialog program is started its
window appears on the X server, and how much memory it holds at that moment.

Runs on the display in $DISPLAY (a private Xvfb started by startup_peers.sh).
Listens on the root window for MapNotify (SubstructureNotify) through libX11,
so the moment is the server's own event, not a poll. Each program is started
alone, measured, and ended by its process id before the next starts; the
programs take turns in every round, in an order shuffled per round.

    startup_peers.py ROUNDS NAME=COMMAND... (COMMAND split like a shell's words)
"""
import ctypes
import ctypes.util
import os
import random
import select
import shlex
import signal
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def open_x():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("startup_peers: cannot open the display")
    x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x.XSync(display, 0)
    return x, display


def drain(x, display):
    event = XEvent()
    while x.XPending(display):
        x.XNextEvent(display, ctypes.byref(event))


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return float("nan")


def end(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def measure(x, display, argv, timeout=20.0):
    """Milliseconds from the start to the first mapped top-level window, and
    the resident memory then; None when no window came."""
    fd = x.XConnectionNumber(display)
    drain(x, display)
    event = XEvent()
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    try:
        while mapped is None and time.monotonic() - start < timeout:
            x.XFlush(display)
            while x.XPending(display):
                x.XNextEvent(display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    mapped = time.monotonic()
                    break
            if mapped is None:
                if proc.poll() is not None:
                    break
                select.select([fd], [], [], 0.05)
        memory = rss_mib(proc.pid) if mapped is not None else float("nan")
    finally:
        end(proc)
    time.sleep(0.15)  # the window's unmapping and destruction
    drain(x, display)
    if mapped is None:
        return None
    return (mapped - start) * 1000.0, memory


def main():
    rounds = int(sys.argv[1])
    tools = []
    for spec in sys.argv[2:]:
        name, _, command = spec.partition("=")
        tools.append((name, shlex.split(command)))
    x, display = open_x()
    times = {name: [] for name, _ in tools}
    memory = {name: [] for name, _ in tools}
    # One unmeasured start each: the first start reads the libraries from disk.
    for _, argv in tools:
        measure(x, display, argv)
    order = list(tools)
    rng = random.Random(14)
    for _ in range(rounds):
        rng.shuffle(order)
        for name, argv in order:
            result = measure(x, display, argv)
            if result:
                times[name].append(result[0])
                memory[name].append(result[1])
    base_name = tools[0][0]
    if not times[base_name]:
        sys.exit(f"startup_peers: {base_name} showed no window")
    base = statistics.median(times[base_name])
    print(f"{'program':10} {'median ms':>10} {'min ms':>8} {'RSS MiB':>8} {'ratio':>7}")
    behind = []
    for name, _ in tools:
        if not times[name]:
            print(f"{name:10} showed no window in {rounds} rounds")
            continue
        med = statistics.median(times[name])
        ratio = med / base
        print(f"{name:10} {med:10.1f} {min(times[name]):8.1f} "
              f"{statistics.median(memory[name]):8.1f} {ratio:7.2f}")
        if name != base_name and ratio <= 1.0:
            behind.append(name)
    print(f"ratio = the program's median start to mapped window / {base_name}'s "
          f"({rounds} interleaved rounds); above 1 means {base_name} is ahead")
    if behind:
        print(f"{base_name} is NOT ahead of: {', '.join(behind)}")
        return 1
    print(f"{base_name} is ahead of every peer measured")
    return 0


if __name__ == "__main__":
    sys.exit(main())
