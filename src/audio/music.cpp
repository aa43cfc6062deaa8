/*
 * Plays the five tracks in a cycle driven by the players' end notices. startMusic() picks the
 * first track; at its end mp1Notify() calls umschalten(), which advances melodie and starts the
 * next player. musikaus() sets anhalten to break that chain, and startMusic() or resumeMusic()
 * clears it. mpmerk keeps the player that a fade-out or a resume acts on.
 */
#include "audio/music.h"

#include <array>

#include "audio/audio_controls.h"
#include "audio/audio_state.h"
#include "audio_device/media_error.h"
#include "platform/random.h"
#include "settings/settings.h"
#include "ui/application.h"

namespace audio {

MediaPlayer& player(int n) {
    const std::array<MediaPlayer*, 5> players{&AudioControls::current().mp1, &AudioControls::current().mp2,
                                              &AudioControls::current().mp3, &AudioControls::current().mp4,
                                              &AudioControls::current().mp5};
    // Numbers 1 to 5 become indexes 0 to 4; at() throws std::out_of_range for others, including 0,
    // which wraps to a huge index.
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
        state().melodie = platform::Random(5) + 1;
        MediaPlayer& mp = player(state().melodie);
        mp.play();
        // Reached only if play() did not throw, so a failed start leaves the former player for
        // resumeMusic().
        state().mpmerk = &mp;
    } catch (const MediaError&) {
        state().offenfehler = true;
    }
}

void umschalten() {
    if (!settings::state().musik) return;
    AudioState& s = state();
    // Wraps after the last track: with anzahl at 5, melodie 4 gives 5 and 5 gives 1.
    s.melodie = s.melodie + 1 > s.anzahl ? 1 : s.melodie + 1;
    MediaPlayer& mp = player(s.melodie);
    mp.play();
    s.mpmerk = &mp;
    ui::app().processMessages();
    AudioControls::current().note.show();
}

void mp1Notify(MediaPlayer& Sender) {
    if (!state().anhalten && !state().nichtmehr) umschalten();
    Sender.stop();
    Sender.rewind();
}

void musikaus() {
    // Set before the stops, because mp1Notify() would otherwise answer their notices by starting
    // another track.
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

// The track fades out rather than breaking off; the notice of its request, once it is silent,
// starts the next track, which shows the note again.
void klickerMouseDown() {
    if (!AudioControls::current().note.visible()) return;
    AudioControls::current().note.hide();
    ui::app().processMessages();
    if (state().mpmerk) state().mpmerk->fadeOut(skipFadeMs);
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
