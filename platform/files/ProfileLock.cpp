// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProfileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kLockFileMode = 0600;

} // namespace

ProfileLock::ProfileLock(const fs::path& directory)
{
    if (directory.empty())
        return;
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const fs::path file = directory / kFileName;
    Fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
    if (Fd < 0) {
        // A read-only folder may still hold a lock file from an earlier run.
        const int openError = errno;
        Fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (Fd < 0) {
            // What the first try met tells more (a link where the file should
            // be, a folder that cannot be written) than the read-only retry.
            Why = std::error_code(openError, std::generic_category());
            return;
        }
    }
    int result;
    do
        result = ::flock(Fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    if (state_ == State::Unavailable)
        Why = std::error_code(errno, std::generic_category());
    ::close(Fd);
    Fd = -1;
}

ProfileLock::~ProfileLock()
{
    if (Fd >= 0)
        ::close(Fd);
}
