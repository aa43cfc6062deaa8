#include "settings/save_notice.h"

#include <iostream>
#include <utility>

#include "platform/run_state.h"

namespace settings {

namespace {

struct Told {
    std::function<void(const SaveNotice&)> shown;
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
         {.headline = "Einstellungen und Bestenlisten\rwerden nicht gespeichert.",
          .reason = sentenceOf(why.reason),
          .detail =
              "ZELMO kann seine Daten nicht unter " + why.path.string() + " ablegen: " + why.reason +
              ". Es kann trotzdem gespielt werden, doch Einstellungen und Bestenlisten gehen beim Beenden verloren."});
}

void tellSettingsNotSaved(const FileFailure& failure, bool ending) {
    if (!ending && std::exchange(told->settingsOnTheMenu, true)) return;
    tell("settings not saved to " + failure.file().string() + ": " + failure.reasonEnglish(),
         {.headline = "Die Einstellungen konnten nicht\rgespeichert werden.",
          .reason = sentenceOf(failure.reason()),
          .detail = std::string(failure.what()) + "."});
}

void tellBestListNotSaved(const FileFailure& failure, bool ending) {
    tell("best list not saved to " + failure.file().string() + ": " + failure.reasonEnglish() +
             (ending ? "" : "; it is kept and written again at the next chance"),
         {.headline = "Die Bestenliste konnte nicht\rgespeichert werden.",
          .reason = sentenceOf(failure.reason()),
          .detail = std::string(failure.what()) +
                    (ending ? "." : ". Die Liste bleibt erhalten und wird beim nächsten Mal wieder gespeichert.")});
}

}  // namespace settings
