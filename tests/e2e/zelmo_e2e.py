"""Drives the real zelmo under Xvfb with openbox (or another window manager, or none), the way a
player does: real X input through xdotool, the screen read back with ImageMagick's import. Only the
standard library is used.

A session owns one X server and one window manager; a Game owns one zelmo process started from a
fresh copy of the program in a fresh folder with a fresh data folder, so its data file starts empty.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path


class E2EError(AssertionError):
    pass


def _run(cmd, env=None, check=True, timeout=30):
    return subprocess.run(cmd, env=env, check=check, timeout=timeout,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)


class Shot:
    """A screenshot as RGB pixels."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(ppm):
        # P6 header: magic, width, height, maxval, each followed by whitespace.
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not ppm[pos:pos + 1].isspace():
                pos += 1
            fields.append(ppm[start:pos])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise E2EError("unexpected screenshot format %r" % fields)
        width, height = int(fields[1]), int(fields[2])
        return Shot(width, height, ppm[pos + 1:pos + 1 + width * height * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def reduced(self, scale):
        """The picture a game enlarged `scale` times drew: one pixel of every scale x scale block."""
        if scale == 1:
            return self
        w, h = self.width // scale, self.height // scale
        rows = [self.data[(y * scale * self.width) * 3:(y * scale * self.width + w * scale) * 3]
                for y in range(h)]
        return Shot(w, h, b"".join(bytes(row[i:i + 3]) for row in rows for i in range(0, len(row), 3 * scale)))

    def enlarged(self, scale):
        """Every pixel as a scale x scale block, as the game shows a picture on a big screen."""
        rows = []
        for y in range(self.height):
            row = self.data[y * self.width * 3:(y + 1) * self.width * 3]
            wide = b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))
            rows.extend([wide] * scale)
        return Shot(self.width * scale, self.height * scale, b"".join(rows))

    def crop(self, x, y, w, h):
        rows = [self.data[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3]
                for r in range(h)]
        return Shot(w, h, b"".join(rows))

    def ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save(self, path):
        Path(path).write_bytes(self.ppm())

    def save_png(self, path):
        subprocess.run(["convert", "ppm:-", "png:" + str(path)], input=self.ppm(), check=True)


def read_bmp(path):
    """A bottom-up BMP of 24 bits or of 256 colours (as the art generator writes them) as a Shot."""
    raw = Path(path).read_bytes()
    offset = int.from_bytes(raw[10:14], "little")
    header = int.from_bytes(raw[14:18], "little")
    width = int.from_bytes(raw[18:22], "little", signed=True)
    height = int.from_bytes(raw[22:26], "little", signed=True)
    bits = int.from_bytes(raw[28:30], "little")
    if bits == 24:
        def line_rgb(line):
            return bytes(b for i in range(0, len(line), 3) for b in (line[i + 2], line[i + 1], line[i]))
    elif bits == 8:
        used = int.from_bytes(raw[46:50], "little") or 256
        table = raw[14 + header:14 + header + 4 * used]
        palette = [bytes((table[4 * i + 2], table[4 * i + 1], table[4 * i])) for i in range(used)]

        def line_rgb(line):
            return b"".join(palette[i] for i in line)
    else:
        raise E2EError("%s: %d bits per pixel, expected 24 or 8" % (path, bits))
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for r in range(abs(height)):
        src = (abs(height) - 1 - r) if height > 0 else r
        rows.append(line_rgb(raw[offset + src * stride:offset + src * stride + width * bits // 8]))
    return Shot(width, abs(height), b"".join(rows))


def _displays():
    """The display numbers to try: by default whichever is free (Xvfb picks it); where several
    people share a machine, ZELMO_E2E_DISPLAYS="170-179" keeps the servers within one's own range."""
    chosen = os.environ.get("ZELMO_E2E_DISPLAYS")
    if not chosen:
        return [None]
    first, _, last = chosen.partition("-")
    return [":%d" % n for n in range(int(first), int(last or first) + 1)]


def _start_xvfb(display, width, height):
    """The server and the number it reports once it listens; no number when it could not start
    (another server holds that display)."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb"] + ([display] if display else []) + ["-displayfd", str(write_fd), "-screen", "0",
                                                     "%dx%dx24" % (width, height), "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        xvfb.wait()
    return xvfb, number


class Session:
    """An X server with a window manager, on a display of its own."""

    def __init__(self, width=1280, height=800, window_manager="openbox"):
        self.width, self.height = width, height
        if not shutil.which("Xvfb"):
            raise E2EError("Xvfb is not installed: run scripts/install-deps")
        for display in _displays():
            self.xvfb, number = _start_xvfb(display, width, height)
            if number:
                break
        else:
            raise E2EError("Xvfb did not start (no display number reported)")
        self.display = ":" + number
        # Everything the session puts on disk (the runtime folder, the games' folders with their
        # copies of the program, their logs) lies in one folder, removed when the session closes.
        self.scratch = Path(tempfile.mkdtemp(prefix="zelmo-e2e-"))
        # One login: every copy started in this session shares the runtime folder, where the
        # single-instance lock lives.
        self.runtime = str(self.scratch / "run")
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        self.wm = None
        if window_manager:
            if not shutil.which(window_manager):
                self.close()
                raise E2EError("%s is not installed: run scripts/install-deps" % window_manager)
            self.wm = subprocess.Popen([window_manager], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            self.wait_for_window_manager()

    def wait_for_window_manager(self, timeout=90.0):
        """Until the window manager names itself on the root window, as every EWMH one does. On a
        busy machine of two cores, with the other journeys starting theirs, that can take a while:
        fluxbox alone takes 2.5 s to come up on an idle one."""
        deadline = time.monotonic() + timeout
        while True:
            found = _run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, check=False)
            if b"window id" in found.stdout:
                return
            if time.monotonic() > deadline:
                raise E2EError("the window manager did not start within %d s" % timeout)
            time.sleep(0.1)

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        for p in (self.wm, self.xvfb):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def shot(self):
        png = _run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                   env=self.env)
        return Shot.from_ppm(png.stdout)

    def xdotool(self, *args):
        return _run(["xdotool", *map(str, args)], env=self.env).stdout.decode()

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.05)
        self.xdotool("click", button)

    def key(self, name):
        self.xdotool("key", "--clearmodifiers", name)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)

    def windows(self, caption):
        """The top-level windows whose caption is exactly `caption`."""
        result = _run(["xdotool", "search", "--name", caption.split()[0]], env=self.env, check=False)
        return [int(w) for w in result.stdout.decode().split()
                if self.xdotool("getwindowname", w).rstrip("\n") == caption]

    def active_window(self):
        result = _run(["xdotool", "getactivewindow"], env=self.env, check=False)
        return int(result.stdout or 0)

    def wait_until(self, what, predicate, timeout=20.0, every=0.2):
        """Looks at the screen until predicate(shot) holds."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot()
            if predicate(shot):
                return shot
            if time.monotonic() > deadline:
                path = Path.cwd() / ("zelmo-e2e-%s.ppm" % what.replace(" ", "-"))
                shot.save(path)
                raise E2EError("timed out waiting for %s (screen saved to %s)" % (what, path))
            time.sleep(every)


# The user "nobody": a player who is not root, for runs of the tests as root.
PLAYER = 65534


class Game:
    """One zelmo started from a copy of the program in a folder of its own, or, for an installed
    program, the program itself; either with a data folder ($XDG_DATA_HOME) of its own, which a game
    started again from the same folder shares.

    A player's game (an installed program always is one) runs as an ordinary user also when the
    tests run as root, with its data folder and a runtime folder of that user; the program's folder
    stays as the caller made it. A wrapper command, if given, runs the game (it ends in exec)."""

    def __init__(self, session, binary, folder=None, installed=False, player=False, env=None, catalogues=False,
                 wrapper=()):
        self.session = session
        self.installed = installed
        self.folder = Path(folder or tempfile.mkdtemp(prefix="game-", dir=session.scratch))
        # The player's own ZELMO_SCALE would change every picture the journeys look for, and the
        # locale of the test run its words: a journey in another language asks for it in `env`.
        inherited = {k: v for k, v in session.env.items()
                     if k not in ("ZELMO_SCALE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        extra, env = env or {}, dict(inherited, SDL_AUDIODRIVER="dummy")
        command = []
        if installed:
            self.program = Path(binary)
            self.data_home = self.folder
            player = True
        else:
            self.program = self.folder / "zelmo"
            if not self.program.exists():
                shutil.copy2(binary, self.program)
                if catalogues:
                    # The message catalogues of the build go with the program, as with a portable copy.
                    shutil.copytree(Path(binary).parent / "locale", self.folder / "locale")
            # A game started again from the same folder finds the data of the one before.
            self.data_home = self.folder.with_name(self.folder.name + "-data")
            self.data_home.mkdir(mode=0o700, exist_ok=True)
        env.update(XDG_DATA_HOME=str(self.data_home), HOME=str(self.data_home))
        env.update(extra)  # the caller's own, also in place of the data folder
        if player and os.getuid() == 0:
            # root may write anywhere; a player may not write beside an installed program.
            os.chmod(session.scratch, 0o711)  # the player passes through to the folder of its own
            runtime = self.data_home / "run"
            runtime.mkdir(mode=0o700, exist_ok=True)
            for path in (self.data_home, runtime):
                os.chown(path, PLAYER, PLAYER)
            env["XDG_RUNTIME_DIR"] = str(runtime)
            command = ["setpriv", "--reuid=%d" % PLAYER, "--regid=%d" % PLAYER, "--clear-groups"]
        # A copy with a data file beside it is a portable one and keeps its data there.
        self.portable = not installed and (self.folder / "zelmrk").exists()
        log, self.log_path = tempfile.mkstemp(prefix="zelmo-", suffix=".log", dir=session.scratch)
        self.log = os.fdopen(log, "wb")
        self.process = subprocess.Popen([*wrapper, *command, str(self.program)], env=env, cwd=self.folder,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    @property
    def data_file(self):
        if self.portable:
            return self.folder / "zelmrk"
        return self.data_home / "zelmo" / "zelmrk"

    def data_home_files(self):
        """Whatever the game put into its data folder, apart from the runtime folder and the state
        folder (~/.local/state/zelmo, where the pointer's note lies while the game runs)."""
        state = Path(".local", "state", "zelmo")
        return sorted(str(p.relative_to(self.data_home)) for p in self.data_home.rglob("*")
                      if p.relative_to(self.data_home).parts[0] != "run"
                      and not state.is_relative_to(p.relative_to(self.data_home)))

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("zelmo did not end within %d s" % timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()

    def output(self):
        # Also after stop(), which closes the log: a failed journey prints what the game said.
        if not self.log.closed:
            self.log.flush()
        return Path(self.log_path).read_text(errors="replace")


def read_ini(path):
    """The sections of a profile file as {section: {key: value}}, names upper-cased."""
    sections, current = {}, None
    for line in Path(path).read_text(encoding="latin-1").splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1].upper(), {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


def run_journeys(rest):
    """Runs the journeys of the calling script with the unittest arguments `rest`; a missing tool or
    an X server that does not start ends the run with status 1 and says why."""
    try:
        unittest.main(module="__main__", argv=[sys.argv[0], *rest], verbosity=2)
    except E2EError as e:
        print("e2e:", e, file=sys.stderr)
        sys.exit(1)
