/*
 * Turns a failure to save into an English line on standard error and a translated notice for the
 * player. The public tell functions word both texts, and tell sends them out. The notice is shown
 * only through a function installed by way of saveNoticeShown; without one, standard error is all
 * there is.
 */
#include "settings/save_notice.h"

#include <iostream>
#include <utility>

#include "platform/run_state.h"
#include "platform/translation.h"

namespace settings {

namespace {

struct Told {
    std::function<void(const SaveNotice&)> shown;
    // Set by the first settings failure told before the ending; nothing here clears it.
    bool settingsOnTheMenu = false;
};
platform::RunState<Told> told;

void tell(const std::string& english, const SaveNotice& notice) {
    std::cerr << "zelmo: " << english << '\n';
    if (told->shown) told->shown(notice);
}

std::string sentenceOf(const std::string& reason) { return reason + "."; }

}  // namespace

std::function<void(const SaveNotice&)>& saveNoticeShown() { return told->shown; }

void tellNoSaving(const platform::Unusable& why) {
    tell("cannot keep the data file in " + why.path.string() + ": " + why.reasonEnglish +
             "; the game plays on without saving settings or best lists",
         {.headline = platform::tr("Einstellungen und Bestenlisten\nwerden nicht gespeichert."),
          .reason = sentenceOf(why.reason),
          .detail = platform::trFormat("ZELMO kann seine Daten nicht unter %s ablegen: %s. Es kann trotzdem gespielt "
                                       "werden, doch Einstellungen und Bestenlisten gehen beim Beenden verloren.",
                                       why.path.c_str(), why.reason.c_str())});
}

void tellSettingsNotSaved(const FileFailure& failure, bool ending) {
    // exchange returns the old value, so the first failure on the menu is told and later ones are
    // silent. At the ending the flag is neither read nor set, and the failure is told regardless.
    if (!ending && std::exchange(told->settingsOnTheMenu, true)) return;
    tell("settings not saved to " + failure.file().string() + ": " + failure.reasonEnglish(),
         {.headline = platform::tr("Die Einstellungen konnten nicht\ngespeichert werden."),
          .reason = sentenceOf(failure.reason()),
          .detail = std::string(failure.what()) + "."});
}

// Unlike with the settings, repeated failures are told again; the promise of another try is
// dropped at the ending.
void tellBestListNotSaved(const FileFailure& failure, bool ending) {
    tell("best list not saved to " + failure.file().string() + ": " + failure.reasonEnglish() +
             (ending ? "" : "; it is kept and written again at the next chance"),
         {.headline = platform::tr("Die Bestenliste konnte nicht\ngespeichert werden."),
          .reason = sentenceOf(failure.reason()),
          .detail =
              std::string(failure.what()) +
              (ending ? std::string(".")
                      : std::string(". ") +
                            platform::tr("Die Liste bleibt erhalten und wird beim nächsten Mal wieder gespeichert."))});
}

}  // namespace settings
