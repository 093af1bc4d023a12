#include "platform/Registry.h"

#include "platform/CalcError.h"
#include "platform/Profile.h"
#include "platform/ReplaceFile.h"
#include "platform/TextLines.h"

#include <cstdio>
#include <string_view>
#include <utility>

using namespace textlines;

namespace {

constexpr std::string_view kFileHeader = "REGEDIT4";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kRootKey = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::size_t kDwordDigits = 8;
// The value name "@" stands for a key's unnamed value.
constexpr char kUnnamedValue = '@';

[[noreturn]] void FailToGet(const std::string& name)
{
    throw CalcError("Failed to get data for '" + name + "'");
}

[[noreturn]] void FailToSet(const std::string& name)
{
    throw CalcError("Failed to set data for '" + name + "'");
}

// ---- reading the file ----------------------------------------------------------

enum class ItemKind { Other, Key, Value };

// One key line, one value (its continuation lines included) or one other line.
struct Item {
    ItemKind kind = ItemKind::Other;
    std::size_t start = 0;
    std::size_t next = 0;
    bool blank = false;     // an other line of white space only
    std::string name;       // the key's path, or the value's name unescaped
    std::string_view data;  // a value's data on its first line, trimmed
    bool openEnded = false; // binary data whose last line still asks for one more
};

// `"Name"=data` (with \" and \\ escaped in the name) or `@=data`.
bool ParseValueLine(std::string_view s, std::string& name, std::string_view& data)
{
    std::size_t i = 1;
    name.clear();
    if (s.empty() || (s.front() != '"' && s.front() != kUnnamedValue))
        return false;
    if (s.front() == '"') {
        for (;; ++i) {
            if (i >= s.size())
                return false;
            if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
                name += s[++i];
                continue;
            }
            if (s[i] == '"') {
                ++i;
                break;
            }
            name += s[i];
        }
    }
    const std::string_view rest = Trim(s.substr(i));
    if (rest.empty() || rest.front() != '=')
        return false;
    data = Trim(rest.substr(1));
    return true;
}

class ItemReader {
public:
    explicit ItemReader(std::string_view text) : lines_(text) {}

    bool Next(Item& item)
    {
        Line line;
        if (!lines_.Next(line))
            return false;
        const std::string_view s = Trim(line.content);
        item.start = line.start;
        item.next = line.next;
        item.blank = s.empty();
        item.data = {};
        item.openEnded = false;
        if (s.starts_with('[')) {
            item.kind = ItemKind::Key;
            // The name runs to the last "]"; a line without one is read to its end.
            const std::size_t close = s.rfind(']');
            item.name = Trim(s.substr(1, close == std::string_view::npos ? close : close - 1));
        } else if (ParseValueLine(s, item.name, item.data)) {
            item.kind = ItemKind::Value;
            // Binary data goes on over lines ending in a backslash.
            if (!item.data.starts_with('"')) {
                std::string_view last = s;
                while (last.ends_with('\\') && lines_.Next(line)) {
                    item.next = line.next;
                    last = Trim(line.content);
                }
                item.openEnded = last.ends_with('\\');
            }
        } else {
            item.kind = ItemKind::Other;
        }
        return true;
    }

private:
    LineReader lines_;
};

// Where a key and one of its values are, or where a new value of the key goes.
struct Location {
    bool keyFound = false;
    std::size_t insertAt = 0;        // after the last line that is not blank in the key's last occurrence
    bool insertAfterOpenEnd = false; // that line is binary data going on at the end of the file
    bool valueFound = false;
    std::size_t valueStart = 0;
    std::size_t valueNext = 0;
    std::string_view data;
};

Location Locate(std::string_view text, std::string_view keyPath, const std::string* valueName)
{
    Location at;
    ItemReader items(text);
    Item item;
    bool inKey = false;
    while (items.Next(item)) {
        if (item.kind == ItemKind::Key) {
            inKey = SameName(item.name, keyPath);
            if (inKey) {
                at.keyFound = true;
                at.insertAt = item.next;
                at.insertAfterOpenEnd = false;
            }
            continue;
        }
        if (!inKey || item.blank)
            continue;
        at.insertAt = item.next;
        at.insertAfterOpenEnd = item.openEnded;
        if (item.kind == ItemKind::Value && valueName && SameName(item.name, *valueName)) {
            at.valueFound = true;
            at.valueStart = item.start;
            at.valueNext = item.next;
            at.data = item.data;
        }
    }
    return at;
}

enum class DwordData { Read, Malformed, OtherType };

DwordData ParseDword(std::string_view data, std::uint32_t& value)
{
    if (data.size() < kDwordPrefix.size() || !SameName(data.substr(0, kDwordPrefix.size()), kDwordPrefix))
        return DwordData::OtherType;
    const std::string_view digits = data.substr(kDwordPrefix.size());
    if (digits.empty() || digits.size() > kDwordDigits)
        return DwordData::Malformed;
    value = 0;
    for (const char c : digits) {
        const char lower = LowerAscii(c);
        std::uint32_t digit = 0;
        if (lower >= '0' && lower <= '9')
            digit = static_cast<std::uint32_t>(lower - '0');
        else if (lower >= 'a' && lower <= 'f')
            digit = static_cast<std::uint32_t>(lower - 'a' + 10);
        else
            return DwordData::Malformed;
        value = value << 4 | digit;
    }
    return DwordData::Read;
}

// ---- writing the file ----------------------------------------------------------

std::string KeyPath(std::string_view key)
{
    while (key.starts_with('\\'))
        key.remove_prefix(1);
    while (key.ends_with('\\'))
        key.remove_suffix(1);
    std::string path(kRootKey);
    if (!key.empty())
        path.append("\\").append(key);
    return path;
}

std::string ValueLine(const std::string& name, std::int32_t value)
{
    std::string line;
    if (name.empty()) {
        line += kUnnamedValue;
    } else {
        line += '"';
        for (const char c : name) {
            if (c == '"' || c == '\\')
                line += '\\';
            line += c;
        }
        line += '"';
    }
    char digits[kDwordDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return line.append("=").append(kDwordPrefix).append(digits).append(kLineBreak);
}

// The text's last line, without its line break.
std::string_view LastLine(std::string_view text)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    const std::size_t lf = text.rfind('\n');
    return lf == std::string_view::npos ? text : text.substr(lf + 1);
}

// What adding a key to a text that lacks it writes.
struct KeyAddition {
    bool afresh = false; // the text holds nothing but white space: the new text replaces it
    std::string text;    // else what goes at its end
};

KeyAddition AddedKey(std::string_view text, const std::string& keyPath)
{
    std::string_view body(text);
    if (body.starts_with(kBom))
        body.remove_prefix(kBom.size());
    KeyAddition added;
    if (body.find_first_not_of(kWhiteSpace) == std::string_view::npos) {
        added.afresh = true;
        added.text.assign(kFileHeader).append(kLineBreak).append(kLineBreak);
    } else {
        // The key goes after a blank line, on a line of its own.
        if (!text.ends_with('\n'))
            added.text.append(kLineBreak);
        if (!Trim(LastLine(text)).empty())
            added.text.append(kLineBreak);
    }
    added.text.append("[").append(keyPath).append("]").append(kLineBreak).append(kLineBreak);
    return added;
}

// The text with the key added at its end when it lacks it.
std::string WithKey(std::string text, const std::string& keyPath)
{
    if (Locate(text, keyPath, nullptr).keyFound)
        return text;
    KeyAddition added = AddedKey(text, keyPath);
    if (added.afresh)
        return std::move(added.text);
    text.append(added.text);
    return text; // moved out; returning the reference append gives would copy it
}

// A copy to edit, with room for the edit, so that the edit does not copy it again.
std::string EditableCopy(std::string_view text)
{
    constexpr std::size_t kEditRoom = 4096;
    std::string copy;
    copy.reserve(text.size() + kEditRoom);
    copy.append(text);
    return copy;
}

// The text with the value set in the key, which it holds already.
std::string WithValue(std::string text, const std::string& keyPath, const std::string& name, std::int32_t value)
{
    const Location at = Locate(text, keyPath, &name);
    const std::string line = ValueLine(name, value);
    if (at.valueFound) {
        text.replace(at.valueStart, at.valueNext - at.valueStart, line);
        return text;
    }
    std::string added;
    // A line added after an unterminated last line must not run on from it,
    // nor become the next line of binary data left open at the end.
    if (at.insertAt == text.size() && !text.empty() && !text.ends_with('\n'))
        added.append(kLineBreak);
    if (at.insertAfterOpenEnd)
        added.append(kLineBreak);
    text.insert(at.insertAt, added.append(line));
    return text;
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
        if (ReadWholeFile(path_, text) == FileState::Unreadable)
            return false;
        std::string keyPath = KeyPath(key);
        if (!Locate(text.View(), keyPath, nullptr).keyFound) {
            if (!canCreate)
                return false;
            // Written as the old text and the addition, with no copy of a big file.
            KeyAddition added = AddedKey(text.View(), keyPath);
            const bool written = added.afresh ? ReplaceFile(path_, {added.text})
                                              : ReplaceFile(path_, {text.View(), added.text});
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
        throw CalcError("Invalid data type for '" + name + "'");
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
        if (ReadWholeFile(path_, old) != FileState::Unreadable) {
            std::string text = WithValue(WithKey(EditableCopy(old.View()), currentKey_), currentKey_, name, value);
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
        if (ReadWholeFile(path_, old) != FileState::Unreadable) {
            std::string text = EditableCopy(old.View());
            old.Clear();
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
