// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The names under which a running copy of the program can be found on the
// session bus, one per profile, so that copies with different profiles run
// side by side and a second start with the same profile finds the first.
namespace instance_name {

// The well-known bus name: the application id itself for the profile in the
// home folder (homeProfile), else the application id with ".Profile_" and a
// hash of the profile's absolute path (symbolic links resolved as far as the
// path exists), so that every spelling of one folder gives one name.
std::string BusName(const std::string& appId, const std::filesystem::path& profile,
                    const std::filesystem::path& homeProfile);

// The object path the org.freedesktop.Application interface is exported on:
// the bus name with "/" for "." and "_" for "-", led by "/".
std::string ObjectPath(const std::string& busName);

} // namespace instance_name
