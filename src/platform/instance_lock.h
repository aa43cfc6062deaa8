#pragma once
// A lock that only one running copy of the game can hold per user: an exclusive flock on a file
// named after the lock, in the user's runtime folder ($XDG_RUNTIME_DIR) when it is a folder of the
// user's that nobody else may write, otherwise (with a line on standard error when one is set) in a
// private folder of the user ($XDG_STATE_HOME/zelmo, by default ~/.local/state/zelmo, mode 0700).
// The lock file is a plain file of this user that only this user may open; anything else found
// under its name is replaced. The kernel lets go of the lock when the process ends, however it
// ends, so a crashed copy never blocks the next start.
#include <string>

namespace platform {

class InstanceLock {
public:
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // This copy holds the lock.
    bool acquired() const { return fd_ >= 0; }
    // Another copy holds it; false also when the lock could not be set up at all.
    bool heldElsewhere() const { return heldElsewhere_; }
    void release();

    // The holder leaves a short note in the lock file for copies that start later (where it shows
    // itself); a copy refused the lock reads the holder's note, empty when it has left none.
    void leaveNote(const std::string& note);
    const std::string& holderNote() const { return holderNote_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string holderNote_;
};

}  // namespace platform
