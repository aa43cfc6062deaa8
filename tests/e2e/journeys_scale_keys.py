"""Journeys on big screens and from the keyboard, through the real zelmo under Xvfb and openbox.

    python3 journeys_scale_keys.py --binary build/zelmo --assets assets [-k name]

On a screen of 2560 x 1600 the game is drawn at 1280 x 800 of its own pixels and every one of them
shown as a 2 x 2 block; the screen is read back by taking one pixel of each block (after checking
that the blocks are whole), so the same helpers read the score and find the pictures as on a
1280 x 800 screen. Positions the player clicks are display positions.
"""
import argparse
import ctypes
import ctypes.util
import sys
import time
import unittest
from pathlib import Path

import journeys
from journeys import art, read_digits, shows
from zelmo_e2e import E2EError, Game, Session, read_ini, run_journeys

ARGS = None
HINT_COLOUR = journeys.HINT_COLOUR


class Screen:
    """Where the game puts things on a display of `width` x `height` at factor `scale`, in the
    game's own pixels, and those places on the display."""

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale
        self.logical = (width // scale, height // scale)
        self.play = ((self.logical[0] - 1000) // 2, (self.logical[1] - 720) // 2)

    def on_play(self, x, y):
        return self.play[0] + x, self.play[1] + y

    def display(self, x, y):
        """The display pixel in the middle of the game's pixel (x, y)."""
        return x * self.scale + self.scale // 2, y * self.scale + self.scale // 2

    def cell(self, column, row):
        """The top left corner of the stone in a cell of the 10 x 10 board, in the game's pixels."""
        return self.on_play(123 + 3 + 53 * column, 136 + 3 + 53 * row)

    def cell_centre(self, column, row):
        x, y = self.cell(column, row)
        return x + 25, y + 25

    def confirmation(self):
        """The top left corner of the exit confirmation, centred over the 10 x 10 board."""
        return self.on_play(123 + (533 - 351) // 2, 136 + (533 - 225) // 2)


def whole_blocks(shot, scale, x, y, w, h):
    """Whether every game pixel of the area (in game pixels) is shown as one colour throughout its block."""
    for gy in range(y, y + h):
        for gx in range(x, x + w):
            first = shot.pixel(gx * scale, gy * scale)
            for dy in range(scale):
                for dx in range(scale):
                    if shot.pixel(gx * scale + dx, gy * scale + dy) != first:
                        return False
    return True


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


def pointer_shown(display):
    """The pointer the X server shows now: (width, height, hot spot, number of pixels not see-through)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    d = x11.XOpenDisplay(display.encode())
    if not d:
        raise E2EError("cannot open the display %s" % display)
    try:
        image = xfixes.XFixesGetCursorImage(d).contents
        opaque = sum(1 for i in range(image.width * image.height) if (image.pixels[i] >> 24) & 0xff)
        result = (image.width, image.height, (image.xhot, image.yhot), opaque)
        x11.XFree(ctypes.addressof(image))
        return result
    finally:
        x11.XCloseDisplay(d)


def score(shot, screen):
    x, y = screen.on_play(809, 313)
    return read_digits(shot, [x + 20 * i for i in range(5)], y)


class ScaledJourney(unittest.TestCase):
    def setUp(self):
        self.sessions, self.games = [], []

    def tearDown(self):
        for g in self.games:
            g.stop()
            if g.process.returncode not in (0, None, -15):
                print(g.output(), file=sys.stderr)
        for s in self.sessions:
            s.close()

    def session(self, width, height):
        s = Session(width, height)
        self.sessions.append(s)
        return s

    def start(self, session, scale=None):
        game = Game(session, ARGS.binary, env={"ZELMO_SCALE": str(scale)} if scale else None)
        self.games.append(game)
        return game

    def look(self, session, screen, what, predicate, timeout=20.0):
        """Waits until predicate(the game's picture) holds; returns that picture."""
        return session.wait_until(what, lambda shot: predicate(shot.reduced(screen.scale)), timeout).reduced(screen.scale)

    def through_title(self, session, screen):
        y0 = screen.logical[1] // 2 - 100 + 250
        xs = range(screen.logical[0] // 3, 2 * screen.logical[0] // 3)
        self.look(session, screen, "title hint",
                  lambda shot: any(shot.pixel(x, y) == HINT_COLOUR for y in range(y0, y0 + 30) for x in xs), 30)
        session.key("space")  # the first key after the title opens the menu
        menu = ((screen.logical[0] - 680) // 2 + (680 - 133) // 2, (screen.logical[1] - 585) // 2 + 250 - 25 - 62)
        self.look(session, screen, "menu", lambda shot: shows(shot, art("TFORM1.neu"), *menu))

    def play_panel_shown(self, screen):
        plate = art("SCHILD").crop(0, 0, 197, 40)
        return lambda shot: shows(shot, plate, *screen.on_play(758, 120))

    def open_play_panel(self, session, screen):
        session.key("n")
        return self.look(session, screen, "play panel", self.play_panel_shown(screen))

    def click(self, session, screen, x, y):
        session.click(*screen.display(x, y))

    def wait_score(self, session, screen, expected):
        return self.look(session, screen, "score %05d" % expected,
                         lambda shot: score(shot, screen) == "%05d" % expected)


class BigScreen(ScaledJourney):
    # The idle play panel without its clock face, whose hands go with the time of day.
    STILL = (0, 80, 1000, 640)

    def idle_panel(self, width, height, scale=None):
        """The still part of the idle play panel on a fresh screen, as the display shows it."""
        s = self.session(width, height)
        screen = Screen(width, height, scale or 1)
        game = self.start(s, scale)
        self.through_title(s, screen)
        self.open_play_panel(s, screen)
        left, top = screen.on_play(self.STILL[0], self.STILL[1])
        k = screen.scale
        region = s.shot().crop(left * k, top * k, self.STILL[2] * k, self.STILL[3] * k)
        return s, screen, game, region

    def test_on_2560_x_1600_the_game_is_todays_game_enlarged_twice_and_answers_clicks_where_it_shows(self):
        small, small_screen, small_game, today = self.idle_panel(1280, 800)
        small.xdotool("mousemove", *small_screen.on_play(500, 700))  # over the play panel: pointer 98
        time.sleep(0.3)
        pointer = pointer_shown(small.display)
        small_game.stop()

        s = self.session(2560, 1600)
        screen = Screen(2560, 1600, 2)
        self.assertEqual(screen.play, (140, 40))
        game = self.start(s)
        self.through_title(s, screen)
        self.open_play_panel(s, screen)
        shot = s.shot()
        # The panel fills 2000 x 1440 in the middle: its frame from (280, 80) to (2279, 1519), black around.
        self.assertEqual(shot.pixel(280, 80), (128, 80, 0))
        self.assertEqual(shot.pixel(2279, 1519), (85, 37, 0))
        for x, y in ((279, 80), (280, 79), (2280, 1519), (2279, 1520)):
            self.assertEqual(shot.pixel(x, y), (0, 0, 0), (x, y))
        self.assertEqual(shot.crop(280 + 2 * self.STILL[0], 80 + 2 * self.STILL[1], 2 * self.STILL[2], 2 * self.STILL[3]).data,
                         today.enlarged(2).data, "the board and the function bar are today's, pixel for pixel twice")
        s.xdotool("mousemove", *screen.display(*screen.on_play(500, 700)))
        time.sleep(0.3)
        width, height, hot, opaque = pointer_shown(s.display)
        self.assertEqual((width, height, hot, opaque), (2 * pointer[0], 2 * pointer[1], (0, 0), 4 * pointer[3]),
                         "the pointer is today's, twice as large, pointing with its corner")

        # START, then a stone into the cell (3, 2) clicked at its middle on the display.
        self.click(s, screen, *screen.on_play(855, 194))
        time.sleep(0.5)
        hand = s.shot().reduced(2).crop(*screen.on_play(834, 607), 50, 50)
        s.click(*(2 * v for v in screen.cell_centre(3, 2)))
        picture = self.wait_score(s, screen, 1)
        self.assertEqual(picture.crop(*screen.cell(3, 2), 50, 50).data, hand.data, "the stone lies in cell (3, 2)")
        shot = s.shot()
        self.assertTrue(whole_blocks(shot, 2, *screen.cell(3, 2), 50, 50))

        # Escape asks; the question lies over the board, and NEIN clicked on the display answers it.
        plate = art("TFORME.Image1")
        s.key("Escape")
        asked = self.look(s, screen, "exit confirmation", lambda shot: shows(shot, plate, *screen.confirmation()))
        self.assertTrue(whole_blocks(s.shot(), 2, *screen.confirmation(), plate.width, plate.height))
        left, top = screen.confirmation()
        self.click(s, screen, left + 239, top + 162)
        self.look(s, screen, "the board again", lambda shot: not shows(shot, plate, *screen.confirmation()))
        self.assertEqual(score(asked, screen), "00001")
        s.key("Escape")
        self.look(s, screen, "exit confirmation again", lambda shot: shows(shot, plate, *screen.confirmation()))
        self.click(s, screen, left + 104, top + 162)  # JA: back to the menu, the points lost
        time.sleep(1)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

        # The player's choice of factor 1: today's look in the middle of the big screen.
        plain = self.start(s, scale=1)
        screen = Screen(2560, 1600, 1)
        self.through_title(s, screen)
        self.open_play_panel(s, screen)
        left, top = screen.on_play(self.STILL[0], self.STILL[1])
        self.assertEqual(s.shot().crop(left, top, self.STILL[2], self.STILL[3]).data, today.data)
        s.key("Escape")
        time.sleep(0.5)
        s.key("e")
        self.assertEqual(plain.wait_exit(), 0)

    def test_a_screen_just_short_of_2000_x_1440_keeps_factor_1(self):
        s = self.session(1999, 1439)
        screen = Screen(1999, 1439, 1)
        game = self.start(s)
        self.through_title(s, screen)
        self.open_play_panel(s, screen)  # at ((1999 - 1000) div 2, (1439 - 720) div 2), not enlarged
        s.key("Escape")
        time.sleep(0.5)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

    def test_a_factor_too_large_for_the_screen_gets_the_notice_enlarged_with_its_shape(self):
        s = self.session(2560, 1600)
        game = self.start(s, scale=3)  # 853 x 533 of the game's pixels: too small
        plate = art("TFORMY.schild")
        stretch = plate.crop(plate.width // 4, plate.height - 20, plate.width // 2, 1).enlarged(3)
        row = stretch.crop(0, 0, stretch.width, 1).data
        shot = s.wait_until("notice window enlarged", lambda shot: row in shot.data)
        # Centred on the display, three times 422 x 231; its yellow corners are cut away.
        left, top = 3 * ((853 - 422) // 2), 3 * ((533 - 231) // 2)
        self.assertEqual(shot.crop(left + 3 * (plate.width // 4), top + 3 * (plate.height - 20), stretch.width, 1).data, row)
        if ARGS.screenshots:
            shot.save_png(Path(ARGS.screenshots) / "notice-scaled.png")
        self.assertEqual(plate.pixel(0, 0), (255, 255, 0))
        self.assertNotEqual(shot.pixel(left, top), (255, 255, 0), "the corner outside the plate is see-through")
        s.key("Escape")
        self.assertEqual(game.wait_exit(), 0)
        self.assertFalse(game.data_file.exists())


class KeyboardOnly(ScaledJourney):
    def test_a_game_played_from_the_keyboard_alone_on_a_big_screen(self):
        s = self.session(2560, 1600)
        screen = Screen(2560, 1600, 2)
        game = self.start(s)
        s.xdotool("mousemove", 2, 2)  # out of the way: a move over the board takes the frame away
        self.through_title(s, screen)
        self.open_play_panel(s, screen)
        s.key("p")  # START
        look = self.look
        stone_in_hand = lambda shot: shot.crop(*screen.on_play(834, 607), 50, 50).data
        cell_of = lambda shot, c, r: shot.crop(*(v - 3 for v in screen.cell(c, r)), 56, 56).data
        black = b"\0" * 7500
        # START has blackened the board and brought the first stone.
        started = look(s, screen, "first stone in hand on a black board",
                       lambda shot: stone_in_hand(shot) != black and
                       all(shot.crop(*screen.cell(c, r), 50, 50).data == black for c, r in ((0, 0), (2, 1), (9, 9))))
        empty_cell = cell_of(started, 2, 1)

        # The first arrow brings the frame up on the top left cell, then it goes where it is sent.
        s.key("Down")
        framed = look(s, screen, "frame", lambda shot: cell_of(shot, 0, 0) != cell_of(started, 0, 0))
        for name in ("Right", "Right", "Down"):
            s.key(name)
        # The window shows each repainted area as it comes, so a screenshot may catch the frame's new
        # place before its old one is restored: the frame must have left no pixel behind by the time
        # the screen settles.
        framed = look(s, screen, "frame on (2, 1), and no pixel of it left behind on (0, 0)",
                      lambda shot: cell_of(shot, 2, 1) != empty_cell and cell_of(shot, 0, 0) == cell_of(started, 0, 0))
        hand = stone_in_hand(framed)
        s.key("space")
        placed = self.wait_score(s, screen, 1)
        # The stone that was in hand lies in the cell, inside the frame's rim.
        x, y = screen.cell(2, 1)
        inner = lambda picture: picture.crop(2, 2, 46, 46).data
        self.assertEqual(inner(placed.crop(x, y, 50, 50)), inner(framed.crop(*screen.on_play(834, 607), 50, 50)))

        # Stones to the right, each beside the last, until one does not fit: it stays in hand.
        points, column = 1, 2
        placed_stones = {2: hand}
        while True:
            s.key("Right")
            column += 1
            self.assertLess(column, 10, "every stone fitted; the journey cannot show a refusal")
            before = look(s, screen, "frame on (%d, 1)" % column,
                          lambda shot: cell_of(shot, column, 1) != empty_cell)
            s.key("space")
            time.sleep(0.6)
            after = s.shot().reduced(2)
            if score(after, screen) == "%05d" % points:
                break
            placed_stones[column] = stone_in_hand(before)
            points += 1
            self.wait_score(s, screen, points)
        self.assertEqual(stone_in_hand(after), stone_in_hand(before), "the refused stone is still in hand")
        self.assertEqual(cell_of(after, column, 1), cell_of(before, column, 1), "the refused cell is as it was")

        # S swaps with the first TAUSCH field, which turns red; Backspace takes the last stone back.
        s.key("s")
        points = max(0, points - 3)
        swapped = self.wait_score(s, screen, points)
        self.assertTrue(shows(swapped, art("GRT"), *screen.on_play(808, 438)), "the first swap is used")
        self.assertTrue(shows(swapped, art("GGN"), *screen.on_play(844, 438)), "the second is still there")
        last = column - 1
        s.key("BackSpace")
        points = max(0, points - 5)
        undone = look(s, screen, "stone taken back",
                      lambda shot: score(shot, screen) == "%05d" % points and
                      shot.crop(*screen.cell(last, 1), 50, 50).data == black)
        self.assertEqual(stone_in_hand(undone), placed_stones[last], "the stone taken back is in hand again")
        # The frame, sent over the cell taken back and on down, leaves both cells as they were.
        s.key("Left")
        look(s, screen, "frame on the cell taken back", lambda shot: cell_of(shot, last, 1) != empty_cell)
        for _ in range(3):
            s.key("Down")
        look(s, screen, "frame on (%d, 4)" % last, lambda shot: cell_of(shot, last, 4) != empty_cell)
        moved = s.shot().reduced(2)
        self.assertEqual(cell_of(moved, column, 1), empty_cell)
        self.assertEqual(cell_of(moved, last, 1), empty_cell)

        # P asks before it ends the game early; Enter says yes and the best list opens.
        plate = art("TFORME.Image1")
        s.key("p")
        look(s, screen, "exit confirmation", lambda shot: shows(shot, plate, *screen.confirmation()))
        s.key("Return")
        liste = ((screen.logical[0] - 819) // 2, (screen.logical[1] - 478 - 50 - 68) // 2 - 25 + 68 + 50)
        look(s, screen, "best list", lambda shot: shows(shot, art("TFORM1.Liste").crop(0, 0, 819, 30), *liste))
        s.key("Escape")
        self.look(s, screen, "play panel", self.play_panel_shown(screen))
        s.key("Escape")
        time.sleep(0.5)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)


class NoMouseAtAll(ScaledJourney):
    """Every control of the game from the keyboard, without a single mouse event: the menu's
    settings, a game to its end with a name, the help, the best list for information and the colour
    aid, which is still on after a restart."""

    AID_RED = (81, 11, 106)  # the colour aid's face of the red stone

    def test_the_whole_game_from_the_keyboard(self):
        s = self.session(1280, 800)
        screen = Screen(1280, 800, 1)
        game = self.start(s)
        s.xdotool("mousemove", 2, 2)  # once, before the game's window is there: no move after it
        look = self.look
        self.through_title(s, screen)
        menu = ((1280 - 680) // 2, (800 - 585) // 2)
        strip = (menu[0] + (680 - 165) // 2 + 12, menu[1] + 325 + 62 + 6 + 12)  # the switch's first face
        # The frame goes over the controls in reading order; each setting changed by its key.
        s.key("Tab")  # the frame comes up on the clock switch
        s.key("space")  # wall clock on
        s.key("Tab")
        s.key("Right")  # mouse speed one step up
        s.key("Tab")
        s.key("Left")  # board size 10 -> 9
        for _ in range(4):
            s.key("Tab")  # NEU, help, ENDE, length
        s.key("Right")  # 15 -> 20 minutes
        s.key("Tab")
        s.key("Return")  # colour aid on
        look(s, screen, "the aid's palette on the menu", lambda shot: shot.pixel(*strip) == self.AID_RED)
        s.key("Tab")
        s.key("Right")  # effects only -> music only
        for _ in range(5):
            s.key("Tab")
            s.key("space")  # every special stone switched over
        s.key("F1")
        help_title = (menu[0] + (680 - 940) // 2 + 20, menu[1] + 20)
        look(s, screen, "help from the menu", lambda shot: shot.pixel(*help_title) == (128, 128, 255))
        s.key("Escape")
        look(s, screen, "help closed", lambda shot: shot.pixel(*help_title) != (128, 128, 255))

        # A game on the 9 x 9 board: N, P, stones set from the keyboard.
        s.key("n")
        self.look(s, screen, "play panel", self.play_panel_shown(screen))
        s.key("p")
        left, top = screen.on_play((1000 - 220 - 480) // 2 + 3, 590 - 454 + 25 + 3)
        face = lambda shot, c, r: shot.pixel(left + 53 * c + 8, top + 53 * r + 8)
        s.key("Down")  # the frame on the top left cell
        s.key("space")
        placed = self.wait_score(s, screen, 1)
        aid_face = face(placed, 0, 0)
        s.key("f")  # the colour aid off: the same stone in the game's own colours
        plain = look(s, screen, "stone in its own colour", lambda shot: face(shot, 0, 0) != aid_face)
        self.assertIn(face(plain, 0, 0), [(255, 0, 0), (0, 102, 255), (153, 204, 255), (0, 153, 102),
                                          (255, 152, 50), (153, 51, 0)])
        s.key("f")
        look(s, screen, "stone in the aid's colour", lambda shot: face(shot, 0, 0) == aid_face)

        # F1 during the game: the help over the board, PgDn turns a page, Esc closes it.
        s.key("F1")
        text = (help_title[0] + 40, menu[1] + 60, 600, 400)
        first = look(s, screen, "help over the game", lambda shot: shot.pixel(*help_title) == (128, 128, 255))
        s.key("Next")
        look(s, screen, "the next page", lambda shot: shot.crop(*text).data != first.crop(*text).data)
        s.key("End")
        s.key("Home")
        look(s, screen, "the first page again", lambda shot: shot.crop(*text).data == first.crop(*text).data)
        s.key("Escape")
        look(s, screen, "help closed", lambda shot: shot.pixel(*help_title) != (128, 128, 255))

        # B shows the best list for information; Enter closes it.
        liste = ((1280 - 819) // 2, (800 - 478 - 50 - 68) // 2 - 25 + 68 + 50)
        list_shown = lambda shot: shows(shot, art("TFORM1.Liste").crop(0, 0, 819, 30), *liste)
        s.key("b")
        look(s, screen, "best list for information", list_shown)
        s.key("Return")
        self.look(s, screen, "play panel again", self.play_panel_shown(screen))

        # P ends the game early, Enter says yes; a name, Enter, and Enter closes the list.
        s.key("p")
        look(s, screen, "exit confirmation",
             lambda shot: shows(shot, art("TFORME.Image1"), *screen.on_play(150 + (480 - 351) // 2, 161 + (480 - 225) // 2)))
        s.key("Return")
        look(s, screen, "best list", list_shown)
        time.sleep(0.5)
        s.type("Tastatur")
        s.key("Return")
        time.sleep(0.5)
        s.key("Return")
        self.look(s, screen, "play panel after the game", self.play_panel_shown(screen))
        s.key("Escape")
        look(s, screen, "menu", lambda shot: shot.pixel(*strip) == self.AID_RED)
        s.key("e")
        self.assertEqual(game.wait_exit(), 0)

        stored = read_ini(game.data_file)
        self.assertEqual({k: stored["EINST"][k.upper()] for k in
                          ("uhr", "grsse", "zeit", "farbhilfe", "ton", "musik", "blitz", "joker", "rad", "lampe",
                           "wanderer")},
                         {"uhr": "1", "grsse": "9", "zeit": "20", "farbhilfe": "1", "ton": "0", "musik": "1",
                          "blitz": "0", "joker": "0", "rad": "1", "lampe": "1", "wanderer": "1"})
        self.assertTrue(any(k.startswith("K") for k in stored), "the name went into a best list")

        # After a restart the aid is still on.
        again = Game(s, ARGS.binary, folder=game.folder)
        self.games.append(again)
        self.through_title(s, screen)
        look(s, screen, "the aid's palette after a restart", lambda shot: shot.pixel(*strip) == self.AID_RED)
        s.key("e")
        self.assertEqual(again.wait_exit(), 0)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--screenshots", help="a folder to keep screenshots of the big screen in")
    ARGS, rest = parser.parse_known_args()
    journeys.ARGS = ARGS
    run_journeys(rest)


if __name__ == "__main__":
    main()
