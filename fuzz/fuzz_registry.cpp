// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary file bytes to the settings store's reader: opening keys,
// ValueExists and ReadInteger must never crash, whatever the file holds; a
// CalcError from ReadInteger is one of its ordinary outcomes. Then a value
// written into that file must read back as written.
//
// Input: key NUL value name NUL file text. The store only reads files, so
// each run writes the text to a file in a directory of its own (on /dev/shm
// where there is one, to spare the disk).
#include "fuzz/FuzzInput.h"
#include "platform/CalcError.h"
#include "platform/files/Profile.h"
#include "platform/files/Registry.h"
#include "platform/files/TextLines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using fuzzinput::Require;

namespace {

const char* const kFileName = "Registry.reg";

void MakeProfile()
{
    static bool made = false;
    if (made)
        return;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "zerkel-fuzz-registry-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr);
    SetProfileDirectory(pattern);
    // The directory is removed when the fuzzer ends, however it ends.
    static const std::string directory = pattern;
    std::atexit([] { std::filesystem::remove_all(directory); });
    made = true;
}

void WriteFile(const std::string& text)
{
    std::ofstream out(ProfileFile(kFileName), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    Require(static_cast<bool>(out));
}

bool IsReadError(const CalcError& e, const std::string& name)
{
    return e.what() == "Failed to get data for '" + name + "'" || e.what() == "Invalid data type for '" + name + "'";
}

// Names that read back once written: a key that is a line's name as it stands
// (no line break, no blanks at the ends of its path) and a value name without
// a line break (a CR alone breaks a line too). The program's own names are all
// such.
bool ReadsBackAsKey(std::string_view key)
{
    while (key.starts_with('\\'))
        key.remove_prefix(1);
    while (key.ends_with('\\'))
        key.remove_suffix(1);
    return key.find_first_of("\r\n") == std::string_view::npos && textlines::Trim(key) == key;
}

bool ReadsBackAsName(std::string_view name)
{
    return name.find_first_of("\r\n") == std::string_view::npos;
}

void Read(TRegistry& registry, const std::string& name)
{
    const bool exists = registry.ValueExists(name);
    try {
        registry.ReadInteger(name);
        Require(exists);
    } catch (const CalcError& e) {
        Require(IsReadError(e, name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MakeProfile();
    fuzzinput::Fields fields(data, size);
    const std::string key = fields.Next();
    const std::string name = fields.Next();
    WriteFile(fields.Rest());

    TRegistry registry(kFileName);
    for (const std::string& k : {key, std::string("SOFTWARE\\Velk\\Zerkel\\Showing")}) {
        if (registry.OpenKey(k, false)) {
            Read(registry, name);
            Read(registry, "ShowIcon");
            Read(registry, "");
        } else {
            Require(!registry.HasCurrentKey() && !registry.ValueExists(name));
        }
    }

    // What is written reads back, and every other value keeps its data.
    if (!ReadsBackAsKey(key) || !ReadsBackAsName(name))
        return 0;
    Require(registry.OpenKey(key, true));
    bool otherExists = registry.ValueExists("ShowIcon");
    std::int32_t other = 0;
    bool otherRead = false;
    try {
        other = registry.ReadInteger("ShowIcon");
        otherRead = true;
    } catch (const CalcError&) {
    }
    std::int32_t value = 0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    registry.WriteInteger(name, value);
    Require(registry.ValueExists(name) && registry.ReadInteger(name) == value);
    if (!textlines::SameName(name, "ShowIcon") && otherRead)
        Require(registry.ValueExists("ShowIcon") == otherExists && registry.ReadInteger("ShowIcon") == other);
    return 0;
}
