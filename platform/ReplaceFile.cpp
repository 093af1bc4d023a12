#include "platform/ReplaceFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, so the caller can see whether the last writes reached the disk.
    bool Close()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A symbolic link (a dotfile kept elsewhere) is written through to its target,
// so the link survives the rename. Gives an empty path for a loop of links.
fs::path FinalTarget(fs::path path)
{
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(path, ec); ++hops) {
        fs::path link = fs::read_symlink(path, ec);
        if (ec || hops == 40)
            return {};
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

} // namespace

// O_NONBLOCK: a pipe or device in place of the file must not block us.
FileState ReadWholeFile(const fs::path& path, std::string& text)
{
    text.clear();
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
    struct stat info = {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileState::Unreadable;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n == 0)
            return FileState::Read;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileState::Unreadable;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool ReplaceFile(const fs::path& file, const std::string& text)
{
    const fs::path target = FinalTarget(file);
    if (target.empty() || !target.has_filename())
        return false;
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec)
        return false;

    static unsigned counter = 0;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = directory / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                            std::to_string(++counter) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    Descriptor out(fd);

    // The new file keeps the permissions of the one it replaces.
    struct stat old = {};
    bool ok = ::stat(target.c_str(), &old) != 0 || ::fchmod(out.Get(), old.st_mode & 07777) == 0;
    ok = ok && WriteAll(out.Get(), text) && ::fsync(out.Get()) == 0;
    ok = out.Close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the file is already complete either way.
    if (Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.Get() >= 0)
        ::fsync(dir.Get());
    return true;
}
