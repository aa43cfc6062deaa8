#!/usr/bin/env python3
"""The peak memory of an ordinary session: the title, the menu, one game (a few stones, ended early
through the exit confirmation), the best list with a name entered, and back to the menu; with
--help-viewer the help viewer is opened and closed on the menu first. The real program runs under Xvfb and openbox with a private PulseAudio server playing into a
null sink, sounds on; the figure is the process's VmHWM just before it is told to end.

    python3 bench/session_peak.py --binary build/zelmo [--scale 1|2|3] [--music]
        [--help-viewer] [--display :N] [--figure MB] [--steps] [--shots folder]

--figure fails the run (status 1) when the peak grew more than 2 MB past the figure given: CI runs
it so against the README's figure. --steps prints the resident memory at every screen. --shots
keeps a screenshot of every screen of the session, to compare two builds pixel for pixel.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from zelmo_e2e import Shot, read_bmp  # noqa: E402  (the end-to-end tests' screen reading)

# The screens of each scale: the game lays itself out on 1280 x 800 (x 720 at x3) of its own pixels.
SCREENS = {1: (1280, 800), 2: (2560, 1600), 3: (3840, 2160)}
MAIN = "ZELMO \u00a0"
# How far a run may lie above the figure before it counts as grown: the spread of runs on one
# machine is well under a megabyte.
ALLOWANCE_MB = 2.0


class Desktop:
    """Xvfb, openbox and a PulseAudio server with a null sink, all of their own."""

    def __init__(self, display, width, height):
        self.scratch = Path(tempfile.mkdtemp(prefix="session-peak-"))
        self.runtime = self.scratch / "run"
        self.runtime.mkdir(mode=0o700)
        self.processes = []
        screen = ["-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"]
        if display:
            xvfb = self._start(["Xvfb", display, *screen], dict(os.environ))
            socket = Path("/tmp/.X11-unix/X" + display.lstrip(":"))
            self._wait(socket.exists, xvfb, "Xvfb on %s" % display)
        else:
            # A free display, which Xvfb picks and reports.
            read_fd, write_fd = os.pipe()
            self.processes.append(subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), *screen], pass_fds=(write_fd,),
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            os.close(write_fd)
            with os.fdopen(read_fd) as f:
                number = f.readline().strip()
            if not number:
                raise SystemExit("session_peak: Xvfb did not start")
            display = ":" + number
        self.display = display
        self.env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=str(self.runtime), HOME=str(self.scratch))
        for name in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "ZELMO_SCALE"):
            self.env.pop(name, None)
        self._start(["openbox"], self.env)
        pulse = self.runtime / "pulse-native"
        server = self._start(["pulseaudio", "--daemonize=no", "-n", "--use-pid-file=no", "--exit-idle-time=-1",
                              "--load=module-null-sink", "--load=module-native-protocol-unix socket=%s" % pulse],
                             self.env)
        self._wait(pulse.exists, server, "PulseAudio")
        self.env["PULSE_SERVER"] = "unix:%s" % pulse
        time.sleep(0.5)

    def _start(self, command, env):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    @staticmethod
    def _wait(ready, process, what):
        deadline = time.monotonic() + 10
        while not ready():
            if time.monotonic() > deadline or process.poll() is not None:
                raise SystemExit("session_peak: %s did not start" % what)
            time.sleep(0.05)

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=30,
                       stdout=subprocess.DEVNULL)

    def shot(self):
        ppm = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env, stdout=subprocess.PIPE, check=True, timeout=30).stdout
        return Shot.from_ppm(ppm)


def art(name):
    return read_bmp(ROOT / "assets" / "bitmaps" / (name + ".bmp"))


def shows(shot, picture, x, y):
    return shot.crop(x, y, picture.width, picture.height).data == picture.data


class Session:
    """One run of the program through the session, in the game's own pixels scaled to the display."""

    def __init__(self, desktop, binary, scale, music, shots, steps, help_viewer):
        self.desktop, self.scale, self.shots, self.steps = desktop, scale, shots, steps
        self.help_viewer = help_viewer
        width, height = SCREENS[scale]
        self.logical = (width // scale, height // scale)
        self.play = ((self.logical[0] - 1000) // 2, (self.logical[1] - 720) // 2)
        self.menu_at = ((self.logical[0] - 680) // 2, (self.logical[1] - 585) // 2)
        self.folder = desktop.scratch / "game"
        self.folder.mkdir()
        shutil.copy2(binary, self.folder / "zelmo")
        (self.folder / "zelmrk").write_text("[einst]\nton=1\nmusik=%d\n" % int(music))
        self.log = open(desktop.scratch / "zelmo.log", "wb")
        self.process = subprocess.Popen([str(self.folder / "zelmo")], cwd=self.folder, env=desktop.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def click(self, x, y):
        self.desktop.xdotool("mousemove", x * self.scale + self.scale // 2, y * self.scale + self.scale // 2)
        time.sleep(0.05)
        self.desktop.xdotool("click", 1)

    def on_play(self, x, y):
        return self.play[0] + x, self.play[1] + y

    def key(self, name):
        self.desktop.xdotool("key", "--clearmodifiers", name)

    def see(self, what, predicate, settle=1.0):
        """Waits until the screen shows `what`, lets it settle and keeps a screenshot of it."""
        deadline = time.monotonic() + 20
        while not predicate(self.desktop.shot().reduced(self.scale)):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise SystemExit("session_peak: %s did not show" % what)
            time.sleep(0.2)
        time.sleep(settle)
        if self.steps:
            print("  %-28s VmRSS %5.1f MB, VmHWM %5.1f MB" % (what, status_mb(self.process.pid, "VmRSS"),
                                                             status_mb(self.process.pid, "VmHWM")), file=sys.stderr)
        if self.shots:
            self.desktop.shot().save_png(Path(self.shots) / ("%s.png" % what.replace(" ", "-")))

    # What the screens show, in the game's own pixels.
    def title_hint(self, shot):
        y0 = self.logical[1] // 2 - 100 + 250
        return any(shot.pixel(x, y) == (115, 191, 249)
                   for y in range(y0, y0 + 30) for x in range(self.logical[0] // 3, 2 * self.logical[0] // 3))

    def menu(self, shot):
        return shows(shot, art("TFORM1.neu"), self.menu_at[0] + (680 - 133) // 2, self.menu_at[1] + 250 - 25 - 62)

    def help(self, shot):
        x, y = (self.logical[0] - 940) // 2 + 106, self.menu_at[1] + 26
        return all(shot.pixel(x + dx, y) == (128, 128, 255) for dx in range(0, 600, 50))

    def play_panel(self, shot):
        return shows(shot, art("SCHILD").crop(0, 0, 197, 40), *self.on_play(758, 120))

    def confirmation(self, shot):
        return shows(shot, art("TFORME.Image1"), *self.on_play(123 + (533 - 351) // 2, 136 + (533 - 225) // 2))

    def best_list(self, shot):
        at = ((self.logical[0] - 819) // 2, (self.logical[1] - 478 - 50 - 68) // 2 - 25 + 68 + 50)
        return shows(shot, art("TFORM1.Liste").crop(0, 0, 819, 30), *at)

    def wait_main_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--name", "ZELMO"], env=self.desktop.env, stderr=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, text=True).stdout.split()
            for w in found:
                name = subprocess.run(["xdotool", "getwindowname", w], env=self.desktop.env, stderr=subprocess.DEVNULL,
                                      stdout=subprocess.PIPE, text=True).stdout.rstrip("\n")
                if name == MAIN:
                    return
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise SystemExit("session_peak: the main window did not appear")

    def run(self):
        """Goes through the session; returns the peak resident memory in MB."""
        self.wait_main_window()
        self.see("title", self.title_hint)
        self.click(self.logical[0] // 2, 30)
        self.see("menu", self.menu)
        if self.help_viewer:
            self.click(self.menu_at[0] + (680 - 55) // 2 + 27, self.menu_at[1] + (585 - 55) // 2 - 15 + 27)  # "?"
            self.see("help viewer", self.help)
            self.key("Escape")
            self.see("menu after the help", lambda shot: self.menu(shot) and not self.help(shot))
        self.key("n")
        self.see("play panel", self.play_panel)
        self.click(*self.on_play(855, 194))  # START
        time.sleep(0.8)
        for column, row in ((0, 0), (2, 0), (4, 0), (6, 0), (0, 2)):
            self.click(*self.on_play(123 + 3 + 53 * column + 25, 136 + 3 + 53 * row + 25))
            time.sleep(0.6)
        self.click(*self.on_play(900, 60))  # the pointer off the board and the buttons
        self.see("play panel in a game", self.play_panel)
        self.click(*self.on_play(855, 194))  # START again ends the game: the confirmation asks
        self.see("exit confirmation", self.confirmation)
        self.key("Return")
        self.see("best list", self.best_list, 1.5)
        self.desktop.xdotool("type", "--delay", 40, "Anna")
        self.key("Return")
        self.see("best list with the name", self.best_list)
        self.key("Return")
        self.see("play panel after the list", lambda shot: self.play_panel(shot) and not self.best_list(shot))
        self.key("Escape")
        self.see("menu after the game", self.menu)
        peak = status_mb(self.process.pid, "VmHWM")
        self.key("e")
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()
        return peak


def status_mb(pid, field):
    for line in Path("/proc/%d/status" % pid).read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    raise SystemExit("session_peak: no %s for %d" % (field, pid))


def session_peak(binary, scale=1, music=False, display=None, shots=None, steps=False, help_viewer=False):
    """Runs the session once on a desktop of its own; its peak resident memory in MB."""
    if shots:
        Path(shots).mkdir(parents=True, exist_ok=True)
    desktop = Desktop(display, *SCREENS[scale])
    try:
        session = Session(desktop, Path(binary).resolve(), scale, music, shots, steps, help_viewer)
        try:
            return session.run()
        finally:
            if session.process.poll() is None:
                session.process.kill()
    finally:
        desktop.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--scale", type=int, choices=sorted(SCREENS), default=1)
    parser.add_argument("--music", action="store_true", help="the music plays (otherwise sounds only)")
    parser.add_argument("--display", help="the X display to start Xvfb on (default: a free one)")
    parser.add_argument("--figure", type=float,
                        help="the peak in MB this build is known for: the run fails when the peak is more than "
                             "%.0f MB above it" % ALLOWANCE_MB)
    parser.add_argument("--help-viewer", action="store_true", help="the help viewer opened and closed on the menu")
    parser.add_argument("--steps", action="store_true", help="print the resident memory at every screen")
    parser.add_argument("--shots", help="a folder for a screenshot of every screen")
    args = parser.parse_args()
    peak = session_peak(args.binary, args.scale, args.music, args.display, args.shots, args.steps, args.help_viewer)
    print("session peak VmHWM at x%d, %s: %.1f MB" % (args.scale, "music on" if args.music else "music off", peak),
          flush=True)
    if args.figure is not None and peak > args.figure + ALLOWANCE_MB:
        print("session_peak: %.1f MB is more than %.0f MB above the figure of %.1f MB" % (peak, ALLOWANCE_MB, args.figure),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
