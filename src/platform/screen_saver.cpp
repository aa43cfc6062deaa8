#include "platform/screen_saver.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <utility>

#include "platform/translation.h"

namespace platform {

namespace {

constexpr const char* serviceName = "org.freedesktop.ScreenSaver";
constexpr const char* servicePath = "/org/freedesktop/ScreenSaver";
// A desktop that takes longer than this to answer is not worth a frozen game.
constexpr int callTimeoutMs = 500;

// The suspension came with version 1.1 of the extension; asking an older server would be an error.
bool canSuspend(Display* d) {
    int event = 0, error = 0, major = 0, minor = 0;
    return XScreenSaverQueryExtension(d, &event, &error) && XScreenSaverQueryVersion(d, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 1));
}

// A method call to the screen-saver service; the reply, or nullptr when there is none.
DBusMessage* call(DBusConnection* bus, DBusMessage* message) {
    // No service is started for us: where the desktop has none running, there is nothing to inhibit.
    dbus_message_set_auto_start(message, FALSE);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, message, callTimeoutMs, &error);
    dbus_error_free(&error);
    dbus_message_unref(message);
    return reply;
}

DBusConnection* openSessionBus() {
    const std::string address = sessionBusAddress();
    if (address.empty()) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    dbus_error_free(&error);
    // A desktop that goes away must not take the game with it.
    if (bus) dbus_connection_set_exit_on_disconnect(bus, FALSE);
    return bus;
}

}  // namespace

std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    return "unix:path=" + socket;
}

ScreenSaverBlock::~ScreenSaverBlock() {
    release();
    if (bus_) {
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
    }
}

void ScreenSaverBlock::holdOff() {
    if (held_) return;
    held_ = true;
    suspendX(true);
    inhibitDBus();
}

void ScreenSaverBlock::release() {
    if (!held_) return;
    held_ = false;
    suspendX(false);
    uninhibitDBus();
}

void ScreenSaverBlock::suspendX(bool on) {
    if (on) {
        x_ = XOpenDisplay(nullptr);
        if (x_ && !canSuspend(x_)) {
            XCloseDisplay(x_);
            x_ = nullptr;
        }
        if (x_) {
            XScreenSaverSuspend(x_, True);
            XFlush(x_);
        }
        return;
    }
    if (!x_) return;
    XScreenSaverSuspend(x_, False);
    XCloseDisplay(x_);  // sends what is still queued
    x_ = nullptr;
}

void ScreenSaverBlock::inhibitDBus() {
    if (!busTried_) {
        busTried_ = true;
        bus_ = openSessionBus();
    }
    if (!bus_) return;
    DBusError error;
    dbus_error_init(&error);
    const bool served = dbus_bus_name_has_owner(bus_, serviceName, &error);
    dbus_error_free(&error);
    if (!served) return;
    DBusMessage* message = dbus_message_new_method_call(serviceName, servicePath, serviceName, "Inhibit");
    if (!message) return;
    const char* application = "zelmo";
    const char* reason = tr("ZELMO wird gespielt");
    dbus_message_append_args(message, DBUS_TYPE_STRING, &application, DBUS_TYPE_STRING, &reason, DBUS_TYPE_INVALID);
    DBusMessage* reply = call(bus_, message);
    if (!reply) return;
    dbus_uint32_t cookie = 0;
    dbus_error_init(&error);
    if (dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID)) cookie_ = cookie;
    dbus_error_free(&error);
    dbus_message_unref(reply);
}

void ScreenSaverBlock::uninhibitDBus() {
    if (!bus_ || !cookie_) return;
    dbus_uint32_t cookie = *std::exchange(cookie_, std::nullopt);
    DBusMessage* message = dbus_message_new_method_call(serviceName, servicePath, serviceName, "UnInhibit");
    if (!message) return;
    dbus_message_append_args(message, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID);
    if (DBusMessage* reply = call(bus_, message)) dbus_message_unref(reply);
}

}  // namespace platform
