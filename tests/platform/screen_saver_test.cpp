// The screen-saver block's D-Bus side against a desktop service of our own on a private session bus:
// one Inhibit for a hold, the UnInhibit of the very cookie granted for the release, nothing for
// repeated calls, and no failure or wait where a desktop has no bus or no service. (The X side is
// seen working by the desktop journeys, which read the X server's saver state.)
#include "platform/screen_saver.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/env_guard.h"
#include "settings/scratch_folder.h"

extern char** environ;

namespace {

// Serves as both the bus name and the interface name of the calls.
constexpr const char* service = "org.freedesktop.ScreenSaver";
constexpr dbus_uint32_t grantedCookie = 77;

// A dbus-daemon of its own for one test, listening in the scratch folder.
class PrivateBus {
public:
    // Starts the daemon and waits for its socket to appear, at most 500 times 10 ms, or five
    // seconds. The constructor reports no failure itself; callers must ask running().
    explicit PrivateBus(const std::filesystem::path& folder) : socket_(folder / "bus") {
        const std::string listen = "--address=unix:path=" + socket_.string();
        const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--nopidfile", listen.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawnp returns an error number on failure, and pid_ is then put back to 0, the
        // sign for "no child".
        if (posix_spawnp(&pid_, "dbus-daemon", &quiet, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&quiet);
        for (int i = 0; i < 500 && pid_ != 0 && !std::filesystem::exists(socket_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~PrivateBus() {
        // Needed because kill with process number 0 would signal the whole process group, the test
        // program included.
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended child, so no zombie stays behind and the daemon is gone before the
        // test goes on.
        waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ != 0 && std::filesystem::exists(socket_); }
    std::string address() const { return "unix:path=" + socket_.string(); }

private:
    std::filesystem::path socket_;
    pid_t pid_ = 0;
};

// A desktop's screen-saver service: grants cookie 77 and writes down every call.
class ScreenSaverService {
public:
    // Returns only once the service thread has finished its attempt to take the name, so a call
    // made afterwards cannot arrive too early. "ready" is a local the thread refers to, which
    // holds because the thread does not touch it after setting it.
    explicit ScreenSaverService(const std::string& address) {
        // libdbus is used from this thread and from the test's own, so its locking is set up
        // before the thread starts.
        dbus_threads_init_default();
        std::atomic<bool> ready = false;
        thread_ = std::thread([this, address, &ready] { serve(address, ready); });
        while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~ScreenSaverService() {
        // The thread looks at this between reads that wait at most 20 ms, so the join is short.
        stop_ = true;
        thread_.join();
    }
    std::vector<std::string> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void serve(const std::string& address, std::atomic<bool>& ready) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with other users of libdbus in this process, so
        // closing it below cannot cut off the block under test. It must be registered by hand
        // before it can ask for a name.
        DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
        if (bus && dbus_bus_register(bus, &error))
            dbus_bus_request_name(bus, service, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
        dbus_error_free(&error);
        // Set on failure as well, or the constructor would wait for ever; with no connection the
        // loop is skipped and no call is recorded.
        ready = true;
        while (bus && !stop_) {
            // Waits up to 20 ms for traffic; the inner loop then empties the queue, since one read
            // can bring several messages.
            dbus_connection_read_write(bus, 20);
            while (DBusMessage* call = dbus_connection_pop_message(bus)) {
                answer(bus, call);
                dbus_message_unref(call);
            }
        }
        if (bus) {
            // libdbus requires a private connection to be closed before its last reference is
            // dropped.
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }

    // Replies to the two calls of the service and lets other messages, such as the bus's own
    // signals, pass without an answer.
    void answer(DBusConnection* bus, DBusMessage* call) {
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = nullptr;
        if (dbus_message_is_method_call(call, service, "Inhibit")) {
            const char* application = nullptr;
            const char* reason = nullptr;
            // The strings point into the message and are not freed here; record() gets a copy of
            // them.
            if (dbus_message_get_args(call, &error, DBUS_TYPE_STRING, &application, DBUS_TYPE_STRING, &reason,
                                      DBUS_TYPE_INVALID))
                record(std::string("Inhibit ") + application + " (" + dbus_message_get_path(call) + ")");
            reply = dbus_message_new_method_return(call);
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &grantedCookie, DBUS_TYPE_INVALID);
        } else if (dbus_message_is_method_call(call, service, "UnInhibit")) {
            dbus_uint32_t cookie = 0;
            if (dbus_message_get_args(call, &error, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID))
                record("UnInhibit " + std::to_string(cookie));
            reply = dbus_message_new_method_return(call);
        }
        dbus_error_free(&error);
        if (!reply) return;
        dbus_connection_send(bus, reply, nullptr);
        // Sending only queues the reply; the flush writes it out at once, so the caller does not
        // wait for the next turn of the loop.
        dbus_connection_flush(bus);
        dbus_message_unref(reply);
    }

    // Runs on the service thread while calls() reads from the test's thread, hence the lock on
    // both sides.
    void record(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }

    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

class ScreenSaverBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.set("DISPLAY", nullptr);  // the X side stays out of these tests
        env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
        // Points the fallback lookup at the scratch folder, so the tests never reach the real
        // session bus of whoever runs them.
        env.set("XDG_RUNTIME_DIR", scratch.path().c_str());
    }
    ScratchFolder scratch;
    EnvironmentGuard env;
};

TEST_F(ScreenSaverBlockTest, AHoldInhibitsOnceAndTheReleaseGivesBackTheGrantedCookie) {
    PrivateBus bus(scratch.path());
    ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
    ScreenSaverService desktop(bus.address());
    env.set("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
    {
        // The inner scope ends the block before the calls are compared. The first holdOff and
        // release give the first pair, their repeats add nothing, the third holdOff gives the next
        // Inhibit, and the destructor the last UnInhibit.
        platform::ScreenSaverBlock block;
        block.holdOff();
        block.holdOff();
        EXPECT_TRUE(block.held());
        block.release();
        block.release();
        EXPECT_FALSE(block.held());
        block.holdOff();  // and held again when the game comes back in front
    }
    // A block that goes away while it holds gives the inhibit back too.
    EXPECT_EQ(desktop.calls(),
              (std::vector<std::string>{"Inhibit zelmo (/org/freedesktop/ScreenSaver)", "UnInhibit 77",
                                        "Inhibit zelmo (/org/freedesktop/ScreenSaver)", "UnInhibit 77"}));
}

TEST_F(ScreenSaverBlockTest, WithoutABusOrWithoutTheServiceNothingFailsOrWaits) {
    for (bool withBus : {false, true}) {
        SCOPED_TRACE(withBus ? "a bus without the service" : "no bus");
        std::optional<PrivateBus> bus;
        if (withBus) {
            bus.emplace(scratch.path());
            ASSERT_TRUE(bus->running());
        }
        // The clock starts after the daemon is up, so its start does not count against the 400 ms.
        const auto started = std::chrono::steady_clock::now();
        platform::ScreenSaverBlock block;
        block.holdOff();
        // held() tells what was asked for, not what a desktop granted: it is true here though
        // nobody answered.
        EXPECT_TRUE(block.held());
        block.release();
        EXPECT_FALSE(block.held());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
    }
}

TEST_F(ScreenSaverBlockTest, TheSessionBusIsTheNamedOneElseTheUsersSocketInTheRuntimeFolder) {
    // The scratch folder has no "bus" socket yet, so neither source gives an address.
    EXPECT_EQ(platform::sessionBusAddress(), "") << "no bus anywhere";
    {
        PrivateBus bus(scratch.path());  // its socket is the runtime folder's "bus"
        ASSERT_TRUE(bus.running());
        EXPECT_EQ(platform::sessionBusAddress(), "unix:path=" + (scratch.path() / "bus").string());
    }
    // Nothing listens at this address, yet it comes back unchanged: a named bus is taken as given.
    env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/else");
    EXPECT_EQ(platform::sessionBusAddress(), "unix:path=/somewhere/else");
}

}  // namespace
