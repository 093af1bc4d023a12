#include "platform/files/Profile.h"

#include <cstdlib>

namespace {

std::filesystem::path& Current()
{
    static std::filesystem::path directory;
    return directory;
}

std::filesystem::path DefaultDirectory()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "Zerkel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "Zerkel";
    return std::filesystem::temp_directory_path() / "Zerkel";
}

} // namespace

void SetProfileDirectory(const std::filesystem::path& directory)
{
    Current() = directory;
}

std::filesystem::path ProfileDirectory()
{
    if (Current().empty())
        Current() = DefaultDirectory();
    return Current();
}

std::filesystem::path ProfileFile(const std::string& fileName)
{
    const std::filesystem::path name(fileName);
    return name.has_parent_path() ? name : ProfileDirectory() / name;
}
