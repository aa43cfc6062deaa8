#pragma once
// SDL wakes its own event wait by sending an event to one of the program's windows over a second X
// connection. When that window is closed in the same moment (quitting from the menu, closing the
// notice) a busy server may destroy it before it delivers the wake-up, and answers with BadWindow,
// which Xlib reads only when SDL closes that connection at the very end; its default handler would
// then end the program with status 1. A message to a window that is gone has nobody left to reach,
// so that error is dropped; every other error goes on to the handler that was in place before.
namespace platform {

// Call before the video starts: SDL passes the errors it does not handle itself on to the handler
// it found, and puts that one back when it ends, before it closes its second connection.
void ignoreSendsToVanishedWindows();

}  // namespace platform
