// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The per-user directory that holds the program's files (Pocket.ini,
// Buttons.ini, the settings): $XDG_CONFIG_HOME/Zerkel when that is an
// absolute path, else ~/.config/Zerkel, the home folder taken from HOME (when
// absolute) or from the password database. Empty when there is no home
// folder at all. This is the one place that decides it; tests point it at a
// directory of their own.
void SetProfileDirectory(const std::filesystem::path& directory);
std::filesystem::path ProfileDirectory();

// ~/.config/Zerkel of the user's home folder (from HOME or the password
// database) whatever XDG_CONFIG_HOME says: the profile most people have, which
// gets the plain application id on the session bus. Empty without a home.
std::filesystem::path HomeProfileDirectory();

// A file name given without a directory lives in the profile directory; empty
// when there is no profile directory (reading it finds nothing, writing fails).
std::filesystem::path ProfileFile(const std::string& fileName);
