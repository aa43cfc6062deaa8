"""Journeys through what the game asks of the system it runs on: the pointer given back exactly as
it was found, no game without a display, and an orderly end when the session ends it by a signal.

    python3 journeys_system.py --binary build/zelmo --assets assets [-k name]
"""
import re
import signal
import subprocess
import time
from pathlib import Path

import journeys
from journeys import Journey, menu_shown, play_panel_shown
from zelmo_e2e import E2EError, _run, read_ini, run_journeys


def pointer_control(session):
    """Acceleration and threshold as `xset q` reads them from the server."""
    out = _run(["xset", "q"], env=session.env).stdout.decode()
    found = re.search(r"acceleration:\s*(\d+)/(\d+)\s+threshold:\s*(\d+)", out)
    if not found:
        raise E2EError("xset q shows no pointer control:\n" + out)
    return tuple(int(v) for v in found.groups())


def track_folders(session):
    """Private folders of the game in the runtime folder, where older versions wrote the music
    (the lock lives there too)."""
    return [p for p in Path(session.runtime).glob("zelmo-*")
            if p.is_dir() and not p.name.startswith("zelmo-lock-")]


class PointerComesBackAsFound(Journey):
    def test_start_and_quit_give_back_the_pointer_exactly(self):
        s = self.session
        # Accelerations no speed step of the menu gives, each with a threshold of its own.
        for found in [(3, 1, 0), (10, 3, 2), (1, 2, 4), (7, 2, 10), (5, 1, 4)]:
            with self.subTest(found=found):
                _run(["xset", "m", "%d/%d" % found[:2], str(found[2])], env=s.env)
                self.assertEqual(pointer_control(s), found)
                game = self.start()
                self.through_title()
                s.key("e")
                self.assertEqual(game.wait_exit(), 0)
                self.assertEqual(pointer_control(s), found)


class NoDisplay(Journey):
    def test_without_a_display_the_game_says_so_and_ends(self):
        env = {k: v for k, v in self.session.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["SDL_AUDIODRIVER"] = "dummy"
        started = time.monotonic()
        result = subprocess.run([journeys.ARGS.binary], env=env, capture_output=True, timeout=10)
        took = time.monotonic() - started
        self.assertEqual(result.returncode, 1)
        self.assertIn("zelmo: no display to show the game on", result.stderr.decode())
        self.assertLess(took, 2.0)

    def test_the_options_are_answered_without_a_display(self):
        env = {k: v for k, v in self.session.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cases = [(["--version"], 0, r"^zelmo \d+\.\d+\.\d+\n$", r"^$"),
                 (["--help"], 0, r"^Usage: zelmo ", r"^$"),
                 (["--bogus"], 2, r"^$", r"^zelmo: unknown option '--bogus'\nUsage: zelmo ")]
        for arguments, status, out, err in cases:
            with self.subTest(arguments=arguments):
                started = time.monotonic()
                result = subprocess.run([journeys.ARGS.binary, *arguments], env=env, capture_output=True,
                                        text=True, timeout=10)
                self.assertLess(time.monotonic() - started, 1.0)
                self.assertEqual(result.returncode, status)
                self.assertRegex(result.stdout, out)
                self.assertRegex(result.stderr, err)


class EndedByTheSession(Journey):
    def test_a_signal_during_the_exit_confirmation_ends_the_game_in_order(self):
        s = self.session
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=sig.name):
                game = self.start()
                self.through_title()
                self.open_play_panel()
                self.press_start()
                time.sleep(0.5)
                s.key("Escape")  # the confirmation asks whether to end the game
                time.sleep(0.8)
                self.assertEqual(track_folders(s), [], "the music plays from memory, not from files")
                self.assertFalse(game.data_file.exists())
                game.process.send_signal(sig)
                started = time.monotonic()
                self.assertEqual(game.wait_exit(5), 0)
                self.assertLess(time.monotonic() - started, 2.0)
                self.assertIn("EINST", read_ini(game.data_file), "the settings are written")


class SignalsOfAUser(Journey):
    FASTER = (journeys.MENU[0] + 655, journeys.MENU[1] + 86)  # "+" of the mouse speed

    def faster_pointer(self):
        found = pointer_control(self.session)
        self.session.click(*self.FASTER)
        time.sleep(0.5)
        self.assertNotEqual(pointer_control(self.session), found, "the menu changed the pointer")
        return found

    def test_quit_and_the_user_signals_end_in_order_and_a_pipe_is_ignored(self):
        s = self.session
        for sig in (signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2):
            with self.subTest(signal=sig.name):
                game = self.start()
                self.through_title()
                found = self.faster_pointer()
                game.process.send_signal(signal.SIGPIPE)
                time.sleep(0.5)
                self.open_play_panel()  # still playing
                game.process.send_signal(sig)
                self.assertEqual(game.wait_exit(5), 0)
                self.assertEqual(pointer_control(s), found)
                self.assertIn("EINST", read_ini(game.data_file), "the settings are written")

    def test_after_a_kill_the_next_start_gives_the_pointer_back(self):
        s = self.session
        game = self.start()
        self.through_title()
        found = self.faster_pointer()
        game.process.kill()
        game.process.wait(5)
        again = self.start(game.folder)
        self.through_title()
        self.assertEqual(pointer_control(s), found)
        s.key("e")
        self.assertEqual(again.wait_exit(), 0)
        self.assertEqual(pointer_control(s), found, "and takes it for the user's own")


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", required=True)
    journeys.ARGS, rest = parser.parse_known_args()
    journeys.ARGS.screenshots = None
    run_journeys(rest)


if __name__ == "__main__":
    main()
