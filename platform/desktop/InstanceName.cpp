// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/InstanceName.h"

#include <cstdint>
#include <cstdio>

namespace fs = std::filesystem;

namespace instance_name {

namespace {

// FNV-1a, 64 bits: stable from release to release and platform to platform,
// which std::hash is not.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr int kHashHexDigits = 16;

// Running copies find each other through names built from this value, so the constants and the
// order, exclusive-or before multiply, must stay as they are. Overflow simply wraps at 64 bits.
std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t hash = kFnvOffset;
    // Plain char may be signed: a UTF-8 byte such as 0xC3 would then extend into the upper bits
    // and give another hash.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    return hash;
}

fs::path Normal(const fs::path& path)
{
    std::error_code ignored;
    fs::path normal = fs::weakly_canonical(fs::absolute(path, ignored), ignored);
    // On an error weakly_canonical gives an empty path; the spelling is then tidied without asking
    // the disk.
    if (normal.empty())
        normal = path.lexically_normal();
    // "/a/b/" and "/a/b" are one folder.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

std::string BusName(const std::string& appId, const fs::path& profile, const fs::path& homeProfile)
{
    const fs::path normal = Normal(profile);
    if (!homeProfile.empty() && normal == Normal(homeProfile))
        return appId;
    char hex[kHashHexDigits + 1];
    // Zero padding keeps the digits at 16, which with the closing null fills hex exactly.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(normal.string())));
    return appId + ".Profile_" + hex;
}

std::string ObjectPath(const std::string& busName)
{
    std::string path = "/";
    // "org.my-app" becomes "/org/my_app".
    for (const char c : busName)
        path += c == '.' ? '/' : c == '-' ? '_' : c;
    return path;
}

} // namespace instance_name
