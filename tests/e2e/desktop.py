"""A private desktop for driving the real game: an X server (Xvfb) and a sound server
(PulseAudio with a null sink whose monitor is recorded), both started and stopped here, plus the
few X and audio helpers the end-to-end test and the benchmark share.

Standard library only, so the test runs on a bare Debian with python3; the X side goes through
xdotool, xwininfo and the server's frame buffer file, the sound side through pulseaudio, pactl
and parec.
"""

import array
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib


class ServerUnavailable(Exception):
    """An X or sound server could not be started at all: the test is skipped, not failed."""


class Failure(Exception):
    """What the game did differs from what it must do."""


# CTest's code for a test that could not run here (no X or sound server): skipped, not failed.
SKIP = 77


class Scenario:
    """A run of the real game: its steps printed with the time since the start, and the faults
    found on the way, which let the run go on."""

    def __init__(self):
        self.faults = []
        self.t0 = time.monotonic()

    def step(self, text):
        print(f"[{time.monotonic() - self.t0:7.2f} s] {text}", flush=True)

    def check(self, condition, message):
        if not condition:
            self.faults.append(message)
            self.step("FAULT: " + message)


def verdict(body, passed, where=""):
    """Runs body(), which returns the faults it found, and prints the verdict: SKIPPED when a
    server could not be started, FAILED with the faults or the failure that stopped the run
    (and `where` the run's files are), else PASSED with `passed`. Returns the exit status."""
    try:
        faults = body()
    except ServerUnavailable as e:
        print(f"SKIPPED: {e}")
        return SKIP
    except Failure as e:
        faults = [str(e)]
    if faults:
        print(f"FAILED: {len(faults)} fault{'s' if len(faults) > 1 else ''}:")
        for fault in faults:
            print("  - " + fault)
        if where:
            print(where)
        return 1
    print(f"PASSED: {passed}")
    return 0


def wait_until(what, predicate, timeout, interval=0.05):
    """Polls predicate until it returns something truthy; raises Failure after timeout s."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def _stop(proc, grace=3.0):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


class Desktop:
    """Xvfb on a free display number and PulseAudio on a private socket, for one run.

    Use as a context manager; everything started is stopped again on the way out, whatever
    happened inside.
    """

    RATE = 44100  # the recording: mono, signed 16 bit

    def __init__(self, workdir=None, width=1024, height=768, keep=False):
        self.own_dir = workdir is None
        self.dir = workdir or tempfile.mkdtemp(prefix="corvallo-desktop-")
        os.makedirs(self.dir, exist_ok=True)
        self.width, self.height = width, height
        self.keep = keep
        self.xvfb = self.pulse = self.recorder = None
        self.display = None
        self.recording = os.path.join(self.dir, "monitor.raw")
        self.env = {}
        self.extra = []  # window manager, compositor: stopped before the servers

    # -- start and stop ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x()
            self._start_pulse()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        for proc in reversed(self.extra):
            _stop(proc)
        self.extra = []
        _stop(self.recorder)
        _stop(self.pulse)
        _stop(self.xvfb)
        self.recorder = self.pulse = self.xvfb = None
        if self.own_dir and not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)

    def _start_x(self):
        if not shutil.which("Xvfb"):
            raise ServerUnavailable("Xvfb is not installed")
        # -displayfd lets the server pick a free display number and tell us which.
        rfd, wfd = os.pipe()
        log = open(os.path.join(self.dir, "xvfb.log"), "wb")
        # The screen's frame buffer lives in a file there: screenshots read exactly what is on
        # the screen. (A GetImage of the root window can miss windows that were mapped later:
        # it showed the player selection black while the screen had it drawn.) No pointer is
        # drawn, so none lands in a screenshot.
        self.framebuffer_dir = os.path.join(self.dir, "screen")
        os.makedirs(self.framebuffer_dir, exist_ok=True)
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", f"{self.width}x{self.height}x24",
             "-fbdir", self.framebuffer_dir, "-nocursor", "-nolisten", "tcp", "-noreset",
             "+extension", "DAMAGE"],
            pass_fds=[wfd], stdout=log, stderr=log, stdin=subprocess.DEVNULL)
        os.close(wfd)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([rfd], [], [], max(0.0, left))
            chunk = os.read(rfd, 64) if ready else b""
            if not chunk:
                break
            number += chunk
        os.close(rfd)
        if not number.strip().isdigit():
            raise ServerUnavailable("Xvfb did not start: " + self._tail("xvfb.log"))
        self.display = ":" + number.strip().decode()
        self.env["DISPLAY"] = self.display

    def _start_pulse(self):
        if not shutil.which("pulseaudio") or not shutil.which("parec"):
            raise ServerUnavailable("pulseaudio or parec is not installed")
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        socket = os.path.join(runtime, "native")
        script = os.path.join(self.dir, "corvallo.pa")
        with open(script, "w") as f:
            f.write("load-module module-null-sink sink_name=e2e "
                    f"rate={self.RATE} sink_properties=device.description=e2e\n"
                    "set-default-sink e2e\n"
                    "set-default-source e2e.monitor\n"
                    f"load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n")
        client_conf = os.path.join(self.dir, "client.conf")
        with open(client_conf, "w") as f:
            # No client may start a sound server of its own behind our back.
            f.write("autospawn = no\n")
        self.env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "PULSE_RUNTIME_PATH": runtime,
            "PULSE_STATE_PATH": os.path.join(home, "pulse-state"),
            "PULSE_SERVER": "unix:" + socket,
            "PULSE_CLIENTCONFIG": client_conf,
        })
        base = ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                "--use-pid-file=no", "-n", "-F", script, "--log-target=stderr"]
        # As an ordinary user this is all it takes; as root PulseAudio grumbles but serves
        # a per-user instance all the same. Some builds refuse root outright unless it runs
        # system-wide, so that is the second try.
        tries = [base]
        if os.geteuid() == 0:
            tries.append(base + ["--system", "--disallow-module-loading=no"])
        for n, cmd in enumerate(tries):
            log = open(os.path.join(self.dir, f"pulseaudio{n}.log"), "wb")
            self.pulse = subprocess.Popen(cmd, env=self.child_env(), stdout=log, stderr=log,
                                          stdin=subprocess.DEVNULL)
            if self._pulse_ready(10):
                break
            _stop(self.pulse)
            self.pulse = None
        if self.pulse is None:
            raise ServerUnavailable("pulseaudio did not start: " + self._tail("pulseaudio0.log"))
        self._start_recorder()

    def _pulse_ready(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.pulse.poll() is not None:
                return False
            r = subprocess.run(["pactl", "list", "short", "sinks"], env=self.child_env(),
                               capture_output=True, text=True)
            if r.returncode == 0 and "e2e" in r.stdout:
                return True
            time.sleep(0.1)
        return False

    def _start_recorder(self):
        out = open(self.recording, "wb")
        self.recorder = subprocess.Popen(
            ["parec", "--device=e2e.monitor", f"--rate={self.RATE}", "--channels=1",
             "--format=s16le", "--raw", "--latency-msec=10"],
            env=self.child_env(), stdout=out, stderr=subprocess.DEVNULL,
            stdin=subprocess.DEVNULL)
        # The recording has started once bytes arrive: the null sink runs on the clock even
        # while nobody plays, so its monitor delivers silence from the first moment.
        wait_until("the recorder to deliver", lambda: os.path.getsize(self.recording) > 0, 10)

    def _tail(self, name):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return f.read()[-600:].strip()
        except OSError:
            return ""

    def child_env(self, **extra):
        env = dict(os.environ)
        env.update(self.env)
        env.update(extra)
        return env

    # -- the recording -------------------------------------------------------------------

    def mark(self):
        """The position, in samples, the recording has reached now."""
        return os.path.getsize(self.recording) // 2

    def samples(self, start=0, end=None):
        with open(self.recording, "rb") as f:
            f.seek(start * 2)
            data = f.read(-1 if end is None else max(0, (end - start) * 2))
        a = array.array("h")
        a.frombytes(data[: len(data) // 2 * 2])
        if struct.pack("=h", 1) != struct.pack("<h", 1):
            a.byteswap()
        return a

    def save_wav(self, path):
        import wave
        s = self.samples()
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(self.RATE)
            w.writeframes(s.tobytes())

    # -- X helpers -----------------------------------------------------------------------

    def run(self, *cmd, check=True):
        r = subprocess.run(cmd, env=self.child_env(), capture_output=True, text=True)
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(cmd)} failed: {r.stderr.strip()}")
        return r.stdout

    def visible_windows(self, pid=None, name=None):
        args = ["xdotool", "search", "--onlyvisible"]
        if pid is not None:
            args += ["--pid", str(pid)]
        if name is not None:
            args += ["--name", name]
        out = self.run(*args, check=False)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen, or None once it has gone."""
        r = subprocess.run(["xwininfo", "-id", str(window)], env=self.child_env(),
                           capture_output=True, text=True)
        if r.returncode != 0:
            return None
        values = {}
        for key, field in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("w", "Width"), ("h", "Height"), ("state", "Map State")):
            m = re.search(rf"^\s*{field}:\s*(\S+)", r.stdout, re.M)
            values[key] = m.group(1) if m else None
        if values["state"] != "IsViewable":
            return None
        return tuple(int(values[k]) for k in ("x", "y", "w", "h"))

    def window_name(self, window):
        return self.run("xdotool", "getwindowname", str(window), check=False).rstrip("\n")

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(int(x)), str(int(y)))
        time.sleep(0.1)
        self.run("xdotool", "click", "1")

    def focus(self, window):
        # There is no window manager: give the keyboard to a window as one would on a click.
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "60", text)

    def frame(self, window):
        """(x, y, width, height) of a window's outer frame, title bar and borders included, as
        the window manager says in _NET_FRAME_EXTENTS; the window itself without one."""
        g = self.geometry(window)
        if g is None:
            return None
        out = self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check=False)
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
        return g[0] - left, g[1] - top, g[2] + left + right, g[3] + top + bottom

    def start_window_manager(self, name):
        """Starts a window manager (openbox, xfwm4) on the display; it stops with the desktop.
        Returns once it manages the screen (it has set _NET_SUPPORTING_WM_CHECK)."""
        if not shutil.which(name):
            raise ServerUnavailable(f"{name} is not installed")
        log = open(os.path.join(self.dir, f"{name}.log"), "wb")
        # xfwm4 reads its settings through xfconf, which needs a session bus of its own.
        cmd = [name] if name != "xfwm4" else ["dbus-run-session", "--", name, "--compositor=off"]
        self.wm = subprocess.Popen(cmd, env=self.child_env(), stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL)
        self.extra.append(self.wm)

        def managing():
            if self.wm.poll() is not None:
                raise ServerUnavailable(f"{name} did not start: " + self._tail(f"{name}.log"))
            out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
            return "window id" in out
        wait_until(f"{name} to manage the screen", managing, 20)

    def close_from_outside(self, title):
        """Closes a window by its title as a taskbar or a window list does."""
        self.run("wmctrl", "-c", title)

    def screenshot(self):
        # Let the server finish what the clients have asked of it before looking.
        self.run("xwininfo", "-root")
        with open(os.path.join(self.framebuffer_dir, "Xvfb_screen0"), "rb") as f:
            return Image.from_xwd(f.read())


class Image:
    """An RGB picture, 3 bytes a pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_xwd(data):
        fields = struct.unpack(">25I", data[:100])
        header_size, version, fmt, depth, width, height = fields[:6]
        byte_order, bpp, bytes_per_line = fields[7], fields[11], fields[12]
        masks = fields[14:17]
        ncolors = fields[19]
        if version != 7 or fmt != 2 or bpp not in (24, 32) or masks != (0xFF0000, 0xFF00, 0xFF):
            raise Failure(f"unexpected screen dump format: version {version}, format {fmt}, "
                          f"{bpp} bits a pixel, masks {masks}")
        pixels = data[header_size + 12 * ncolors:]
        rgb = bytearray(width * height * 3)
        # Byte order 0 is least significant byte first: B, G, R (, pad).
        step = bpp // 8
        if byte_order == 0:
            r, g, b = 2, 1, 0
        else:
            r, g, b = step - 3, step - 2, step - 1
        for y in range(height):
            row = pixels[y * bytes_per_line: y * bytes_per_line + width * step]
            out = memoryview(rgb)[y * width * 3: (y + 1) * width * 3]
            out[0::3] = row[r::step]
            out[1::3] = row[g::step]
            out[2::3] = row[b::step]
        return Image(width, height, rgb)

    def crop(self, x, y, w, h):
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.width - x), min(h, self.height - y)
        rgb = bytearray()
        for row in range(y, y + h):
            start = (row * self.width + x) * 3
            rgb += self.rgb[start: start + w * 3]
        return Image(w, h, rgb)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i: i + 3])

    def distinct_colours(self):
        return len({bytes(self.rgb[i: i + 3]) for i in range(0, len(self.rgb), 3)})

    def mean_abs_difference(self, other):
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError("pictures of different sizes")
        a, b = self.rgb, other.rgb
        return sum(abs(x - y) for x, y in zip(a, b)) / max(1, len(a))

    def save_png(self, path):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw.append(0)
            raw += self.rgb[y * stride: (y + 1) * stride]

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
               + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


# -- sound analysis ------------------------------------------------------------------------

def rms(samples):
    if not samples:
        return 0.0
    return (sum(s * s for s in samples) / len(samples)) ** 0.5


def onsets(samples, rate, min_gap_ms=40.0, frame_ms=1.0, rise=2.5, floor=300.0):
    """Sample positions where a sharp sound starts: a frame whose energy jumps well above the
    frames just before it. Each onset is refined to the first sample past a quarter of the
    burst's peak, so identical sounds are timed at the same point of their waveform."""
    frame = max(1, int(rate * frame_ms / 1000))
    n = len(samples) // frame
    energy = [rms(samples[i * frame:(i + 1) * frame]) for i in range(n)]
    gap = int(min_gap_ms / frame_ms)
    found = []
    last = -gap
    for i in range(4, n):
        before = max(energy[i - 4:i - 1]) if i >= 4 else 0.0
        if energy[i] > floor and energy[i] > rise * max(before, floor / rise) and i - last >= gap:
            # The peak of the burst within the next few ms.
            window = samples[max(0, (i - 2) * frame):(i + 6) * frame]
            peak = max((abs(s) for s in window), default=0)
            start = max(0, (i - 2) * frame)
            for j, s in enumerate(window):
                if abs(s) >= peak / 4:
                    found.append(start + j)
                    break
            last = i
    return found


def signal_name(status):
    if status is not None and status < 0:
        try:
            return signal.Signals(-status).name
        except ValueError:
            pass
    return str(status)


class WestonDesktop(Desktop):
    """A Wayland session instead of the X server: weston's headless back end with Xwayland,
    and the same sound server. `display` is Xwayland's X display, `wayland` the compositor's
    socket; X helpers work on the X side. There is no frame buffer file to take screenshots
    from."""

    def _start_x(self):
        if not shutil.which("weston") or not shutil.which("Xwayland"):
            raise ServerUnavailable("weston or Xwayland is not installed")
        runtime = os.path.join(self.dir, "wayland-run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.wayland = f"corvallo-e2e-{os.getpid()}"
        log_path = os.path.join(self.dir, "weston.log")
        proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--xwayland", f"--socket={self.wayland}",
             f"--width={self.width}", f"--height={self.height}", "--idle-time=0", f"--log={log_path}"],
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.extra.append(proc)

        def listening():
            if proc.poll() is not None:
                raise ServerUnavailable("weston did not start: " + self._tail("weston.log"))
            m = re.search(r"xserver listening on display (:\d+)", self._tail_all("weston.log"))
            return m and m.group(1)
        self.display = wait_until("weston's Xwayland", listening, 20)
        self.env.update({"DISPLAY": self.display, "WAYLAND_DISPLAY": self.wayland,
                         "XDG_SESSION_TYPE": "wayland", "WESTON_RUNTIME": runtime})

    def _start_pulse(self):
        super()._start_pulse()
        # The sound server's runtime folder replaced the compositor's: name its socket in full.
        self.env["WAYLAND_DISPLAY"] = os.path.join(self.env["WESTON_RUNTIME"], self.wayland)

    def _tail_all(self, name):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""
