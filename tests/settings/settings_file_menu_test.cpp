// The settings file as other tools see it, and the menu showing what was read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/play_fixture.h"
#include "settings/ini_file.h"
#include "settings/menu_display.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace {

using settings::state;

bool havePython() { return std::system("python3 -c 'import configparser' 2>/dev/null") == 0; }

// Runs a Python snippet with the data file as sys.argv[1]; its output goes to `out`.
int python(const std::string& code, const std::filesystem::path& datei, const std::filesystem::path& out) {
    const std::string command = "python3 -c \"import configparser,sys\n" + code + "\" '" + datei.string() + "' > '" +
                                out.string() + "'";
    return std::system(command.c_str());
}

class SettingsFileAndTools : public ::testing::Test {
protected:
    void SetUp() override { settings::resetState(); }
    void TearDown() override { settings::resetState(); }
    settings::VolumeKnob knob() { return {585, 150, 25, [this](int left) { knobLeft = left; }}; }

    ScratchFolder folder;
    std::filesystem::path datei = folder / "zelmrk";
    std::filesystem::path out = folder / "out";
    int knobLeft = -1;
};

TEST_F(SettingsFileAndTools, ConfigparserReadsEveryKeyTheGameWroteBesideTheBestLists) {
    if (!havePython()) GTEST_SKIP() << "no python3";
    writeFile(datei, "[K01]\r\nX01=12345abc\r\n[K15]\r\nX10=54321xyz\r\n");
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
    EXPECT_EQ(contentsOf(out),
              "['K01', 'K15', 'einst']\n"
              "track=600,grsse=9,zeit=20,blitz=1,joker=1,lampe=0,rad=1,wanderer=0,uhr=1,ton=0,musik=0\n"
              "12345abc 54321xyz\n");
}

TEST_F(SettingsFileAndTools, TheGameReadsTheSettingsConfigparserWrote) {
    if (!havePython()) GTEST_SKIP() << "no python3";
    ASSERT_EQ(python("c = configparser.ConfigParser()\n"
                     "c.optionxform = str\n"
                     "c['K03'] = {'X01': '99999zz'}\n"
                     "c['einst'] = {'track': '700', 'grsse': '8', 'zeit': '10', 'blitz': '0', 'joker': '0',\n"
                     "  'lampe': '1', 'rad': '1', 'wanderer': '1', 'uhr': '1', 'ton': '0', 'musik': '1'}\n"
                     "c.write(open(sys.argv[1], 'w'))",
                     datei, out),
              0);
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

class MenuAfterReading : public PlayPanelTest {};

TEST_F(MenuAfterReading, TheClockSwitchShowsItsTickOrItsCrossForTheSettingRead) {
    ScratchFolder folder;
    const std::filesystem::path datei = folder / "zelmrk";
    settings::VolumeKnob knob{form->schieber.left(), form->schieber.width(), form->kopf.width(), [](int) {}};
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        writeFile(datei, std::string("[einst]\nuhr=") + (on ? "1" : "0") + "\n");
        settings::einstlad(datei, knob);
        settings::showClockSwitch();
        EXPECT_EQ(form->haken.visible(), on);
        EXPECT_EQ(form->nein.visible(), !on);
    }
}

}  // namespace
