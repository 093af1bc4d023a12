// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/Registry.h"

#include "platform/CalcError.h"
#include "platform/files/Profile.h"
#include "platform/files/RegistryText.h"
#include "platform/files/ReplaceFile.h"

#include <utility>

using namespace regtext;

namespace {

[[noreturn]] void FailToGet(const std::string& name)
{
    throw CalcError(msg::Text(ZERKEL_MARK("CalcError", "Failed to get data for '%1'"), {name}));
}

[[noreturn]] void FailToSet(const std::string& name)
{
    throw CalcError(msg::Text(ZERKEL_MARK("CalcError", "Failed to set data for '%1'"), {name}));
}

// Reads the file in the one form every write keeps it in (see InOneForm), so
// a file from another editor reads as what it is and is written back whole
// in that form, never with lines of another form added to it.
FileState ReadSettings(const std::filesystem::path& path, FileText& text)
{
    const FileState state = ReadWholeFile(path, text);
    if (state == FileState::Read && !InOneForm(text.View()))
        text = FileText(ToOneForm(text.View()));
    return state;
}

} // namespace

TRegistry::TRegistry(std::string fileName) : path_(ProfileFile(fileName))
{
    RemoveStaleTemporaries(path_);
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    CloseKey();
    try {
        FileText text;
        if (ReadSettings(path_, text) == FileState::Unreadable)
            return false;
        std::string keyPath = KeyPath(key);
        if (!Locate(text.View(), keyPath, nullptr).keyFound) {
            if (!canCreate)
                return false;
            // Written as the old text and the addition, with no copy of a big file.
            KeyAddition added = AddedKey(text.View(), keyPath);
            const bool written =
                added.afresh ? ReplaceFile(path_, {added.text}) : ReplaceFile(path_, {text.View(), added.text});
            if (!written)
                return false;
            // The key is new, so the file holds nothing of it but what was
            // added: reading its values in the addition alone reads the same.
            text = FileText(std::move(added.text));
        }
        currentKey_ = std::move(keyPath);
        text_ = std::move(text);
        hasKey_ = true;
        return true;
    } catch (const std::exception&) {
        // Out of memory on an absurd file: the key cannot be opened.
        return false;
    }
}

bool TRegistry::CreateKeys(const std::vector<std::string>& keys)
{
    try {
        FileText old;
        const FileState state = ReadSettings(path_, old);
        if (state == FileState::Unreadable)
            return false;
        std::vector<std::string> missing;
        for (const std::string& key : keys) {
            std::string keyPath = KeyPath(key);
            if (!Locate(old.View(), keyPath, nullptr).keyFound)
                missing.push_back(std::move(keyPath));
        }
        if (missing.empty())
            return true;
        std::string text = old.TakeForEdit();
        for (const std::string& keyPath : missing)
            text = WithKey(std::move(text), keyPath);
        // A new store holds empty keys alone: lost in a crash, the next start
        // makes them again, so a first start need not wait for the disk.
        return ReplaceFile(path_, {text}, state == FileState::Missing ? Flush::AtomicOnly : Flush::Durable);
    } catch (const std::exception&) {
        return false;
    }
}

bool TRegistry::ValueExists(const std::string& name) const
{
    if (!hasKey_)
        return false;
    try {
        return Locate(text_.View(), currentKey_, &name).valueFound;
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t TRegistry::ReadInteger(const std::string& name) const
{
    if (!hasKey_)
        FailToGet(name);
    Location at;
    try {
        at = Locate(text_.View(), currentKey_, &name);
    } catch (const std::exception&) {
        at.valueFound = false;
    }
    if (!at.valueFound)
        FailToGet(name);
    std::uint32_t value = 0;
    switch (ParseDword(at.data, value)) {
    case DwordData::Read:
        break;
    case DwordData::Malformed:
        FailToGet(name);
    case DwordData::OtherType:
        throw CalcError(msg::Text(ZERKEL_MARK("CalcError", "Invalid data type for '%1'"), {name}));
    }
    return static_cast<std::int32_t>(value);
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value)
{
    if (!hasKey_)
        FailToSet(name);
    bool written = false;
    try {
        FileText old;
        // A file we cannot read must not be replaced by one that lacks its contents.
        if (ReadSettings(path_, old) != FileState::Unreadable) {
            std::string text = WithValue(WithKey(old.TakeForEdit(), currentKey_), currentKey_, name, value);
            written = ReplaceFile(path_, text);
            if (written)
                text_ = FileText(std::move(text));
        }
    } catch (const std::exception&) {
        written = false;
    }
    if (!written)
        FailToSet(name);
}

void TRegistry::WriteIntegers(const std::vector<RegistryWrite>& writes)
{
    if (writes.empty())
        return;
    bool written = false;
    try {
        FileText old;
        if (ReadSettings(path_, old) != FileState::Unreadable) {
            std::string text = old.TakeForEdit();
            for (const RegistryWrite& write : writes) {
                const std::string keyPath = KeyPath(write.key);
                text = WithValue(WithKey(std::move(text), keyPath), keyPath, write.name, write.value);
            }
            written = ReplaceFile(path_, text);
        }
    } catch (const std::exception&) {
        written = false;
    }
    if (!written)
        FailToSet(writes.front().name);
}
