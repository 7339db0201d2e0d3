#!/usr/bin/python3
"""Programs as a user meets them, each a separate process on the X server in
$DISPLAY (a private Xvfb): the server's own events are the clock, not a poll.

  xprocess.py dialogs ROUNDS NAME=COMMAND...
      start to the mapped window; Escape (sent through XTEST once the window
      has settled) to the process's end; the peak resident memory.
  xprocess.py window ROUNDS NAME=COMMAND...
      start to the first paint and to the last paint (no more damage for
      150 ms: the window settled), and the peak resident memory. A "{size}"
      in a command is replaced by the first program's window size, "W H".

  xprocess.py exit ROUNDS NAME=COMMAND...
      start to the process's end (a program that closes by itself), and the
      peak resident memory.

The first NAME is the program measured, the others its baselines: every
figure is printed as a ratio against each of them. Each program is started
alone and measured before the next starts; the programs take turns in every
round, in an order shuffled per round, and each figure is a median.

The peak memory is the child's ru_maxrss from wait4, the figure
/usr/bin/time -v prints as "Maximum resident set size".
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
XK_ESCAPE = 0xFF1B
REVERT_TO_POINTER_ROOT = 1
DAMAGE_REPORT_RAW = 0
QUIET_SECONDS = 0.150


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


def load(name, soname):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name) or soname)


class X:
    """The display, its root window watched for maps and for damage."""

    def __init__(self):
        x = load("X11", "libX11.so.6")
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
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("xprocess: cannot open the display")
        # A window may be gone when it is asked about; that is not fatal.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda d, e: 0)
        x.XSetErrorHandler(ctypes.cast(self._ignore, ctypes.c_void_p))
        self.root = x.XDefaultRootWindow(self.display)
        x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.tst = load("Xtst", "libXtst.so.6")
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                               ctypes.c_ulong]
        dmg = load("Xdamage", "libXdamage.so.1")
        dmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int)]
        dmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        dmg.XDamageCreate.restype = ctypes.c_ulong
        base, error = ctypes.c_int(), ctypes.c_int()
        if not dmg.XDamageQueryExtension(self.display, ctypes.byref(base), ctypes.byref(error)):
            sys.exit("xprocess: the X server has no DAMAGE extension")
        self.damage_notify = base.value  # XDamageNotify is the extension's event 0
        # Drawing into any window counts as damage to the root, its ancestor.
        dmg.XDamageCreate(self.display, self.root, DAMAGE_REPORT_RAW)
        x.XSync(self.display, 0)
        self.fd = x.XConnectionNumber(self.display)

    def events(self, timeout):
        """The events that arrive within `timeout` seconds (at least one
        wait), each as (time, type, window, override_redirect)."""
        x, d, event = self.x, self.display, XEvent()
        x.XFlush(d)
        if not x.XPending(d):
            select.select([self.fd], [], [], max(0.0, timeout))
        out = []
        while x.XPending(d):
            x.XNextEvent(d, ctypes.byref(event))
            out.append((time.monotonic(), event.type, event.xmap.window,
                        event.xmap.override_redirect))
        return out

    def drain(self):
        self.events(0)

    def size(self, window):
        root, v = ctypes.c_ulong(), [ctypes.c_uint() for _ in range(6)]
        ok = self.x.XGetGeometry(self.display, window, ctypes.byref(root),
                                 *[ctypes.byref(n) for n in v])
        return (v[2].value, v[3].value) if ok else None

    def press_escape(self, window):
        x, d = self.x, self.display
        x.XSetInputFocus(d, window, REVERT_TO_POINTER_ROOT, 0)
        code = x.XKeysymToKeycode(d, XK_ESCAPE)
        self.tst.XTestFakeKeyEvent(d, code, 1, 0)
        self.tst.XTestFakeKeyEvent(d, code, 0, 0)
        x.XFlush(d)


def wait_exit(proc, timeout):
    """(time of the end, peak RSS in MiB), or None when it did not end."""
    fd = os.pidfd_open(proc.pid)
    try:
        ready, _, _ = select.select([fd], [], [], timeout)
    finally:
        os.close(fd)
    if not ready:
        return None
    ended = time.monotonic()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return ended, usage.ru_maxrss / 1024.0


def stop(proc):
    if proc.returncode is None:
        proc.send_signal(signal.SIGTERM)
        if wait_exit(proc, 5) is None:
            proc.kill()
            proc.wait()


class Run:
    """One start of one program, followed on the server until it settles."""

    def __init__(self, xs, argv, timeout=20.0):
        xs.drain()
        self.start = time.monotonic()
        self.proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self.mapped = self.first = self.last = None
        while self.window is None and time.monotonic() - self.start < timeout:
            for t, kind, window, override in xs.events(0.05):
                if kind == MAP_NOTIFY and not override and self.window is None:
                    self.window, self.mapped = window, t
                elif kind == xs.damage_notify and self.window is not None:
                    self.first = self.first or t
                    self.last = t
            if self.window is None and self.proc.poll() is not None:
                return
        # Settled: no damage for QUIET_SECONDS (or 10 s of it, for a window
        # that animates).
        while self.window is not None and time.monotonic() - self.start < timeout:
            quiet_until = (self.last or self.mapped) + QUIET_SECONDS
            if time.monotonic() >= quiet_until:
                break
            for t, kind, _, _ in xs.events(quiet_until - time.monotonic()):
                if kind == xs.damage_notify:
                    self.first = self.first or t
                    self.last = t

    def ms(self, t):
        return (t - self.start) * 1000.0


def measure_dialog(xs, argv):
    run = Run(xs, argv)
    if run.window is None:
        stop(run.proc)
        return None
    pressed = time.monotonic()
    xs.press_escape(run.window)
    ended = wait_exit(run.proc, 5)
    if ended is None:
        stop(run.proc)
        return None
    time.sleep(0.05)  # the server's clean-up of the window
    xs.drain()
    return {"map": run.ms(run.mapped), "close": (ended[0] - pressed) * 1000.0, "peak": ended[1]}


def measure_window(xs, argv):
    run = Run(xs, argv)
    size = xs.size(run.window) if run.window else None
    run.proc.send_signal(signal.SIGTERM)
    ended = wait_exit(run.proc, 5)
    if ended is None:
        stop(run.proc)
    time.sleep(0.05)
    xs.drain()
    if run.window is None or run.first is None:
        return None
    return {"first": run.ms(run.first), "settled": run.ms(run.last),
            "peak": ended[1] if ended else float("nan"), "size": size}


def measure_exit(xs, argv):
    xs.drain()
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ended = wait_exit(proc, 20)
    if ended is None:
        stop(proc)
        return None
    time.sleep(0.05)
    xs.drain()
    return {"exit": (ended[0] - start) * 1000.0, "peak": ended[1]}


FIGURES = {
    "dialogs": (measure_dialog, [("map", "start to mapped window, ms"),
                                 ("close", "Escape to process end, ms"),
                                 ("peak", "peak resident memory, MiB")]),
    "window": (measure_window, [("first", "start to first paint, ms"),
                                ("settled", "start to settled window, ms"),
                                ("peak", "peak resident memory, MiB")]),
    "exit": (measure_exit, [("exit", "start to process end, ms"),
                            ("peak", "peak resident memory, MiB")]),
}


def main():
    mode, rounds = sys.argv[1], int(sys.argv[2])
    measure, figures = FIGURES[mode]
    tools = []
    for arg in sys.argv[3:]:
        name, _, command = arg.partition("=")
        tools.append((name, command))
    xs = X()
    # One unmeasured start each (the first reads the libraries from disk);
    # the first program's gives the size its baselines take.
    size = "640 480"
    argvs = {}
    for name, command in tools:
        argvs[name] = shlex.split(command.replace("{size}", size))
        result = measure(xs, argvs[name])
        if name == tools[0][0] and result and result.get("size"):
            size = "%d %d" % result["size"]
    results = {name: [] for name, _ in tools}
    order = [name for name, _ in tools]
    rng = random.Random(14)
    for _ in range(rounds):
        rng.shuffle(order)
        for name in order:
            result = measure(xs, argvs[name])
            if result:
                results[name].append(result)
    subject = tools[0][0]
    if not results[subject]:
        sys.exit(f"xprocess: {subject} showed no window")
    median = {name: {key: statistics.median(r[key] for r in rs) for key, _ in figures}
              for name, rs in results.items() if rs}
    print(f"{rounds} alternating rounds, medians; ratio = {subject} / the program")
    for key, label in figures:
        print(f"  {label}")
        for name, _ in tools:
            if name not in median:
                print(f"    {name:16} no window in {rounds} rounds")
                continue
            value = median[name][key]
            ratio = median[subject][key] / value if value else float("nan")
            print(f"    {name:16} {value:9.1f}" + ("" if name == subject else f"   ratio {ratio:5.2f}"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
