// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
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

// Beside the file "<name>" its new contents are written to ".<name>.<pid>.<n>.tmp",
// pid the writing process and n its count of writes.
fs::path TemporaryFile(const fs::path& directory, const std::string& fileName, unsigned count)
{
    return directory / ("." + fileName + "." + std::to_string(::getpid()) + "." + std::to_string(count) + ".tmp");
}

// A decimal number as std::to_string writes it (no sign, no leading zero) up to max.
std::optional<unsigned long long> DecimalNumber(std::string_view digits, unsigned long long max)
{
    unsigned long long number = 0;
    if (digits.empty() || (digits.front() == '0' && digits.size() > 1))
        return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number > max)
        return std::nullopt;
    return number;
}

// The writer's process id when name is exactly what TemporaryFile makes for fileName.
std::optional<pid_t> WriterOf(std::string_view name, const std::string& fileName)
{
    const std::string prefix = "." + fileName + ".";
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto pid = DecimalNumber(middle.substr(0, dot), INT_MAX);
    if (!pid || *pid == 0 || !DecimalNumber(middle.substr(dot + 1), UINT_MAX))
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// A write takes well under a second; a temporary this much older than the
// clock is no longer being written by anyone, whatever its process id says.
constexpr std::time_t kStaleAfterSeconds = 10 * 60;

// A write killed between creating its temporary file and renaming it leaves
// the temporary behind, and nothing else would ever remove it. One is stale
// when its writer is gone: its process id names no running process, or names
// this process, which runs one write at a time and so has none of its own
// open now (the id was an earlier process's). It must also be old, because a
// profile directory shared over the network holds temporaries of writers on
// other machines, whose process ids mean nothing here. Anything that is not
// exactly our kind of temporary of this file is never touched, nor is
// anything but a regular file. Failures are ignored: the write matters, the
// tidying does not.
void RemoveStaleTemporariesIn(const fs::path& directory, const std::string& fileName)
{
    std::error_code ec;
    fs::directory_iterator entries(directory, ec);
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const fs::path& path = entries->path();
        const auto writer = WriterOf(path.filename().native(), fileName);
        if (!writer)
            continue;
        struct stat info = {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (std::time(nullptr) - info.st_mtime < kStaleAfterSeconds)
            continue;
        if (*writer == ::getpid() || (::kill(*writer, 0) != 0 && errno == ESRCH))
            ::unlink(path.c_str());
    }
}

// Whether the file may be replaced. The rename that replaces it needs only
// the right to write its directory, so without this a file the user made
// read-only (chmod a-w), or another user's file in a shared directory, would
// be replaced all the same. A file without any write bit is left alone by
// everyone, root too: root may write anything, but a file made read-only says
// "do not change me" to whoever runs the program. A file that does not exist
// yet may be created.
bool MayReplace(const fs::path& target)
{
    struct stat info = {};
    if (::stat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    // The effective ids decide, as for an open() of the file for writing.
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Opens a regular file for reading; O_NONBLOCK: a pipe or device in its place
// must not block us. Gives -1 with the state to report when it cannot.
int OpenRegularFile(const fs::path& path, std::size_t& size, FileState& failure)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        failure = FileState::Unreadable;
        return -1;
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

FileState ReadOpenFile(int fd, std::size_t size, std::string& text)
{
    text.reserve(size + FileText::kEditRoom);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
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

} // namespace

FileState ReadWholeFile(const fs::path& path, std::string& text)
{
    text.clear();
    std::size_t size = 0;
    FileState failure = FileState::Unreadable;
    Descriptor file(OpenRegularFile(path, size, failure));
    if (file.Get() < 0)
        return failure;
    return ReadOpenFile(file.Get(), size, text);
}

FileState ReadWholeFile(const fs::path& path, FileText& text)
{
    text.Clear();
    std::size_t size = 0;
    FileState failure = FileState::Unreadable;
    Descriptor file(OpenRegularFile(path, size, failure));
    if (file.Get() < 0)
        return failure;
    if (size >= FileText::kMapFrom && text.Map(file.Get(), size))
        return FileState::Read;
    std::string copy;
    const FileState state = ReadOpenFile(file.Get(), size, copy);
    text = FileText(std::move(copy));
    return state;
}

void RemoveStaleTemporaries(const fs::path& file)
{
    try {
        const fs::path target = FinalTarget(file);
        if (!target.empty() && target.has_filename())
            RemoveStaleTemporariesIn(target.has_parent_path() ? target.parent_path() : fs::path("."),
                                     target.filename().string());
    } catch (const std::exception&) {
        // Tidying is never worth a failure.
    }
}

bool ReplaceFile(const fs::path& file, const std::string& text)
{
    return ReplaceFile(file, {std::string_view(text)});
}

bool ReplaceFile(const fs::path& file, std::initializer_list<std::string_view> pieces, Flush flush)
{
    const bool durable = flush == Flush::Durable;
    const fs::path target = FinalTarget(file);
    if (target.empty() || !target.has_filename() || !MayReplace(target))
        return false;
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec)
        return false;

    const std::string fileName = target.filename().string();
    RemoveStaleTemporariesIn(directory, fileName);

    static unsigned counter = 0;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = TemporaryFile(directory, fileName, ++counter);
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
    for (const std::string_view piece : pieces)
        ok = ok && WriteAll(out.Get(), piece);
    ok = ok && (!durable || ::fsync(out.Get()) == 0);
    ok = out.Close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the file is already complete either way.
    if (!durable)
        return true;
    if (Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.Get() >= 0)
        ::fsync(dir.Get());
    return true;
}
