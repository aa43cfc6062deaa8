#include "platform/mouse_parameters.h"

#include "platform/env_guard.h"
#include "platform/x11_fixture.h"

namespace {

struct PointerControl {
    int numerator, denominator, threshold;
    friend bool operator==(const PointerControl&, const PointerControl&) = default;
};

class MouseParametersTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (display != nullptr) found = pointerControl();
    }
    void TearDown() override {
        if (display != nullptr) setPointerControl(found);
        X11Test::TearDown();
    }
    PointerControl pointerControl() {
        PointerControl p{};
        XGetPointerControl(display, &p.numerator, &p.denominator, &p.threshold);
        return p;
    }
    void setPointerControl(PointerControl p) {
        XChangePointerControl(display, True, True, p.numerator, p.denominator, p.threshold);
        XSync(display, False);
    }
    PointerControl found{};
};

// The server's pointer control is one setting for the whole display, so everything that changes it
// runs in this one test: tests run side by side in separate processes.
TEST_F(MouseParametersTest, SpeedStepsReachTheServerAndTheParametersFoundAtStartComeBackExactly) {
    struct Case {
        platform::MouseParameters step;
        PointerControl server;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 0}},  {{10, 0, 1}, {2, 1, 10}}, {{7, 0, 1}, {2, 1, 7}},   {{4, 0, 1}, {2, 1, 4}},
        {{4, 10, 2}, {4, 1, 10}}, {{4, 7, 2}, {4, 1, 7}},  {{4, 4, 2}, {4, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.threshold1 * 100 + c.step.threshold2 * 10 + c.step.acceleration);
        platform::setMouseParameters(c.step);
        EXPECT_EQ(pointerControl(), c.server);
    }

    const PointerControl starts[] = {{2, 1, 4}, {1, 1, 0}, {4, 1, 10}, {2, 1, 0}};
    for (const PointerControl& start : starts) {
        SCOPED_TRACE(start.numerator * 100 + start.threshold);
        setPointerControl(start);
        platform::MouseParameters mmerk = platform::mouseParameters();
        platform::setMouseParameters({4, 10, 2});
        platform::setMouseParameters(mmerk);
        EXPECT_EQ(pointerControl(), start);
    }

    // Factors the game never writes read as the nearest level.
    setPointerControl({3, 2, 6});
    EXPECT_EQ(platform::mouseParameters(), (platform::MouseParameters{6, 0, 1}));
    setPointerControl({7, 2, 6});
    EXPECT_EQ(platform::mouseParameters(), (platform::MouseParameters{6, 6, 2}));
    setPointerControl({5, 4, 6});
    EXPECT_EQ(platform::mouseParameters().acceleration, 0);
}

TEST(MouseParametersWithoutX, ReadsZeroAndWritesNothing) {
    EnvironmentGuard env;
    env.set("DISPLAY", ":999");
    EXPECT_EQ(platform::mouseParameters(), platform::MouseParameters{});
    platform::setMouseParameters({4, 4, 2});  // must simply return
}

}  // namespace
