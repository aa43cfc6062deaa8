/*
 * Checks how einstlad loads the settings from the data file and how einstspeich stores them. Both
 * work on the global state, which the fixture resets around each test. The volume is not part of
 * that state: it goes in as a number when storing and comes out through the knob's callback when
 * loading. Values that cannot be used fall back one by one to their defaults, and the rest of the
 * file must survive a write byte for byte.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/ini_file.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"

namespace {

using settings::state;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { settings::resetState(); }
    void TearDown() override { settings::resetState(); }

    // A slider from x = 200 to 350 with a 20 pixel knob: the knob lies between 200 and 330.
    settings::VolumeKnob knob() {
        // Collects the places in a list, so the tests see how often the knob was placed as well as
        // where.
        return {200, 150, 20, [this](int left) { knobPlaces.push_back(left); }};
    }
    // Replaces the whole file by one einst section with the given lines and loads it.
    void load(const std::string& einst) {
        writeFile(datei, "[einst]\n" + einst);
        settings::einstlad(datei, knob());
    }

    ScratchFolder folder;
    std::filesystem::path datei = folder / "zelmrk";
    std::vector<int> knobPlaces;
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
    // Spoils some values first, so the defaults found below must come from loading and not from
    // the reset in SetUp.
    state().grsse = 8;
    state().blitz = false;
    state().ton = false;
    settings::einstlad(datei, knob());
    const settings::Settings& s = state();
    EXPECT_EQ(s.grsse, 10);
    EXPECT_EQ(s.zeit, 15);
    EXPECT_TRUE(s.blitz);
    EXPECT_TRUE(s.joker);
    EXPECT_FALSE(s.rad);
    EXPECT_FALSE(s.lampe);
    EXPECT_FALSE(s.wanderer);
    EXPECT_FALSE(s.uhrda);
    EXPECT_TRUE(s.ton);
    EXPECT_FALSE(s.musik);
    EXPECT_FALSE(s.farbhilfe) << "the stones keep their own colours";
    EXPECT_EQ(knobPlaces, std::vector<int>{306});
    EXPECT_FALSE(std::filesystem::exists(datei)) << "reading creates no file";
}

TEST_F(SettingsFileTest, StoredSizesAndDurationsOutsideTheirValuesTakeTheDefault) {
    struct Case {
        const char* stored;
        int grsse, zeit;
    };
    // The values form a set and not a range: 12 is refused although 10 and 20 are taken. Spaces
    // and a plus sign are accepted, but 9x is not read as 9, 1O ends in a letter, and 99999999999
    // does not fit into 32 bits and must not wrap round.
    const Case cases[] = {
        {"grsse=8\nzeit=10\n", 8, 10},  {"grsse=9\nzeit=20\n", 9, 20},
        {"grsse=7\nzeit=12\n", 10, 15}, {"grsse=acht\nzeit=1O\n", 10, 15},
        {"grsse=11\nzeit=0\n", 10, 15}, {"grsse= 9 \nzeit=+10\n", 9, 10},
        {"grsse=9x\nzeit=\n", 10, 15},  {"grsse=99999999999\nzeit=-15\n", 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The state is not reset between cases. After the second case has set 9 and 20, the third
        // must bring 10 and 15, so a refused value takes the default and does not keep what was
        // there.
        load(c.stored);
        EXPECT_EQ(state().grsse, c.grsse);
        EXPECT_EQ(state().zeit, c.zeit);
    }
}

TEST_F(SettingsFileTest, StoredVolumePositionIsClampedToTheSlider) {
    struct Case {
        const char* stored;
        int knob;
    };
    // A number beyond the slider goes to the nearer end, as -5 gives 200 and 5000 gives 330. Text
    // that is no number, or a missing key, gives the default 306 instead.
    const Case cases[] = {
        {"track=250", 250}, {"track=-5", 200},   {"track=199", 200},  {"track=330", 330},
        {"track=331", 330}, {"track=5000", 330}, {"track=laut", 306}, {"", 306},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this the list would grow from case to case; now it also shows that one load
        // places the knob once.
        knobPlaces.clear();
        load(std::string(c.stored) + "\n");
        EXPECT_EQ(knobPlaces, std::vector<int>{c.knob});
    }
}

TEST_F(SettingsFileTest, BooleansAreTrueForAnyNonZeroIntegerAndTheirDefaultOtherwise) {
    // Any integer but 0 counts as true, negative ones too. The key uhr fills the field uhrda.
    load("blitz=0\njoker=2\nrad=-1\nlampe=0\nwanderer=1\nuhr=7\nton=0\nmusik=1\nfarbhilfe=3\n");
    EXPECT_FALSE(state().blitz);
    EXPECT_TRUE(state().joker);
    EXPECT_TRUE(state().rad);
    EXPECT_FALSE(state().lampe);
    EXPECT_TRUE(state().wanderer);
    EXPECT_TRUE(state().uhrda);
    EXPECT_FALSE(state().ton);
    EXPECT_TRUE(state().musik);
    EXPECT_TRUE(state().farbhilfe);

    // None of these is an integer, not even 1.0, so words such as true, yes or on do not switch
    // anything on. Each field returns to its default: blitz and ton become true again after the 0
    // they got above.
    load("blitz=ja\njoker=\nrad=wahr\nlampe=true\nwanderer=1.0\nuhr=on\nton=x\nmusik=yes\nfarbhilfe=an\n");
    EXPECT_TRUE(state().blitz);
    EXPECT_TRUE(state().joker);
    EXPECT_FALSE(state().rad);
    EXPECT_FALSE(state().lampe);
    EXPECT_FALSE(state().wanderer);
    EXPECT_FALSE(state().uhrda);
    EXPECT_TRUE(state().ton);
    EXPECT_FALSE(state().musik);
    EXPECT_FALSE(state().farbhilfe);
}

TEST_F(SettingsFileTest, DamagedFileStillGivesEveryUsableValue) {
    // The length 27 is given because the text starts with a NUL, where a plain literal would end.
    // The header without its bracket opens no section. After it come lines ended by a lone
    // carriage return and a line of 100000 digits, and the last line has no end at all.
    std::string damaged = std::string("\x00\xff\x7f junk\r\n[einst\r\ngrsse=8\r\n", 27) +
                          "[einst]\rzeit=20\r  ton = 0  \r[K01]\nX01=" + std::string(100000, '9') +
                          "\n[einst]\nzeit=10";
    writeFile(datei, damaged);
    settings::einstlad(datei, knob());
    EXPECT_EQ(state().grsse, 10) << "grsse lies under the broken header";
    EXPECT_EQ(state().zeit, 20) << "the first of duplicate sections counts";
    // Also shows that an indented key with spaces round its value is found.
    EXPECT_FALSE(state().ton);
}

TEST_F(SettingsFileTest, WritingStoresAllTwelveKeysAndLeavesTheBestListsAlone) {
    // The file ends its lines with CR and LF, and the new section must do the same. The note
    // written by hand has to stay too.
    const std::string bestLists = "[K01]\r\nX01=1234500\r\n; hand note\r\n[K07]\r\nX10=99999\r\n";
    writeFile(datei, bestLists);
    settings::Settings& s = state();
    // Every value set here differs from its default, so the reload further down cannot pass by
    // falling back to defaults.
    s.grsse = 8;
    s.zeit = 20;
    s.blitz = false;
    s.joker = false;
    s.rad = true;
    s.lampe = true;
    s.wanderer = true;
    s.uhrda = true;
    s.ton = false;
    s.musik = true;
    s.farbhilfe = true;
    settings::einstspeich(datei, 301);

    EXPECT_EQ(contentsOf(datei),
              bestLists +
                  "[einst]\r\ntrack=301\r\ngrsse=8\r\nzeit=20\r\nblitz=0\r\njoker=0\r\nlampe=1\r\nrad=1\r\n"
                  "wanderer=1\r\nuhr=1\r\nton=0\r\nmusik=1\r\nfarbhilfe=1\r\n");

    // A copy is needed, as s refers to the global state that the next line resets.
    const settings::Settings written = state();
    settings::resetState();
    settings::einstlad(datei, knob());
    EXPECT_EQ(knobPlaces, std::vector<int>{301});
    EXPECT_EQ(state().grsse, written.grsse);
    EXPECT_EQ(state().zeit, written.zeit);
    // Goes through the nine flags by pointers to members, so one comparison serves them all. A new
    // flag has to be added to this list by hand.
    for (bool settings::Settings::*flag :
         {&settings::Settings::blitz, &settings::Settings::joker, &settings::Settings::rad, &settings::Settings::lampe,
          &settings::Settings::wanderer, &settings::Settings::uhrda, &settings::Settings::ton,
          &settings::Settings::musik, &settings::Settings::farbhilfe}) {
        EXPECT_EQ(state().*flag, written.*flag);
    }
}

TEST_F(SettingsFileTest, WritingAgainReplacesTheValuesInPlace) {
    // Stores the default grsse=10 first. If the second write added a line instead of changing this
    // one, the search at the end would still find it.
    settings::einstspeich(datei, 263);
    state().grsse = 9;
    settings::einstspeich(datei, 250);
    settings::IniFile file = settings::IniFile::read(datei);
    EXPECT_EQ(file.get("einst", "grsse"), "9");
    EXPECT_EQ(file.get("einst", "track"), "250");
    EXPECT_EQ(contentsOf(datei).find("grsse=10"), std::string::npos) << "no second grsse line";
}

TEST_F(SettingsFileTest, FilesTheGameMustNotWriteOverGiveTheirSettingsOrDefaultsAndStayUnchanged) {
    struct Case {
        const char* what;
        std::string text;
        std::filesystem::perms mode;
        int grsse;  // as read
    };
    const std::string stored = "[einst]\r\ngrsse=8\r\n";
    // Both files hold grsse=8, but the one that is too large must give 10: none of it is used, not
    // even the good lines at its start. The read-only one can be read as usual and gives 8.
    const Case cases[] = {
        {"two megabytes", stored + std::string(2 << 20, ';'),
         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, 10},
        {"read-only", stored, std::filesystem::perms::owner_read, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(datei);
        writeFile(datei, c.text);
        std::filesystem::permissions(datei, c.mode);
        // 9 is neither of the expected results, so the value checked below must come from loading.
        state().grsse = 9;
        testing::internal::CaptureStderr();
        settings::einstlad(datei, knob());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(state().grsse, c.grsse);
        // Now the state differs from both files, and a write that went through would show in the
        // text.
        state().grsse = 9;
        EXPECT_NO_THROW(settings::einstspeich(datei, 263));
        // A plain truth check, so that a failure does not print two megabytes.
        EXPECT_TRUE(contentsOf(datei) == c.text) << "the file is as it was, byte for byte";
    }
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
    std::filesystem::create_directory(datei);
    // A folder in the file's place is an error the caller hears of, unlike the two files above,
    // which are passed over without an exception.
    EXPECT_THROW(settings::einstspeich(datei, 263), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(datei));
}

}  // namespace
