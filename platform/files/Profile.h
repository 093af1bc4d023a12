#pragma once

#include <filesystem>

// The per-user directory that holds the program's files (Pocket.ini,
// Buttons.ini, the settings). The application sets it at start-up from the
// desktop's configuration location; tests point it at a directory of their own.
void SetProfileDirectory(const std::filesystem::path& directory);
std::filesystem::path ProfileDirectory();

// A file name given without a directory lives in the profile directory.
std::filesystem::path ProfileFile(const std::string& fileName);
