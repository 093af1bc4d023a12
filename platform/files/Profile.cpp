// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/Profile.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "Zerkel";
// Room for a password database entry when the system does not say how much.
constexpr long kPasswdBufferSize = 16384;

std::optional<fs::path>& Current()
{
    static std::optional<fs::path> directory;
    return directory;
}

// An environment variable that names an absolute path; a relative one would
// be taken from whatever folder the program was started in, so it counts as
// unset, as the base directory rules of the desktop say.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || *value != '/')
        return std::nullopt;
    return fs::path(value);
}

// The user's home folder as the password database has it, for a program
// started without HOME (by a service manager, cron, env -i).
std::optional<fs::path> HomeFromPasswordDatabase()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = kPasswdBufferSize;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    struct passwd entry = {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return std::nullopt;
    return fs::path(found->pw_dir);
}

// ~/.config/Zerkel with the home folder from HOME or the password database.
// With no home folder at all there is no profile (an empty path): nothing is
// read, and every write fails and is reported, rather than the files going to
// a folder of someone else's.
fs::path HomeDirectory()
{
    auto home = AbsoluteFromEnvironment("HOME");
    if (!home)
        home = HomeFromPasswordDatabase();
    if (!home)
        return {};
    return *home / ".config" / kProgramFolder;
}

// $XDG_CONFIG_HOME/Zerkel, else the folder above.
fs::path DefaultDirectory()
{
    if (const auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME"))
        return *config / kProgramFolder;
    return HomeDirectory();
}

} // namespace

void SetProfileDirectory(const fs::path& directory)
{
    Current() = directory;
}

fs::path ProfileDirectory()
{
    if (!Current())
        Current() = DefaultDirectory();
    return *Current();
}

fs::path HomeProfileDirectory()
{
    return HomeDirectory();
}

fs::path ProfileFile(const std::string& fileName)
{
    const fs::path name(fileName);
    if (name.has_parent_path())
        return name;
    const fs::path directory = ProfileDirectory();
    return directory.empty() ? fs::path() : directory / name;
}
