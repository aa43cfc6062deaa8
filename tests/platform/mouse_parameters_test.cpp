#include "platform/mouse_parameters.h"

#include "platform/env_guard.h"
#include "platform/own_x_server.h"
#include "platform/x11_fixture.h"

namespace {

using platform::PointerControl;

// The pointer control is one setting for the whole display, and every test program that starts the
// game gives back what it finds noted there: these tests change it on a server of their own.
class MouseParametersTest : public X11Test {
protected:
    void SetUp() override {
        if (server.display().empty()) GTEST_SKIP() << "no Xvfb";
        X11Test::SetUp();
        if (display != nullptr) found = serverControl();
    }
    void TearDown() override {
        if (display != nullptr) setServerControl(found);
        X11Test::TearDown();
    }
    PointerControl serverControl() {
        PointerControl p{};
        XGetPointerControl(display, &p.numerator, &p.denominator, &p.threshold);
        return p;
    }
    void setServerControl(PointerControl p) {
        XChangePointerControl(display, True, True, p.numerator, p.denominator, p.threshold);
        XSync(display, False);
    }
    OwnXServer server;
    PointerControl found{};
};

TEST_F(MouseParametersTest, SpeedStepsReachTheServerAndWhatWasFoundAtStartComesBackExactly) {
    struct Case {
        platform::MouseParameters step;
        PointerControl server;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 0}},   {{10, 0, 1}, {2, 1, 10}}, {{7, 0, 1}, {2, 1, 7}}, {{4, 0, 1}, {2, 1, 4}},
        {{4, 10, 2}, {4, 1, 10}}, {{4, 7, 2}, {4, 1, 7}},   {{4, 4, 2}, {4, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.threshold1 * 100 + c.step.threshold2 * 10 + c.step.acceleration);
        EXPECT_EQ(platform::pointerControlFor(c.step), c.server);
        platform::setMouseParameters(c.step);
        EXPECT_EQ(serverControl(), c.server);
    }

    // Accelerations no speed step of the menu gives, and thresholds at both ends of the steps'.
    const PointerControl accelerations[] = {{1, 1, 0}, {2, 1, 0},  {3, 1, 0}, {4, 1, 0},
                                            {5, 1, 0}, {10, 3, 0}, {7, 2, 0}, {1, 2, 0}};
    for (PointerControl start : accelerations) {
        for (int threshold : {0, 2, 4, 10}) {
            start.threshold = threshold;
            SCOPED_TRACE(std::to_string(start.numerator) + "/" + std::to_string(start.denominator) + " above " +
                         std::to_string(threshold));
            setServerControl(start);
            const std::optional<PointerControl> mmerk = platform::pointerControl();
            ASSERT_TRUE(mmerk.has_value());
            EXPECT_EQ(*mmerk, start);
            platform::setPointerControl(*mmerk);
            EXPECT_EQ(serverControl(), start) << "given back untouched";
            platform::setMouseParameters({4, 10, 2});  // the menu's fastest step
            platform::setPointerControl(*mmerk);
            EXPECT_EQ(serverControl(), start) << "given back after the menu changed it";
        }
    }
}

TEST(MouseParametersWithoutX, ReadsNothingAndWritesNothing) {
    EnvironmentGuard env;
    env.set("DISPLAY", ":999");
    EXPECT_FALSE(platform::pointerControl().has_value());
    platform::setMouseParameters({4, 4, 2});  // must simply return
    platform::setPointerControl({3, 1, 4});
}

}  // namespace
