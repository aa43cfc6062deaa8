// The settings file as other tools see it, and the menu showing what was read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/play_fixture.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "shell/program_state.h"

namespace {

using settings::state;

// True if the shell finds python3 and the import works, as the command then ends with status 0.
bool havePython() { return std::system("python3 -c 'import configparser' 2>/dev/null") == 0; }

// Runs a Python snippet with the data file as sys.argv[1]; its output goes to `out`.
int python(const std::string& code, const std::filesystem::path& datei, const std::filesystem::path& out) {
    // The snippet stands inside double quotes of the shell, so it may use single quotes but no
    // double ones. It starts on a line of its own after the import, and Python therefore takes its
    // first line as not indented.
    const std::string command =
        "python3 -c \"import configparser,sys\n" + code + "\" '" + datei.string() + "' > '" + out.string() + "'";
    return std::system(command.c_str());
}

// The settings are global to the process, so they are reset before each test and again after it,
// for the tests that follow.
class SettingsFileAndTools : public ::testing::Test {
protected:
    void SetUp() override { settings::resetState(); }
    void TearDown() override { settings::resetState(); }
    settings::VolumeKnob knob() {
        // Stands in for the slider and notes where the knob would be put. With left edge 585,
        // width 150 and a knob of 25 the last place is 585 + 150 - 25 = 710, so a stored 700 is
        // not clamped.
        return {585, 150, 25, [this](int left) { knobLeft = left; }};
    }

    ScratchFolder folder;
    std::filesystem::path datei = folder / "zelmrk";
    std::filesystem::path out = folder / "out";
    // Stays -1 if loading does not place the knob.
    int knobLeft = -1;
};

TEST_F(SettingsFileAndTools, ConfigparserReadsEveryKeyTheGameWroteBesideTheBestLists) {
    if (!havePython()) GTEST_SKIP() << "no python3";
    writeFile(datei, "[K01]\r\nX01=12345abc\r\n[K15]\r\nX10=54321xyz\r\n");
    // These five differ from their defaults while the others keep theirs, so the line expected
    // below mixes both kinds.
    state().grsse = 9;
    state().zeit = 20;
    state().rad = true;
    state().uhrda = true;
    state().ton = false;
    settings::einstspeich(datei, 600);

    ASSERT_EQ(python("c = configparser.ConfigParser()\n"
                     "c.read(sys.argv[1])\n"
                     "print(sorted(c.sections()))\n"
                     "print(','.join(k + '=' + v for k, v in c['einst'].items()))\n"
                     "print(c['K01']['X01'], c['K15']['X10'])",
                     datei, out),
              0);
    // Capitals sort before small letters, which puts einst last among the sections. The keys are
    // not sorted: configparser keeps the order of the file, so this also fixes the order in which
    // they are written.
    EXPECT_EQ(contentsOf(out),
              "['K01', 'K15', 'einst']\n"
              "track=600,grsse=9,zeit=20,blitz=1,joker=1,lampe=0,rad=1,wanderer=0,uhr=1,ton=0,musik=0,farbhilfe=0\n"
              "12345abc 54321xyz\n");
}

TEST_F(SettingsFileAndTools, TheGameReadsTheSettingsConfigparserWrote) {
    if (!havePython()) GTEST_SKIP() << "no python3";
    // By default configparser turns keys into small letters when it stores them. With optionxform
    // set to str, X01 is written as X01. The section leaves out farbhilfe, which the game must be
    // able to do without.
    ASSERT_EQ(python("c = configparser.ConfigParser()\n"
                     "c.optionxform = str\n"
                     "c['K03'] = {'X01': '99999zz'}\n"
                     "c['einst'] = {'track': '700', 'grsse': '8', 'zeit': '10', 'blitz': '0', 'joker': '0',\n"
                     "  'lampe': '1', 'rad': '1', 'wanderer': '1', 'uhr': '1', 'ton': '0', 'musik': '1'}\n"
                     "c.write(open(sys.argv[1], 'w'))",
                     datei, out),
              0);
    // Makes sure the file really has the spaces, for without them the checks below would say
    // nothing about a key and value that need trimming.
    ASSERT_NE(contentsOf(datei).find("grsse = 8"), std::string::npos) << "configparser writes spaces around =";
    settings::einstlad(datei, knob());
    const settings::Settings& s = state();
    EXPECT_EQ(knobLeft, 700);
    EXPECT_EQ(s.grsse, 8);
    EXPECT_EQ(s.zeit, 10);
    EXPECT_FALSE(s.blitz);
    EXPECT_FALSE(s.joker);
    EXPECT_TRUE(s.lampe);
    EXPECT_TRUE(s.rad);
    EXPECT_TRUE(s.wanderer);
    EXPECT_TRUE(s.uhrda);
    EXPECT_FALSE(s.ton);
    EXPECT_TRUE(s.musik);
}

// The window built over a data file: the menu shows what was read before it is first shown.
class MenuAfterReading : public PlayPanelTest {
protected:
    // The order matters: the old window goes first, then the state is reset, and the file must be
    // in place before TForm1 is built, because the displays are checked right after construction
    // with no further call to load.
    void buildOver(const std::string& datei) {
        form.reset();
        resetProgramState();
        writeFile(platform::dataFile(), datei);
        form = std::make_unique<TForm1>();
    }
    // Compares pixels and not names, since the control holds a picture that does not tell which
    // resource it came from.
    bool shows(const ui::Image& image, const char* resource) const {
        return samePixels(image.picture(), ui::Picture::fromResource(resource));
    }
    // Measures a marker from the corner of its plate, so the expected numbers hold wherever the
    // plate lies in the window.
    ui::Point offset(const ui::Control& c, const ui::Control& plate) const {
        return {c.left() - plate.left(), c.top() - plate.top()};
    }
};

TEST_F(MenuAfterReading, EveryDisplayShowsTheSettingsRead) {
    buildOver(
        "[K01]\nX01=12345abc\n[einst]\ntrack=650\ngrsse=9\nzeit=20\nblitz=0\njoker=1\nlampe=1\n"
        "rad=1\nwanderer=0\nuhr=1\nton=0\nmusik=1\n");
    TForm1& f = *form;
    EXPECT_EQ(f.kopf.left(), 650);
    EXPECT_TRUE(shows(f.teil2, "L9"));
    EXPECT_EQ(offset(f.punkt2, f.gross), (ui::Point{65, 38}));
    EXPECT_TRUE(shows(f.grzeig, "X9"));
    // Nine cells of 53 pixels and 3 more make 480.
    EXPECT_EQ(f.feld.width(), 53 * 9 + 3);
    EXPECT_TRUE(shows(f.teil3, "L10"));
    EXPECT_EQ(offset(f.punkt3, f.zeitb), (ui::Point{96, 47}));
    EXPECT_TRUE(shows(f.minzeig, "MI20"));
    EXPECT_TRUE(shows(f.teil, "TONU"));
    EXPECT_EQ(offset(f.punkt, f.stille), (ui::Point{120, 86}));
    EXPECT_TRUE(f.punkt.visible());
    EXPECT_EQ(offset(f.punkt4, f.maus), (ui::Point{27 + 25 * 3, 33})) << "the mouse speed starts at step 3";
    EXPECT_TRUE(f.haken.visible());
    EXPECT_FALSE(f.nein.visible());
    // Blitz off, Zeitjoker, Joker and Warnlampe on, Wanderstein off.
    const ui::Picture hell = ui::Picture::fromResource("HELL");
    // The lamps lie 59 pixels apart, so the points looked at run from x = 36 for lamp 0 to x = 272
    // for lamp 4. A lamp counts as lit if its pixel has the colour found at (6, 6) in HELL.
    const bool lit[] = {false, true, true, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.schwierig.picture().pixel(30 + 59 * i + 6, 102) == hell.pixel(6, 6), lit[i]) << "lamp " << i;
    // 20 minutes, 9 cells, two of the three helping stones and the Warnlampe: grade 2 + 2 + 2 + 5.
    EXPECT_EQ(state().keit, 11);
    EXPECT_EQ(f.Label5.caption(), "11");
}

TEST_F(MenuAfterReading, TheClockSwitchShowsItsCrossWhenTheClockWasOff) {
    // Off is also the default for the clock, so this half with uhr=1 is the one that proves the
    // key is read.
    buildOver("[einst]\nuhr=1\n");
    EXPECT_TRUE(form->haken.visible());
    buildOver("[einst]\nuhr=0\n");
    EXPECT_FALSE(form->haken.visible());
    EXPECT_TRUE(form->nein.visible());
}

}  // namespace
