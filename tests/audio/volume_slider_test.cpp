// The volume slider: the knob's place is the volume of both channels, set on every move of a drag,
// and hovering the slider shows its hint left of the clock.
#include "audio/volume.h"

#include <gtest/gtest.h>

#include "audio_device/mixer.h"
#include "audio_scenario.h"
#include "game_state/game_state.h"
#include "ui/clock.h"

namespace {

using namespace audio_test;

constexpr std::uint32_t bothChannels(std::uint32_t v) { return v + v * 65536u; }

TEST(Regeln, TheKnobOffsetGivesTheVolumeRoundedHalfToEven) {
    struct Case {
        int lft, wdth, volume;
    };
    const Case cases[] = {
        {0, 150, 260},      // left end: faint, never silent
        {18, 150, 8092},    // 8092.4
        {63, 150, 27673},   // 27672.8
        {106, 150, 46384},  // the default place: 46384.1
        {125, 150, 54652},  // right end: not full volume
        {1, 4, 16578},      // 16577.5: up to the even neighbour
        {3, 4, 49212},      // 49212.5: down to the even neighbour
    };
    for (const Case& c : cases) EXPECT_EQ(audio::regeln(c.lft, c.wdth), c.volume) << c.lft << " / " << c.wdth;
}

class VolumeSlider : public AudioScenario {
protected:
    void SetUp() override {
        AudioScenario::SetUp();
        ui::app().setClock(&clock);
    }
    int knobOffset() const { return form->kopf.left() - form->schieber.left(); }
    ui::VirtualClock clock;
};

TEST_F(VolumeSlider, APressOnTheTrackPutsTheKnobUnderThePointerAndSetsBothChannels) {
    press(form->schieber, 30, 8);
    EXPECT_EQ(knobOffset(), 18);
    EXPECT_EQ(form->kopf.top(), 34);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(8092));
    EXPECT_TRUE(audio::state().isdown);
    release(form->schieber, 30, 8);
    EXPECT_FALSE(audio::state().isdown);
}

TEST_F(VolumeSlider, APressNearEitherEndKeepsTheKnobOnTheTrack) {
    press(form->schieber, 2, 8);
    EXPECT_EQ(knobOffset(), 0);
    release(form->schieber, 2, 8);
    press(form->schieber, 148, 8);
    EXPECT_EQ(knobOffset(), 125);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(54652));
}

TEST_F(VolumeSlider, DraggingTheKnobSetsTheVolumeOnEveryMoveAndStopsAtTheEnds) {
    press(form->kopf, 12, 12);  // grabbed at its middle, 63 pixels into the track
    moveTo(form->kopf, 12 + 20, 12);
    EXPECT_EQ(knobOffset(), 83);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(audio::regeln(83, 150)));
    moveTo(form->kopf, 12 + 900, 200);  // far beyond the right end, and off the slider
    EXPECT_EQ(knobOffset(), 125);
    EXPECT_EQ(form->kopf.top(), 34);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(54652));
    moveTo(form->kopf, -900, 12);
    EXPECT_EQ(knobOffset(), 0);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(260));
    release(form->kopf, 0, 0);
    EXPECT_FALSE(audio::state().isdown);
}

TEST_F(VolumeSlider, AMoveWithoutADragLeavesTheKnobWhereItIs) {
    const std::uint32_t before = audio::mixer::volume();
    moveTo(form->schieber, 140, 8);
    EXPECT_EQ(knobOffset(), 63);
    EXPECT_EQ(audio::mixer::volume(), before);
}

TEST_F(VolumeSlider, HoveringShowsTheHintLeftOfTheClockAndLeavingHidesIt) {
    game::holdDateLine(false);
    moveTo(form->schieber, 10, 8);
    const ui::Label& hint = form->Label1;
    EXPECT_TRUE(hint.visible());
    EXPECT_EQ(hint.caption(), "Lautstärke");
    EXPECT_EQ(hint.right(), main_window::layout().uhlx - 15);
    EXPECT_TRUE(game::state().nozeit) << "the date line must not overwrite the hint";

    moveTo(form->Panel2, 300, 400);  // off the slider
    EXPECT_FALSE(hint.visible());
    EXPECT_FALSE(game::state().nozeit);
}

TEST_F(VolumeSlider, TheStoredPlaceMovesTheKnobAndSetsItsVolume) {
    const settings::VolumeKnob knob = audio::volumeKnob();
    EXPECT_EQ(knob.sliderLeft, 585);
    EXPECT_EQ(knob.sliderWidth, 150);
    EXPECT_EQ(knob.knobWidth, 25);
    knob.placeAndApply(585 + 18);
    EXPECT_EQ(knobOffset(), 18);
    EXPECT_EQ(audio::mixer::volume(), bothChannels(8092));
}

}  // namespace
