/*
 * Checks the note that records a run's pointer setting, so that a later run can restore it if the
 * first ended without doing so. The text form is tested alone; then notes are written to a scratch
 * state folder and read back through the lookup, which weighs process number and display.
 */
#include "platform/pointer_note.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ended_process.h"

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Only a whole note reads: anything cut short, padded or of another form is none.
TEST(PointerNote, ReadsOnlyAWholeNoteAndWritesItBackTheSame) {
    const platform::PointerNote note{4242, ":5", {3, 1, 4}};
    EXPECT_EQ(platform::noteText(note), "4242 :5 3 1 4\n");
    EXPECT_EQ(platform::parseNote(platform::noteText(note)), note);
    // The last entry has the right form, but its threshold does not fit a 32-bit int.
    for (const char* bad : {"", "4242 :5 3 1 4", "4242 :5 3 1 4 \n", "4242 :5 3 1\n", "0 :5 3 1 4\n", "-1 :5 3 1 4\n",
                            "4242  3 1 4\n", "x :5 3 1 4\n", "4242 :5 3 1 4\n\n", "4242 :5 3 1 99999999999\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::parseNote(bad));
    }
}

// A note is given back only when its run is gone and it was made on this display.
TEST(PointerNote, ARunThatEndedWithoutGivingThePointerBackLeavesItsNoteForThisDisplay) {
    ScratchFolder state;
    EnvironmentGuard env;
    env.set("XDG_STATE_HOME", state.path().c_str());
    env.set("DISPLAY", ":7");
    platform::notePointer({3, 1, 4});
    EXPECT_FALSE(platform::pointerLeftByEndedRun()) << "our own run is not over";
    const long gone = pidOfAnEndedProcess();
    struct Case {
        long pid;
        const char* display;
        bool givenBack;
    };
    // "unix:7.0" is another spelling of ":7" and must match it; process 1 is always running.
    const Case cases[] = {{gone, ":7", true}, {gone, "unix:7.0", true}, {gone, ":8", false}, {1, ":7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // Overwrites the note in place, relying on notePointer above having made the folder.
        std::ofstream(state.path() / "zelmo" / "pointer") << platform::noteText({c.pid, c.display, {3, 1, 4}});
        EXPECT_EQ(platform::pointerLeftByEndedRun().has_value(), c.givenBack);
    }
    platform::removePointerNote();
    EXPECT_FALSE(fs::exists(state.path() / "zelmo" / "pointer"));
}

}  // namespace
