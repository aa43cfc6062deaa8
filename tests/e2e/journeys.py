"""Journeys a player takes through the real zelmo under Xvfb and openbox.

    python3 journeys.py --binary build/zelmo --assets assets [-k name]

Each journey starts from a fresh folder holding a copy of the program, with a fresh data folder, so
the data file starts empty. The screen is read the way a player reads it: the score and time digits compared with
the digit strips, pictures of the panels, a window's caption and stacking.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from zelmo_e2e import PLAYER, Game, Session, read_bmp, read_ini, run_journeys

ARGS = None
SCREEN = (1280, 800)
# The panels are centred in the full-screen window.
PLAY = ((SCREEN[0] - 1000) // 2, (SCREEN[1] - 720) // 2)
MENU = ((SCREEN[0] - 680) // 2, (SCREEN[1] - 585) // 2)
LISTE = ((SCREEN[0] - 819) // 2, (SCREEN[1] - 478 - 50 - 68) // 2 - 25 + 68 + 50)
HINT_COLOUR = (115, 191, 249)  # "Bitte eine Maustaste drücken !"


def art(name):
    return read_bmp(Path(ARGS.assets) / "bitmaps" / (name + ".bmp"))


def on_play(x, y):
    return PLAY[0] + x, PLAY[1] + y


def on_menu(x, y):
    return MENU[0] + x, MENU[1] + y


def shows(shot, picture, x, y):
    return shot.crop(x, y, picture.width, picture.height).data == picture.data


def read_digits(shot, lefts, top):
    """The digits drawn at the given left edges, read by comparing with both digit strips."""
    strips = [art("ROLLBY"), art("ROLLRY")]
    text = ""
    for left in lefts:
        cell = shot.crop(left, top, 18, 25).data
        for strip in strips:
            found = [d for d in range(10) if strip.crop(0, 25 * d, 18, 25).data == cell]
            if found:
                text += str(found[0])
                break
        else:
            text += "?"
    return text


def score(shot):
    x, y = on_play(809, 313)
    return read_digits(shot, [x + 20 * i for i in range(5)], y)


def game_time(shot):
    x, y = on_play(0, 375)
    return read_digits(shot, [x + 809, x + 829, x + 869, x + 889], y)


def cell_centre(column, row, size=10):
    width = 53 * size + 3
    left = (1000 - 220 - width) // 2
    top = 590 - 454 + 25 * (10 - size)
    return on_play(left + 3 + 53 * column + 25, top + 3 + 53 * row + 25)


def menu_shown(shot):
    return shows(shot, art("TFORM1.neu"), *on_menu((680 - 133) // 2, 250 - 25 - 62))


def play_panel_shown(shot):
    return shows(shot, art("SCHILD").crop(0, 0, 197, 40), *on_play(758, 120))


def best_list_shown(shot):
    return shows(shot, art("TFORM1.Liste").crop(0, 0, 819, 30), *LISTE)


def title_hint_shown(shot):
    y0 = SCREEN[1] // 2 - 100 + 250
    return any(shot.pixel(x, y) == HINT_COLOUR
               for y in range(y0, y0 + 30) for x in range(SCREEN[0] // 3, 2 * SCREEN[0] // 3))


def notice_shown(shot):
    """The notice's pink plate in the middle of the screen."""
    r, g, b = shot.pixel(shot.width // 2 - 150, shot.height // 2 + 80)
    return r > 200 and 150 < g < 200 and b > 170


def hand_is_blitz(shot):
    return shows(shot, art("30"), *on_play(834, 607))


class Journey(unittest.TestCase):
    width, height = SCREEN

    def setUp(self):
        self.session = Session(self.width, self.height)
        # A cleanup runs even when the test or tearDown fails: the session's folder goes with it.
        self.addCleanup(self.session.close)
        self.games = []

    def tearDown(self):
        for g in self.games:
            g.stop()
            if g.process.returncode not in (0, None, -15):
                print(g.output(), file=sys.stderr)

    def start(self, folder=None):
        game = Game(self.session, ARGS.binary, folder)
        self.games.append(game)
        return game

    def through_title(self):
        s = self.session
        s.wait_until("title hint", title_hint_shown, timeout=30)
        s.click(SCREEN[0] // 2, 30)
        s.wait_until("menu", menu_shown)

    def open_play_panel(self):
        self.session.key("n")
        self.session.wait_until("play panel", play_panel_shown)

    def press_start(self):
        self.session.click(*on_play(855, 194))

    def set_stones(self, cells):
        """Sets a stone on each cell (cells apart from each other, so every stone fits) and checks
        the score after each: one point a stone, none for a Blitz into an empty cell."""
        s = self.session
        expected = int(score(s.shot()))
        for column, row in cells:
            blitz = hand_is_blitz(s.shot())
            s.click(*cell_centre(column, row))
            expected += 0 if blitz else 1
            s.wait_until("score %05d" % expected, lambda shot: score(shot) == "%05d" % expected)
        return expected

    def close_the_list_and_end(self, game):
        """From the best list over the play panel back to the menu, and the program ended by its key."""
        s = self.session
        s.key("Escape")
        s.wait_until("play panel", play_panel_shown)
        s.key("Escape")
        s.wait_until("menu", menu_shown)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

    def confirmation_button(self, x):
        """A click on the exit confirmation's plate, which lies in the middle of the board."""
        left = PLAY[0] + 123 + (533 - 351) // 2
        top = PLAY[1] + 136 + (533 - 225) // 2
        self.session.click(left + x, top + 162)

    def confirm_yes(self):
        self.confirmation_button(104)

    def confirm_no(self):
        self.confirmation_button(239)

    def end_game_with_name(self, name):
        """START during a game, JA on the confirmation, and the name typed into the best list."""
        s = self.session
        self.press_start()
        time.sleep(0.8)
        self.confirm_yes()
        s.wait_until("best list", best_list_shown)
        time.sleep(0.5)
        s.type(name)
        s.key("Return")


class FirstStart(Journey):
    def test_a_new_player_plays_enters_names_and_finds_the_second_after_a_restart(self):
        s = self.session
        game = self.start()
        self.through_title()
        self.open_play_panel()
        self.press_start()
        time.sleep(0.5)
        self.set_stones([(0, 0), (2, 0), (4, 0), (6, 0), (0, 2)])
        if ARGS.screenshots:
            s.shot().save_png(Path(ARGS.screenshots) / "play-panel.png")
        self.end_game_with_name("Anna")
        time.sleep(0.5)
        s.key("Escape")
        time.sleep(0.5)
        s.type("Bernd")
        s.key("Return")
        time.sleep(0.8)
        # Place, score and name; a row read back from the file is filled up with dots after it.
        row_one = s.shot().crop(LISTE[0] + 83, LISTE[1] + 48, 185, 28)
        s.key("Return")
        s.wait_until("play panel after the list", play_panel_shown)
        s.key("Escape")
        s.wait_until("menu after the game", menu_shown)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

        data = read_ini(game.data_file)
        self.assertEqual(len(data.get("EINST", {})), 12, data.get("EINST"))
        grade = data.get("K03", {})
        self.assertRegex(grade.get("X01", ""), r"^\d{5}.{6,}")
        self.assertNotEqual(grade.get("X01"), grade.get("X02"))

        again = self.start(game.folder)
        self.through_title()
        self.open_play_panel()
        s.click(*on_play(850, 325))  # the score field shows the list for information
        shot = s.wait_until("best list for information", best_list_shown)
        self.assertEqual(shot.crop(LISTE[0] + 83, LISTE[1] + 48, 185, 28).data, row_one.data,
                         "the second name is not in place 1 after the restart")
        self.close_the_list_and_end(again)


def seconds(digits):
    return int(digits[:2]) * 60 + int(digits[2:])


class PausedGameKeepsItsTime(Journey):
    def wait_time(self, text):
        return self.session.wait_until("time " + text, lambda shot: game_time(shot) == text)

    def assert_halted_while(self, open_pause, close_pause, time_visible):
        """The clock may tick once between reading it and the pause taking hold, never more."""
        s = self.session
        before = seconds(game_time(s.shot()))
        open_pause()
        time.sleep(3)
        if time_visible:
            self.assertLessEqual(seconds(game_time(s.shot())) - before, 1)
        close_pause()
        shot = s.wait_until("play panel", play_panel_shown)
        self.assertLessEqual(seconds(game_time(shot)) - before, 1)
        self.wait_time("00%02d" % (seconds(game_time(shot)) + 1))  # and runs on

    def test_the_exit_confirmation_and_the_information_list_halt_the_clock(self):
        s = self.session
        self.start()
        self.through_title()
        self.open_play_panel()
        self.press_start()
        time.sleep(0.5)
        self.set_stones([(0, 0)])
        self.wait_time("0002")

        def information_list():
            s.click(*on_play(850, 325))
            s.wait_until("information list", best_list_shown)

        self.assert_halted_while(lambda: s.key("Escape"), self.confirm_no, time_visible=True)
        # The list covers the whole window, the time included.
        self.assert_halted_while(information_list, lambda: s.key("Escape"), time_visible=False)


class SettingsSurviveARestart(Journey):
    def test_the_options_chosen_on_the_menu_are_there_again(self):
        s = self.session
        game = self.start()
        self.through_title()
        gross, zeitb = on_menu(0, 200), on_menu(680 - 146, 200)
        schwierig, stille, fuhr = on_menu(680 - 310, 585 - 145), on_menu(0, 585 - 145), on_menu(287, 0)
        clicks = [(gross, 30, 120),       # 8 x 8 by position, off the red knob
                  (zeitb, 120, 120),      # 20 min
                  (schwierig, 30, 50),    # Blitz off
                  (schwierig, 150, 50),   # Joker on
                  (stille, 20, 20),       # silence: no sounds, no music
                  (fuhr, 53, 60)]         # the wall clock on
        for (left, top), x, y in clicks:
            s.click(left + x, top + y)
            time.sleep(0.3)
        dot = art("TFORM1.punkt")
        chosen = s.shot()
        self.assertTrue(shows(chosen, dot, gross[0] + 35, gross[1] + 47), "8 x 8 lit on the dial")
        self.assertTrue(shows(chosen, dot, zeitb[0] + 96, zeitb[1] + 47), "20 min lit on the dial")
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)
        self.assertFalse((game.folder / "zelmrk").exists(), "a copy without a data file beside it is no portable one")
        stored = read_ini(game.data_home / "zelmo" / "zelmrk")["EINST"]
        self.assertEqual({k: stored[k.upper()] for k in ("grsse", "zeit", "blitz", "rad", "uhr", "ton", "musik")},
                         {"grsse": "8", "zeit": "20", "blitz": "0", "rad": "1", "uhr": "1", "ton": "0", "musik": "0"})

        again = self.start(game.folder)
        self.through_title()
        shot = s.shot()
        self.assertTrue(shows(shot, dot, gross[0] + 35, gross[1] + 47), "8 x 8 still lit after the restart")
        self.assertTrue(shows(shot, dot, zeitb[0] + 96, zeitb[1] + 47), "20 min still lit after the restart")
        self.open_play_panel()
        caption = art("X8")
        self.assertIn(caption.crop(0, caption.height // 2, caption.width, 1).data, s.shot().data,
                      "the play panel names the board 8 x 8")
        s.key("Escape")
        s.wait_until("menu", menu_shown)
        s.key("e")
        self.assertEqual(again.wait_exit(), 0)


class SecondCopy(Journey):
    def test_a_second_copy_raises_the_first_and_ends(self):
        s = self.session
        first = self.start()
        self.through_title()
        window = s.windows("ZELMO \u00a0")
        self.assertEqual(len(window), 1, "exactly one main window with the game's caption")
        s.xdotool("windowminimize", window[0])
        time.sleep(0.8)
        second = self.start(first.folder)
        self.assertEqual(second.wait_exit(), 0)
        s.wait_until("first copy back on screen", menu_shown)
        self.assertEqual(s.active_window(), window[0])
        self.assertIsNone(first.process.poll(), "the first copy keeps running")


class TooSmallScreen(Journey):
    width, height = 999, 720

    def test_the_notice_shows_and_no_file_is_written(self):
        game = self.start()
        plate = art("TFORMY.schild")
        # A stretch across the plate below its text and inside its rim, wherever the window shows.
        stretch = plate.crop(plate.width // 4, plate.height - 20, plate.width // 2, 1).data
        self.session.wait_until("notice window", lambda shot: stretch in shot.data)
        self.assertIsNone(game.process.poll(), "the notice waits for the player")
        self.session.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertFalse(game.data_file.exists(), "a refused start writes no data file")


class OneDataFilePerRun(Journey):
    def start_as_player(self, folder):
        game = Game(self.session, ARGS.binary, folder, player=True)
        self.games.append(game)
        return game

    def look_at_the_list_and_end(self, game, told=False):
        s = self.session
        self.open_play_panel()
        s.click(*on_play(850, 325))
        s.wait_until("information list", best_list_shown)
        s.key("Escape")
        s.wait_until("play panel", play_panel_shown)
        s.key("Escape")
        s.wait_until("menu", menu_shown)
        s.key("e")
        if told:
            s.wait_until("notice of the settings not saved", notice_shown)
            s.key("Escape")
        self.assertEqual(game.wait_exit(), 0)

    def test_a_program_folder_made_read_only_during_the_run_keeps_the_one_data_file(self):
        folder = Path(tempfile.mkdtemp(prefix="zelmo-e2e-", dir=self.session.scratch))
        stored = b"[einst]\r\ngrsse=8\r\n"
        (folder / "zelmrk").write_bytes(stored)
        if os.getuid() == 0:
            for path in (folder, folder / "zelmrk"):
                os.chown(path, PLAYER, PLAYER)
        game = self.start_as_player(folder)
        self.through_title()
        folder.chmod(0o555)
        try:
            self.look_at_the_list_and_end(game, told=True)
        finally:
            folder.chmod(0o700)
        self.assertEqual((folder / "zelmrk").read_bytes(), stored, "the settings could not be stored")
        self.assertIn("zelmo: settings not saved to %s/zelmrk" % folder, game.output())
        self.assertEqual(game.data_home_files(), [], "and went nowhere else")
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["zelmo", "zelmrk"])

    def test_a_program_in_a_folder_of_another_user_keeps_its_data_in_the_players_data_folder(self):
        if os.getuid() != 0:
            self.skipTest("needs root to run the program as another user")
        folder = Path(tempfile.mkdtemp(prefix="zelmo-e2e-", dir=self.session.scratch))
        folder.chmod(0o777)  # the player may write there, but the folder is root's
        game = self.start_as_player(folder)
        self.through_title()
        self.look_at_the_list_and_end(game)
        self.assertIn("EINST", read_ini(game.data_home / "zelmo" / "zelmrk"))
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["zelmo"])

    def test_the_litter_of_a_killed_run_is_removed_at_the_next_start(self):
        s = self.session
        killed = subprocess.Popen(["true"])
        killed.wait()
        folder = Path(tempfile.mkdtemp(prefix="zelmo-e2e-", dir=self.session.scratch))
        (folder / "zelmrk").write_bytes(b"[einst]\ngrsse=9\n")
        half_written = folder / ("zelmrk.tmp-%d-0" % killed.pid)
        half_written.write_bytes(b"[einst]\ngrs")
        runtime = Path(s.runtime)
        tracks_of_killed = runtime / ("zelmo-%d-a1b2c3" % killed.pid)
        tracks_of_live = runtime / ("zelmo-%d-d4e5f6" % os.getpid())
        for tracks in (tracks_of_killed, tracks_of_live):
            tracks.mkdir()
            (tracks / "m1.mid").write_bytes(b"MThd")
        game = self.start(folder)
        self.through_title()
        self.assertFalse(half_written.exists())
        self.assertFalse(tracks_of_killed.exists())
        self.assertTrue((tracks_of_live / "m1.mid").exists(), "the folder of a live copy stays")
        self.assertEqual(list(runtime.glob("zelmo-%d-*" % game.process.pid)), [], "the tracks play from memory")
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)
        self.assertEqual(read_ini(game.data_file)["EINST"]["GRSSE"], "9")


class InstalledProgram(Journey):
    def setUp(self):
        if not ARGS.installed:
            self.skipTest("needs an installed program: scripts/package-check")
        super().setUp()

    def test_an_installed_program_keeps_its_data_in_the_users_data_folder(self):
        game = Game(self.session, ARGS.binary, installed=True)
        self.games.append(game)
        self.through_title()
        self.session.key("e")
        self.assertEqual(game.wait_exit(), 0)
        self.assertIn("EINST", read_ini(game.data_file))
        self.assertFalse((Path(ARGS.binary).parent / "zelmrk").exists())


def english_art(name):
    """The English picture of that name, or the German one where the words are the same."""
    english = Path(ARGS.assets) / "bitmaps" / "en" / (name + ".bmp")
    return read_bmp(english) if english.exists() else art(name)


class InEnglish(Journey):
    """A player with an English locale (made for the session with localedef, as few machines of CI
    have one installed) plays a game to the best list; the same data file read in German then shows
    the same rows: nothing stored depends on the language."""

    def english_locale(self):
        folder = self.session.scratch / "locales"
        folder.mkdir()
        subprocess.run(["localedef", "-i", "en_GB", "-f", "UTF-8", str(folder / "en_GB.UTF-8")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return {"LOCPATH": str(folder), "LANG": "en_GB.UTF-8", "LANGUAGE": "en"}

    def test_a_game_in_english_to_the_best_list_stores_what_german_reads(self):
        s = self.session
        game = Game(s, ARGS.binary, env=self.english_locale(), catalogues=True)
        self.games.append(game)
        s.wait_until("title hint", title_hint_shown, timeout=30)
        s.click(SCREEN[0] // 2, 30)
        s.wait_until("English menu", lambda shot: shows(shot, english_art("TFORM1.neu"),
                                                         *on_menu((680 - 133) // 2, 250 - 25 - 62)))
        self.session.key("n")
        s.wait_until("English play panel", lambda shot: shows(shot, english_art("SCHILD").crop(0, 0, 197, 40),
                                                               *on_play(758, 120)))
        self.press_start()
        time.sleep(0.5)
        self.set_stones([(0, 0), (2, 0)])
        self.press_start()
        confirmation = english_art("TFORME.Image1")
        s.wait_until("English confirmation", lambda shot: shows(
            shot, confirmation, PLAY[0] + 123 + (533 - 351) // 2, PLAY[1] + 136 + (533 - 225) // 2))
        if ARGS.screenshots:
            s.shot().save_png(Path(ARGS.screenshots) / "exit-confirmation-en.png")
        self.confirm_yes()
        # The heading blinks between its two pictures.
        headings = [english_art(name).crop(0, 30, 416, 1).data for name in ("TFORM1.Image4", "TFORM1.Image5")]
        s.wait_until("English best list",
                     lambda shot: best_list_shown(shot) and any(h in shot.data for h in headings))
        time.sleep(0.5)
        s.type("Bernd")
        s.key("Return")
        time.sleep(0.8)
        shot = s.shot()
        if ARGS.screenshots:
            shot.save_png(Path(ARGS.screenshots) / "best-list-en.png")
        rows = list_rows(shot)
        s.key("Return")
        s.wait_until("play panel after the list", play_panel_shown_in(english_art))
        s.key("Escape")
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

        german = self.start(game.folder)
        self.through_title()
        self.open_play_panel()
        s.click(*on_play(850, 325))
        shot = s.wait_until("German best list for information", best_list_shown)
        if ARGS.screenshots:
            shot.save_png(Path(ARGS.screenshots) / "best-list-de-after-en.png")
        self.assertEqual(list_rows(shot), rows, "the rows stored in English read otherwise in German")
        self.close_the_list_and_end(german)


def list_rows(shot):
    """Place, score and name of the first row (a row read back is filled up with dots after the name)
    and the nine empty places below it, with their filler."""
    return (shot.crop(LISTE[0] + 83, LISTE[1] + 48, 185, 28).data,
            shot.crop(LISTE[0] + 83, LISTE[1] + 48 + 36, 600, 9 * 36 - 8).data)


def play_panel_shown_in(picture):
    return lambda shot: shows(shot, picture("SCHILD").crop(0, 0, 197, 40), *on_play(758, 120))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--screenshots", help="a folder for the screenshots the README shows")
    parser.add_argument("--installed", action="store_true",
                        help="the binary is an installed program (only InstalledProgram runs it)")
    ARGS, rest = parser.parse_known_args()
    run_journeys(rest)


if __name__ == "__main__":
    main()
