"""Journeys through a hostile or unlucky environment: the display goes away under the game, the data
file is a FIFO or another user's link, the disk is full, the data folder cannot be used.

    python3 journeys_robust.py --binary build/zelmo --assets assets [-k name]
"""
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import journeys
from journeys import MENU, Journey, best_list_shown, notice_shown
from zelmo_e2e import PLAYER, Game, Session, read_ini, run_journeys

SIZE_8 = (MENU[0] + 41, MENU[1] + 253)  # the board-size dial's mark for 8
HELP = (MENU[0] + 340, MENU[1] + 277)  # the "?" in the middle of the menu


def wait_gone(game, seconds):
    started = time.monotonic()
    status = game.process.wait(seconds + 3)
    return status, time.monotonic() - started


class DisplayLost(Journey):
    def lose_display(self, enter):
        game = self.start()
        self.through_title()
        self.session.click(*SIZE_8)
        time.sleep(0.3)
        enter(self)
        time.sleep(0.5)
        self.session.xvfb.kill()  # our own server, started for this journey
        status, took = wait_gone(game, 2)
        self.assertEqual(status, 1)
        self.assertLess(took, 2.0)
        self.assertIn("the connection to the display is lost", game.output())
        self.assertEqual(read_ini(game.data_file)["EINST"]["GRSSE"], "8", "the choice made just before is kept")
        # The next start, on a new server of the same login, plays: no lock, no litter is left.
        lost = self.session
        self.session = Session(self.width, self.height)
        self.addCleanup(self.session.close)
        again = Game(self.session, journeys.ARGS.binary, game.folder, env={"XDG_RUNTIME_DIR": lost.runtime})
        self.games.append(again)
        self.through_title()
        self.session.key("e")
        self.assertEqual(again.wait_exit(), 0)

    def test_under_the_menu(self):
        self.lose_display(lambda j: None)

    def test_under_a_game(self):
        def play(j):
            j.open_play_panel()
            j.press_start()
        self.lose_display(play)

    def test_under_the_confirmation(self):
        def confirm(j):
            j.open_play_panel()
            j.press_start()
            time.sleep(0.5)
            j.session.key("Escape")
        self.lose_display(confirm)

    def test_under_the_help_viewer(self):
        self.lose_display(lambda j: j.session.click(*HELP))


class OddDataFiles(Journey):
    def test_a_fifo_as_data_file_is_never_waited_on(self):
        folder = Path(tempfile.mkdtemp(prefix="game-", dir=self.session.scratch))
        os.mkfifo(folder / "zelmrk")
        game = self.start(folder)
        self.session.wait_until("notice", notice_shown, timeout=20)
        self.assertIn("Not a regular file", game.output())
        game.process.terminate()
        status, took = wait_gone(game, 2)
        self.assertLess(took, 2.0)
        self.assertTrue(Path(folder / "zelmrk").is_fifo())

    def test_a_data_home_that_is_a_file_plays_without_saving(self):
        plain = self.session.scratch / "plain"
        plain.write_text("")
        game = Game(self.session, journeys.ARGS.binary, env={"XDG_DATA_HOME": str(plain)})
        self.games.append(game)
        shot = self.session.wait_until("notice", notice_shown, timeout=20)
        if journeys.ARGS.screenshots:
            shot.save_png(Path(journeys.ARGS.screenshots) / "no-saving.png")
        self.session.key("Escape")
        self.through_title()
        self.session.key("e")
        self.assertEqual(game.wait_exit(), 0)
        self.assertIn("cannot keep the data file in %s/zelmo" % plain, game.output())
        self.assertEqual(plain.read_text(), "")

    def test_another_users_link_in_an_open_program_folder_is_not_followed(self):
        if os.getuid() != 0:
            self.skipTest("another user's link needs root")
        folder = Path(tempfile.mkdtemp(prefix="game-", dir=self.session.scratch))
        shutil.copy2(journeys.ARGS.binary, folder / "zelmo")
        os.chmod(folder, 0o777)
        os.chown(folder, PLAYER, PLAYER)
        private = self.session.scratch / "private"
        private.mkdir(mode=0o700)
        notes = private / "notes.txt"
        notes.write_text("the player's own notes\n")
        os.chmod(notes, 0o600)
        for p in (private, notes):
            os.chown(p, PLAYER, PLAYER)
        os.symlink(notes, folder / "zelmrk")  # made by root: another user than the player
        game = Game(self.session, journeys.ARGS.binary, folder, player=True)
        self.games.append(game)
        self.through_title()
        self.session.click(*SIZE_8)
        time.sleep(0.3)
        self.session.key("e")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(notes.read_text(), "the player's own notes\n")
        self.assertEqual(read_ini(game.data_home / "zelmo" / "zelmrk")["EINST"]["GRSSE"], "8")


class FullDisk(Journey):
    def start_on_a_small_disk(self):
        if os.getuid() != 0 or not shutil.which("unshare") or not shutil.which("nsenter"):
            self.skipTest("a small file system of its own needs root, unshare and nsenter")
        data = self.session.scratch / "disk"
        data.mkdir()
        mount = 'mount -t tmpfs -o size=64k tmpfs "$0" && exec "$@"'
        game = Game(self.session, journeys.ARGS.binary, env={"XDG_DATA_HOME": str(data)},
                    wrapper=["unshare", "-m", "--propagation", "private", "sh", "-c", mount, str(data)])
        self.games.append(game)
        self.through_title()
        return game, data

    def fill(self, game, data):
        subprocess.run(["nsenter", "-t", str(game.process.pid), "-m", "sh", "-c",
                        'cat /dev/zero > "%s/fill" 2>/dev/null; true' % data], check=True, timeout=10)

    def test_at_the_exit_the_player_is_told(self):
        game, data = self.start_on_a_small_disk()
        self.fill(game, data)
        self.session.key("e")
        self.session.wait_until("notice", notice_shown)
        self.assertIn("zelmo: settings not saved to %s/zelmo/zelmrk: No space left on device" % data, game.output())
        self.session.key("Escape")
        self.assertEqual(game.wait_exit(), 0)

    def test_at_the_best_list_the_game_plays_on(self):
        game, data = self.start_on_a_small_disk()
        s = self.session
        self.open_play_panel()
        self.press_start()
        time.sleep(0.5)
        self.set_stones([(0, 0)])
        self.fill(game, data)
        self.end_game_with_name("Anna")
        s.wait_until("notice", notice_shown)
        self.assertIn("best list not saved", game.output())
        s.key("Escape")
        s.wait_until("the list again", lambda shot: best_list_shown(shot) and not notice_shown(shot))
        time.sleep(1)
        self.assertIsNone(game.process.poll(), "the game plays on")


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--screenshots")
    journeys.ARGS, rest = parser.parse_known_args()
    run_journeys(rest)


if __name__ == "__main__":
    main()
