// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <system_error>

// Keeps a second copy of the program from working on the same profile: an
// exclusive flock on a file in the profile directory, held while the object
// lives. The kernel lets go of it when the process ends in any way, so a copy
// that crashed or was killed never blocks the next start.
class ProfileLock {
public:
    enum class State {
        Held,        // this process holds the lock
        Busy,        // another process holds it
        Unavailable, // no lock can be taken (no profile, a read-only folder)
    };

    // The file's name in the profile directory (hidden: it is ours, not the user's).
    static constexpr const char* kFileName = ".lock";

    // Tries once, without waiting; creates the directory when it is missing.
    explicit ProfileLock(const std::filesystem::path& directory);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    State Status() const { return state_; }
    // Why the lock is Unavailable (empty for a missing profile).
    std::error_code Error() const { return Why; }

private:
    int Fd = -1;
    State state_ = State::Unavailable;
    std::error_code Why;
};
