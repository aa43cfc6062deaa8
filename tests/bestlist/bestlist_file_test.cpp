/*
 * Runs the best list through a real file in a scratch folder. A test loads rows into the file
 * state, writes them with speichern, reads them back with lesen, and checks the labels, the file
 * state or the file's bytes. The grade in the settings picks the list that a read or write is
 * about, so it is set before either. Settings and file state outlive a single test, which is why
 * the fixture resets both before and after each one.
 */
#include "bestlist/bestlist_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bestlist/bestlist_controls.h"
#include "main_window/main_panels.h"
#include "platform/random.h"
#include "rules/bestlist_entry.h"
#include "settings/ini_file.h"
#include "settings/save_notice.h"
#include "settings/scratch_folder.h"
#include "settings/settings.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace {

class BestListFile : public ::testing::Test {
protected:
    void SetUp() override {
        settings::resetState();
        bestlist::resetFileState();
    }
    void TearDown() override {
        settings::resetState();
        bestlist::resetFileState();
    }
    std::string contents() { return contentsOf(datei); }
    // A list loaded as a read would load it, and shown.
    void load(const bestlist::ReadList& read) {
        bestlist::loadList(read);
        bestlist::showRows(list);
    }
    // Only the rows are given; points and the damage flag keep their defaults, so points checked
    // after a lesen come from that read.
    void loadRows(const bestlist::RowTexts& rows) { load({rows}); }
    // Read from the labels, not from the file state. Places count from 1, the array from 0.
    bestlist::RowTexts shownRows() {
        bestlist::RowTexts rows;
        for (int i = 1; i <= bestlist::places; ++i) rows[i - 1] = list.rowLabel(i).caption();
        return rows;
    }
    bestlist::RowTexts emptyRows() {
        bestlist::RowTexts rows;
        for (int i = 1; i <= bestlist::places; ++i) rows[i - 1] = bestlist::emptyPlaceText(i);
        return rows;
    }

    // The order matters: datei is built from folder, panels from window, and list from both, and
    // members are initialised in the order they are declared.
    ScratchFolder folder;
    fs::path datei = folder / "zelmrk";
    ui::Form window;
    MainPanels panels{window};
    BestListControls list{window, panels};
};

TEST_F(BestListFile, RowLabelsAreNamedAfterTheirPlaceAndLieOnTheBestListPanel) {
    for (int i = 1; i <= bestlist::places; ++i) {
        EXPECT_EQ(list.rowLabel(i).name, "Labelx" + std::to_string(i));
        EXPECT_EQ(list.rowLabel(i).parent(), &panels.Panel3);
    }
    // Comparing addresses shows that rowLabel hands out the member itself, not a label that merely
    // looks like it.
    EXPECT_EQ(&list.rowLabel(1), &list.Labelx1);
    EXPECT_EQ(&list.rowLabel(10), &list.Labelx10);
}

TEST_F(BestListFile, WithoutAFileEveryPlaceIsEmpty) {
    // Starts from blank rows, 77 points at place 1 and the damage flag set, so the checks fail if
    // the read leaves any of it standing.
    load({bestlist::RowTexts{}, {77}, true});
    bestlist::lesen(datei, list);
    EXPECT_EQ(shownRows(), emptyRows());
    EXPECT_EQ(bestlist::fileState().aop, (std::array<int, 10>{}));
    EXPECT_FALSE(bestlist::fileState().mani);
    EXPECT_FALSE(fs::exists(datei));
}

TEST_F(BestListFile, TheListOfTheCurrentGradeGoesToTheFileAndBack) {
    bestlist::RowTexts rows = emptyRows();
    rows[0] = " 1 00300 Anna";
    rows[1] = " 2 00120 J\xC3\xBCrgen";
    settings::state().keit = 4;
    loadRows(rows);
    bestlist::speichern(datei);

    // Clears the state and the labels first, so that what is checked next can only come from the
    // file.
    loadRows(emptyRows());
    bestlist::lesen(datei, list);
    std::string dots;
    // " 1 00300 Anna" has 13 characters, so 32 dots follow, each two bytes long in UTF-8.
    for (int i = 13; i < 45; ++i) dots += "\xC2\xB7";  // middle dots up to 45 characters
    EXPECT_EQ(list.Labelx1.caption(), " 1 00300 Anna" + dots);
    EXPECT_EQ(bestlist::fileState().aop[1], 120);
    EXPECT_EQ(list.Labelx3.caption(), bestlist::emptyPlaceText(3));

    settings::state().keit = 5;
    bestlist::lesen(datei, list);
    EXPECT_EQ(shownRows(), emptyRows()) << "another grade has its own list";
}

// The labels only show the list: what a label says has no say in what is stored.
TEST_F(BestListFile, TheFileIsWrittenFromTheLoadedListNotFromTheLabels) {
    settings::state().keit = 6;
    bestlist::RowTexts rows = emptyRows();
    rows[0] = " 1 00300 Anna";
    rows[9] = "10 00010 Zo\xC3\xAB";
    loadRows(rows);
    list.Labelx1.setCaption(" 1 09999 Mallory");
    list.Labelx10.setCaption(bestlist::emptyPlaceText(10));
    bestlist::speichern(datei);

    bestlist::lesen(datei, list);
    EXPECT_EQ(list.Labelx1.caption().substr(0, 13), " 1 00300 Anna");
    // substr counts bytes: nine up to the name, then Z, o and the two bytes of the last letter
    // make 13.
    EXPECT_EQ(list.Labelx10.caption().substr(0, 13), "10 00010 Zo\xC3\xAB");
    EXPECT_EQ(bestlist::fileState().aop[0], 300);
    EXPECT_EQ(bestlist::fileState().aop[9], 10);
    EXPECT_EQ(bestlist::fileState().rows, shownRows()) << "a read shows what it loaded";
}

TEST_F(BestListFile, WritingKeepsTheSettingsAndTheOtherGrades) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // speichern runs.
    std::ofstream(datei) << "[einst]\ngrsse=9\n[K07]\nX01=12345\n";
    settings::state().keit = 3;
    loadRows(emptyRows());
    bestlist::speichern(datei);
    settings::IniFile file = settings::IniFile::read(datei);
    EXPECT_EQ(file.get("einst", "grsse"), "9");
    EXPECT_EQ(file.get("K07", "X01"), "12345");
    // The 31 bytes are the four old lines without the last line break; they must still open the
    // file, in their old order.
    EXPECT_EQ(contents().substr(0, 31), "[einst]\ngrsse=9\n[K07]\nX01=12345");
}

TEST_F(BestListFile, AFileOfTwoMegabytesGivesEmptyPlacesAndIsNotWrittenOver) {
    settings::state().keit = 3;
    bestlist::RowTexts rows = emptyRows();
    rows[0] = " 1 00300 Anna";
    loadRows(rows);
    bestlist::speichern(datei);
    // A valid list stands ahead of the filler, so the empty places below come from the file's size
    // and not from a missing list.
    std::ofstream(datei, std::ios::app) << std::string(2 << 20, ';');
    const std::string before = contents();

    testing::internal::CaptureStderr();
    bestlist::lesen(datei, list);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(shownRows(), emptyRows());
    EXPECT_FALSE(bestlist::fileState().mani);

    // The refused read left empty places loaded; real rows are loaded again so that a write would
    // have something to store.
    loadRows(rows);
    bestlist::speichern(datei);
    // Compared inside EXPECT_TRUE so that a failure does not print two megabytes of text.
    EXPECT_TRUE(contents() == before) << "the file is as it was, byte for byte";
}

TEST_F(BestListFile, AReadOnlyFileKeepsItsListWhenTheListIsWritten) {
    settings::state().keit = 3;
    bestlist::RowTexts rows = emptyRows();
    rows[0] = " 1 00300 Anna";
    loadRows(rows);
    bestlist::speichern(datei);
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
    const std::string before = contents();

    rows[0] = " 1 00400 Bert";
    loadRows(rows);
    EXPECT_NO_THROW(bestlist::speichern(datei));
    EXPECT_TRUE(contents() == before);
    // The read shows the file's Anna, not the refused Bert.
    bestlist::lesen(datei, list);
    EXPECT_EQ(list.Labelx1.caption().substr(0, 13), " 1 00300 Anna");
}

TEST_F(BestListFile, ADamagedListShowsTheDamageAndIsWrittenBackEmpty) {
    settings::state().keit = 2;
    bestlist::RowTexts rows = emptyRows();
    rows[0] = " 1 00300 Anna";
    loadRows(rows);
    bestlist::speichern(datei);
    settings::IniFile file = settings::IniFile::read(datei);
    std::string value = file.get("K02", "X05").value();
    // Picks a character that differs from the old one in every case: '0' becomes '1', anything
    // else becomes '0'. This one change in X05 is enough to spoil place 1 as well.
    value[0] = value[0] == '0' ? '1' : '0';
    file.set("K02", "X05", value);
    file.write(datei);

    bestlist::lesen(datei, list);
    EXPECT_TRUE(bestlist::fileState().mani);
    EXPECT_EQ(list.Labelx1.caption(), bestlist::damagedPlaceText(1));
    EXPECT_EQ(bestlist::fileState().aop[0], 0);

    bestlist::speichern(datei);  // while damaged, the empty places are written
    bestlist::lesen(datei, list);
    EXPECT_FALSE(bestlist::fileState().mani);
    EXPECT_EQ(shownRows(), emptyRows());
}

TEST_F(BestListFile, AfterAReadOrWriteTheGeneratorGoesOnFromTheSameState) {
    bestlist::lesen(datei, list);
    const std::uint32_t afterRead = platform::randSeed();
    // Moves the seed elsewhere, so the match below shows that the write itself sets the state.
    // Random numbers drawn after a read or write therefore continue from that same point.
    platform::Randomize();
    loadRows(emptyRows());
    bestlist::speichern(datei);
    EXPECT_EQ(platform::randSeed(), afterRead);
    platform::Randomize();
    bestlist::lesen(datei, list);
    EXPECT_EQ(platform::randSeed(), afterRead);
}

// A full disk or a folder in the file's place costs no entry: the player is told, the game goes on,
// the list is what the grade shows meanwhile, and the next write takes it along.
TEST_F(BestListFile, AListThatCannotBeWrittenIsToldKeptAndWrittenWithTheNextList) {
    std::vector<std::string> told;
    // The handler holds a reference to the local vector, so it is taken out again at the end of
    // the test, before the vector goes.
    settings::saveNoticeShown() = [&told](const settings::SaveNotice& n) {
        told.push_back(n.headline + "|" + n.reason);
    };
    fs::create_directory(datei);
    bestlist::RowTexts entered = emptyRows();
    entered[0] = rules::finishedRow(1, 321, "Anna");
    settings::setGrade(3);
    loadRows(entered);
    EXPECT_NO_THROW(bestlist::speichern(datei));
    EXPECT_EQ(told,
              std::vector<std::string>{"Die Bestenliste konnte nicht\ngespeichert werden.|Keine gewöhnliche Datei."});
    EXPECT_TRUE(fs::is_directory(datei)) << "what stands there stays";

    // Now neither folder nor file is there, so Anna can only come from memory. Reading grade 5 in
    // between replaces the loaded list, so the second read has to fetch the kept one.
    fs::remove(datei);
    settings::setGrade(5);
    bestlist::lesen(datei, list);
    settings::setGrade(3);
    bestlist::lesen(datei, list);
    EXPECT_TRUE(shownRows()[0].starts_with(" 1 00321 Anna")) << "the kept list, not the file's";

    settings::setGrade(5);
    loadRows(emptyRows());
    bestlist::speichern(datei);
    // Drops what is held in memory, so that the next read has only the file to go by.
    bestlist::resetFileState();
    settings::setGrade(3);
    bestlist::lesen(datei, list);
    EXPECT_TRUE(shownRows()[0].starts_with(" 1 00321 Anna")) << "written along with grade 5's";
    // Still the one notice from the failed write: the later write that succeeded told the player
    // nothing.
    EXPECT_EQ(told.size(), 1U);
    settings::saveNoticeShown() = nullptr;
}

}  // namespace
