// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/FileText.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

enum class FileState { Missing, Read, Unreadable };

// Reads the whole file into text. Only a regular file counts: a directory, a
// device or a pipe in its place reads as Unreadable and never blocks.
FileState ReadWholeFile(const std::filesystem::path& path, std::string& text);
// The same, mapping a big file rather than copying it (see FileText).
FileState ReadWholeFile(const std::filesystem::path& path, FileText& text);

// Replaces a file's contents at once: the text is written to a temporary file
// beside it, made durable, then renamed over the file, so readers see the old
// file or the new one, never a mixture. A symbolic link is written through to
// its target, so the link survives. The new file keeps the old one's
// permissions. A file that may not be written (no write bit at all, for root
// too, or none for this user) is not replaced. Temporaries of the file that killed writers left behind are
// removed first. Returns false (and leaves the file as it was) on any failure.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text);
// Whether a replacement waits for the disk. Durable flushes the new file before
// the rename and the rename after it, so that a crash keeps the old contents
// or the new ones. AtomicOnly is for a file whose loss costs nothing (one that
// holds no value yet): readers still see the old file or the new one, but a
// crash may leave it empty, and the program does not wait for the disk.
enum class Flush { Durable, AtomicOnly };
// The same, with the new contents given as pieces written one after another,
// so that a big file can be written from its mapped old text and an addition.
bool ReplaceFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces,
                 Flush flush = Flush::Durable);

// Removes the temporaries of the file (see ReplaceFile) that writers killed
// midway left behind, as ReplaceFile does before it writes. The files that
// keep the program's state call it when they are opened, so a leftover goes
// at the next start even when that run never writes the file. Temporaries
// younger than a few minutes are kept: their writer may be alive on another
// machine that shares the directory. Never fails.
void RemoveStaleTemporaries(const std::filesystem::path& file);
