#pragma once
// What the player is told when the game cannot keep what they did: one English line on standard
// error, and the game's notice on screen, which the shell plugs in here (until it does, only the
// line). The notice names what is not kept and why; its info button tells the whole story, file
// included.
#include <functional>
#include <string>

#include "platform/unusable.h"
#include "settings/ini_file.h"

namespace settings {

struct SaveNotice {
    std::string headline;  // what is not kept, two lines with a carriage return between them
    std::string reason;    // why, one short line
    std::string detail;    // everything, with the file, for the info button
};
std::function<void(const SaveNotice&)>& saveNoticeShown();

// No data file can be had this run: the game plays without saving.
void tellNoSaving(const platform::Unusable& why);
// The settings could not be written: while the program ends, or after a choice on the menu (told
// once a run; the next choice tries again without a word).
void tellSettingsNotSaved(const FileFailure& failure, bool ending);
// A best list could not be written; it stays in memory and goes to the file at the next chance.
void tellBestListNotSaved(const FileFailure& failure, bool ending);

}  // namespace settings
