#include "audio/music.h"

#include <array>

#include "audio/audio_state.h"
#include "audio/media_error.h"
#include "board/random.h"
#include "settings/settings.h"
#include "shell/form1.h"
#include "ui/application.h"

namespace audio {

MediaPlayer& player(int n) {
    const std::array<MediaPlayer*, 5> players{&Form1->mp1, &Form1->mp2, &Form1->mp3, &Form1->mp4, &Form1->mp5};
    return *players.at(static_cast<std::size_t>(n - 1));
}

void openPlayer(MediaPlayer& mp) {
    try {
        mp.open();
    } catch (const NoAudioDevice&) {
        state().offenfehler = true;
    }
}

void startMusic() {
    state().anhalten = false;
    if (!settings::state().musik) return;
    try {
        state().melodie = board::Random(5) + 1;
        MediaPlayer& mp = player(state().melodie);
        mp.play();
        state().mpmerk = &mp;
    } catch (const MediaError&) {
        state().offenfehler = true;
    }
}

void umschalten() {
    if (!settings::state().musik) return;
    AudioState& s = state();
    s.melodie = s.melodie + 1 > s.anzahl ? 1 : s.melodie + 1;
    MediaPlayer& mp = player(s.melodie);
    mp.play();
    s.mpmerk = &mp;
    ui::app().processMessages();
    Form1->note.show();
}

void mp1Notify(MediaPlayer& Sender) {
    if (!state().anhalten && !state().nichtmehr) umschalten();
    Sender.stop();
    Sender.rewind();
}

void musikaus() {
    state().anhalten = true;
    if (!settings::state().musik) return;
    for (int n = 1; n <= 5; ++n) {
        MediaPlayer& mp = player(n);
        if (!mp.playing()) continue;
        mp.stop();
        mp.rewind();
        state().mpmerk = &mp;
    }
}

// The notice of the stopped request starts the next track, which shows the note again.
void klickerMouseDown() {
    if (!Form1->note.visible()) return;
    Form1->note.hide();
    ui::app().processMessages();
    if (state().mpmerk) state().mpmerk->stop();
}

void resumeMusic() {
    if (!settings::state().musik) return;
    state().anhalten = false;
    try {
        if (state().mpmerk) state().mpmerk->play();
    } catch (const MediaError&) {
        // The game goes on without music.
    }
}

}  // namespace audio
