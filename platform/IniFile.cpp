/*
 * Reads and edits an INI file as one text, addressed by byte offsets. Each call loads the whole
 * file, splits it into lines, classifies them and finds the section or key; writers then splice a
 * new text from the untouched pieces and store it in one replacement. The parsed names and values
 * are views into the loaded text, so that text must outlive them and stay unchanged meanwhile.
 * Readers turn failures into a default, false or an empty list, while writers throw.
 */
#include "platform/IniFile.h"

#include "platform/CalcError.h"
#include "platform/Profile.h"
#include "platform/ReplaceFile.h"

#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

// ---- lines ---------------------------------------------------------------------

struct Line {
    std::size_t start = 0; // first byte of the line
    std::size_t next = 0;  // first byte after its line break
    std::string_view content;
};

// Splits at LF; a CR before the LF belongs to the line break. A leading UTF-8
// byte order mark (some editors add one) is not part of the first line.
class LineReader {
public:
    // Offsets still count from the start of the text, mark included, so copying from offset 0
    // keeps the mark.
    explicit LineReader(std::string_view text) : text_(text), pos_(text.starts_with(kBom) ? kBom.size() : 0) {}

    bool Next(Line& line)
    {
        // A text ending in LF yields no extra empty line after it.
        if (pos_ >= text_.size())
            return false;
        const std::size_t lf = text_.find('\n', pos_);
        std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
        line.start = pos_;
        line.next = lf == std::string_view::npos ? text_.size() : lf + 1;
        // For "a=1\r\nb" the first line has start 0, next 5 and content "a=1"; the second has
        // start 5 and next 6. The check against pos_ keeps an empty line from looking at the byte
        // before it.
        if (end > pos_ && text_[end - 1] == '\r')
            --end;
        line.content = text_.substr(pos_, end - pos_);
        pos_ = line.next;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

std::string_view Trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Independent of the locale; bytes outside A to Z, those of UTF-8 sequences included, must match
// exactly.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

enum class LineKind { Other, Header, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name; // section of a header, key of an entry
    std::string_view value;
};

ParsedLine Parse(std::string_view content)
{
    std::string_view s = Trim(content);
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        s.remove_prefix(1);
        // The name ends at the first "]"; without one, find gives npos and the rest of the line is
        // the name, so "[Main" still opens Main.
        return {LineKind::Header, Trim(s.substr(0, s.find(']'))), {}};
    }
    const std::size_t eq = s.find('=');
    if (eq == std::string_view::npos)
        return {};
    // Only the first "=" splits: "a = b=c" gives key "a" and value "b=c".
    return {LineKind::Entry, Trim(s.substr(0, eq)), Trim(s.substr(eq + 1))};
}

// Where a key is, or where it would go. When a section appears more than once
// the first occurrence of the key counts, and a new key goes into the first
// occurrence of the section.
struct Location {
    bool sectionFound = false;
    // Set only when the search ends without finding the key; meaningful only if sectionFound is
    // true.
    std::size_t sectionEnd = 0; // start of the line after the first matching section
    bool keyFound = false;
    Line keyLine;
    std::string_view value;
};

// Scans until the first matching key in any occurrence of the section. In
// "[A]\r\nx=1\r\n\r\n[B]\r\n", looking for y in A gives sectionEnd 12, the start of "[B]", so a
// new key lands after the blank line.
Location Locate(std::string_view text, std::string_view section, std::string_view key)
{
    Location at;
    LineReader lines(text);
    Line line;
    bool inSection = false;
    bool inFirstSection = false;
    while (lines.Next(line)) {
        const ParsedLine parsed = Parse(line.content);
        if (parsed.kind == LineKind::Header) {
            // Must run before the flags change, since it closes the section that the previous
            // header opened. A second header of the same name closes it too.
            if (inFirstSection)
                at.sectionEnd = line.start;
            inSection = SameName(parsed.name, section);
            inFirstSection = inSection && !at.sectionFound;
            at.sectionFound = at.sectionFound || inSection;
        } else if (parsed.kind == LineKind::Entry && inSection && SameName(parsed.name, key)) {
            at.keyFound = true;
            at.keyLine = line;
            at.value = parsed.value;
            return at;
        }
    }
    // No header followed the first matching section, so it runs to the end of the text.
    if (inFirstSection)
        at.sectionEnd = text.size();
    return at;
}

// A line added at the very end must not run on from an unterminated last line.
void EndLastLine(std::string& text)
{
    // A text of nothing but the byte order mark counts as empty, so no blank line is put before
    // the first header.
    if (!text.empty() && text.back() != '\n' && text != kBom)
        text += "\r\n";
}

// ---- writing the file ----------------------------------------------------------

std::string WithoutSection(const std::string& text, const std::string& section);

[[noreturn]] void FailToWrite(const std::string& fileName)
{
    throw CalcError("Unable to write to " + fileName);
}

// Replaces the file's contents unless they are already what they should be,
// which spares the disk a rewrite when nothing changed.
void Store(const fs::path& path, const std::string& fileName, const std::string& oldText, const std::string& newText)
{
    if (newText == oldText)
        return;
    bool written = false;
    try {
        // A false result and an exception end in the same error for the caller.
        written = ReplaceFile(path, newText);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written)
        FailToWrite(fileName);
}

} // namespace

// path_ is built from the member because the parameter has been moved from by then; this relies on
// fileName_ being declared before path_.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)), path_(ProfileFile(fileName_)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    try {
        std::string text;
        if (ReadWholeFile(path_, text) != FileState::Read)
            return defaultValue;
        const Location at = Locate(text, section, key);
        if (!at.keyFound)
            return defaultValue;
        // Copied into a string because the view points into the local text.
        return std::string(at.value.substr(0, MaxValueLength));
    } catch (const std::exception&) {
        // Out of memory on an absurd file: it reads as if it were missing.
        return defaultValue;
    }
}

bool TIniFile::SectionExists(const std::string& section) const
{
    try {
        std::string text;
        // sectionFound is set at the header, before any key is compared, so the empty key does not
        // affect the answer.
        return ReadWholeFile(path_, text) == FileState::Read && Locate(text, section, {}).sectionFound;
    } catch (const std::exception&) {
        return false;
    }
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    std::string text;
    // A file we cannot read must not be replaced by one that lacks its contents.
    if (ReadWholeFile(path_, text) == FileState::Unreadable)
        FailToWrite(fileName_);
    const Location at = Locate(text, section, key);
    const std::string line = key + "=" + value + "\r\n";
    std::string result;
    if (at.keyFound) {
        result.reserve(text.size() + line.size());
        // With "[A]\r\nx=1\r\ny=2\r\n" and x set to 5, bytes 0 to 4 are kept, "x=5\r\n" is added
        // and the copy resumes at byte 10. The line takes the caller's spelling of the key and
        // loses any spacing it had.
        result.append(text, 0, at.keyLine.start).append(line).append(text, at.keyLine.next);
    } else if (at.sectionFound) {
        result.reserve(text.size() + line.size() + 2);
        result.assign(text, 0, at.sectionEnd);
        // Matters only when the section is last in the file; before another header the text
        // already ends in LF.
        EndLastLine(result);
        result.append(line).append(text, at.sectionEnd);
    } else {
        result = text;
        EndLastLine(result);
        result.append("[").append(section).append("]\r\n").append(line);
    }
    Store(path_, fileName_, text, result);
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSection(const std::string& section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    try {
        std::string text;
        if (ReadWholeFile(path_, text) != FileState::Read)
            return entries;
        LineReader lines(text);
        Line line;
        bool inSection = false;
        while (lines.Next(line)) {
            const ParsedLine parsed = Parse(line.content);
            // Decided anew at each header, so the entries of a section that appears several times
            // are joined in one list.
            if (parsed.kind == LineKind::Header)
                inSection = SameName(parsed.name, section);
            else if (parsed.kind == LineKind::Entry && inSection)
                entries.emplace_back(parsed.name, parsed.value.substr(0, MaxValueLength));
        }
    } catch (const std::exception&) {
        // Drops what was gathered before the failure, so the caller never gets a partial list.
        entries.clear();
    }
    return entries;
}

// The section moves to the end of the file, and its old comments go with the old lines. With no
// entries it is just removed, without leaving a bare header. Keys are not compared, so a repeated
// one is written twice.
void TIniFile::ReplaceSection(const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text;
    if (ReadWholeFile(path_, text) == FileState::Unreadable)
        FailToWrite(fileName_);
    std::string result = WithoutSection(text, section);
    if (!entries.empty()) {
        EndLastLine(result);
        result.append("[").append(section).append("]\r\n");
        for (const auto& [key, value] : entries)
            result.append(key).append("=").append(value).append("\r\n");
    }
    Store(path_, fileName_, text, result);
}

void TIniFile::EraseSection(const std::string& section)
{
    std::string text;
    if (ReadWholeFile(path_, text) == FileState::Unreadable)
        FailToWrite(fileName_);
    Store(path_, fileName_, text, WithoutSection(text, section));
}

namespace {

// Copies the stretches between matching sections, so every occurrence is removed. keepFrom is
// where the current kept stretch begins; it starts at 0, which preserves the byte order mark and
// any lines before the first header. Erasing B from "[A]\r\nx=1\r\n[B]\r\ny=2\r\n" copies bytes 0
// to 9 on reaching "[B]" and nothing after.
std::string WithoutSection(const std::string& text, const std::string& section)
{
    std::string result;
    result.reserve(text.size());
    LineReader lines(text);
    Line line;
    std::size_t keepFrom = 0;
    bool erasing = false;
    while (lines.Next(line)) {
        const ParsedLine parsed = Parse(line.content);
        if (parsed.kind != LineKind::Header)
            continue;
        const bool match = SameName(parsed.name, section);
        // Two matching sections in a row form one erased stretch: the second header neither copies
        // nor moves keepFrom.
        if (match && !erasing)
            result.append(text, keepFrom, line.start - keepFrom);
        else if (!match && erasing)
            keepFrom = line.start;
        erasing = match;
    }
    // The last kept stretch has no header after it to trigger its copy.
    if (!erasing)
        result.append(text, keepFrom);
    return result;
}

} // namespace
