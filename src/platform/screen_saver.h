#pragma once
// Holding the desktop's screen saver off while the game is the program in front, and letting it
// go again: through the X screen-saver extension (whose suspension belongs to our own connection,
// so it ends with the process however the process ends), and through the session D-Bus's
// org.freedesktop.ScreenSaver where a desktop offers that service. Either part that the desktop
// lacks is left out; nothing here fails.
#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;
struct DBusConnection;

namespace platform {

class ScreenSaverBlock {
public:
    ScreenSaverBlock() = default;
    ~ScreenSaverBlock();
    ScreenSaverBlock(const ScreenSaverBlock&) = delete;
    ScreenSaverBlock& operator=(const ScreenSaverBlock&) = delete;

    // Both calls may come any number of times; only a change reaches the desktop.
    void holdOff();
    void release();
    bool held() const { return held_; }

private:
    void suspendX(bool on);
    void inhibitDBus();
    void uninhibitDBus();

    bool held_ = false;
    _XDisplay* x_ = nullptr;         // open while held
    DBusConnection* bus_ = nullptr;  // opened at the first hold, kept for the run
    bool busTried_ = false;
    std::optional<std::uint32_t> cookie_;  // of the inhibit the service granted
};

// The session bus's address: $DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in
// $XDG_RUNTIME_DIR when there is one; empty without a session bus.
std::string sessionBusAddress();

}  // namespace platform
