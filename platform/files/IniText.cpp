// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniText.h"

#include "platform/files/IniLines.h"
#include "platform/files/TextEncoding.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace initext {

namespace {

// Answers questions about an INI text and computes changed texts from it, without touching a file.
// Single lookups and single writes rest on Locate; SectionEntries and WithValues instead put the
// wanted names in hash tables and serve them all in one pass over the lines. The writing functions
// copy the untouched stretches byte for byte and put new lines between them, so the result can be
// compared with the old text. They expect names and values already passed through WritableText, as
// a line break inside one would start a new line.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

using inilines::EndLastLine;
using inilines::EntryLine;
using inilines::HeaderLine;
using inilines::IsPlainKey;
using inilines::IsPlainSection;
using inilines::kLineBreak;
using inilines::LineKind;
using inilines::Locate;
using inilines::Location;
using inilines::LookupKey;
using inilines::LowerAscii;
using inilines::NameIs;
using inilines::Parse;
using inilines::ParsedLine;
using textlines::Line;
using textlines::LineReader;

} // namespace

bool SameName(std::string_view a, std::string_view b)
{
    return textlines::SameName(a, b);
}

std::string WritableText(std::string_view text)
{
    // Conversion comes first, then each CR and each LF becomes a space of its own, so a CR LF pair
    // leaves two spaces.
    std::string result = ToUtf8(text);
    std::replace_if(
        result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return result;
}

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section, std::string_view key)
{
    const Location at = Locate(text, section, key);
    if (!at.keyFound)
        return std::nullopt;
    // A view into the caller's text, valid only while that text lives.
    return at.value;
}

bool HasSection(std::string_view text, std::string_view section)
{
    return Locate(text, section, std::nullopt).sectionFound;
}

std::vector<IniSectionEntries> SectionEntries(std::string_view text, const std::vector<std::string>& sections)
{
    std::vector<IniSectionEntries> entries(sections.size());
    std::unordered_map<std::string, std::size_t> wanted;
    // Names equal but for case share the first index: for "A" and "a" both are collected in
    // entries[0], and the loop at the end copies them to entries[1].
    for (std::size_t i = 0; i < sections.size(); ++i)
        wanted.try_emplace(LowerAscii(sections[i]), i);
    LineReader lines(text);
    Line line;
    std::size_t current = kNone;
    while (lines.Next(line)) {
        const ParsedLine parsed = Parse(line.content);
        if (parsed.kind == LineKind::Header) {
            const auto found = wanted.find(LookupKey(parsed.name));
            // A section that occurs again in the file gets the same index, so its entries join
            // those already collected.
            current = found == wanted.end() ? kNone : found->second;
        } else if (parsed.kind == LineKind::Entry && current != kNone) {
            entries[current].emplace_back(ToUtf8(parsed.name), ToUtf8(parsed.value));
        }
    }
    // A section asked for twice gets its entries twice.
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (const std::size_t first = wanted.at(LowerAscii(sections[i])); first != i)
            entries[i] = entries[first];
    return entries;
}

std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value)
{
    const Location at = Locate(text, section, key);
    const std::string line = EntryLine(key, value);
    std::string result;
    if (at.keyFound) {
        result.reserve(text.size() + line.size());
        // The whole line gives way, with its spacing and line break; the new line brings its own
        // CR LF even if the old one ended the text without any.
        result.append(text, 0, at.keyLine.start).append(line).append(text, at.keyLine.next);
    } else if (at.sectionFound) {
        result.reserve(text.size() + line.size() + 2);
        // The new key goes right before the next header, and so after any blank lines or comments
        // that close the section.
        result.assign(text, 0, at.sectionEnd);
        EndLastLine(result);
        result.append(line).append(text, at.sectionEnd);
    } else {
        result = text;
        EndLastLine(result);
        result.append(HeaderLine(section)).append(line);
    }
    return result;
}

// Writes change disjoint places of the text: a key found in the file is
// rewritten in its line; keys that a section lacks go, in the order they were
// first written, to the end of the first occurrence of the section; sections
// the file lacks follow at the end in the order they were first written. Where
// a key is written twice, the later name and value take the earlier place.
std::string WithValues(const std::string& text, const std::vector<IniWrite>& writes)
{
    // Other names may read back differently, so each write must see the result of the one before.
    // Key "a=b" with value "1" gives the line "a=b=1", which reads as key "a"; a following write
    // of "a" has to replace that line, not add another.
    if (!std::all_of(writes.begin(), writes.end(),
                     [](const IniWrite& w) { return IsPlainSection(w.section) && IsPlainKey(w.key); })) {
        std::string result = text;
        for (const IniWrite& w : writes)
            result = WithValue(result, w.section, w.key, w.value);
        return result;
    }

    struct Key {
        std::string name;
        std::string value;
        bool found = false;
        Line line;
    };
    struct Section {
        std::string name;
        std::vector<std::size_t> keys; // indices into keys, in the order first written
        std::unordered_map<std::string, std::size_t> index;
        bool found = false;
        std::size_t firstEnd = 0; // where the first occurrence ends
    };
    std::vector<Key> keys;
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> sectionIndex;
    for (const IniWrite& w : writes) {
        // The index offered is the place push_back fills next, so table and vector stay in step; a
        // known name keeps its old index.
        const auto [s, newSection] = sectionIndex.try_emplace(LowerAscii(w.section), sections.size());
        if (newSection)
            sections.push_back({w.section, {}, {}, false, 0});
        Section& section = sections[s->second];
        const auto [k, newKey] = section.index.try_emplace(LowerAscii(w.key), keys.size());
        if (newKey) {
            section.keys.push_back(keys.size());
            keys.push_back({w.key, w.value, false, {}});
        } else {
            // The key keeps its place in the order: writing X=1, Y=2, x=3 to a section that lacks
            // them adds x=3, then Y=2.
            keys[k->second].name = w.key;
            keys[k->second].value = w.value;
        }
    }

    LineReader lines(text);
    Line line;
    std::size_t current = kNone;
    bool inFirst = false;
    while (lines.Next(line)) {
        const ParsedLine parsed = Parse(line.content);
        if (parsed.kind == LineKind::Header) {
            if (inFirst)
                sections[current].firstEnd = line.start;
            const auto found = sectionIndex.find(LookupKey(parsed.name));
            current = found == sectionIndex.end() ? kNone : found->second;
            // Only the first occurrence sets firstEnd, but keys are looked for in later ones too,
            // as Locate does.
            inFirst = current != kNone && !sections[current].found;
            if (current != kNone)
                sections[current].found = true;
        } else if (parsed.kind == LineKind::Entry && current != kNone) {
            const Section& section = sections[current];
            const auto found = section.index.find(LookupKey(parsed.name));
            // The first line of a key is the one rewritten; repeats further down stay as they are.
            if (found != section.index.end() && !keys[found->second].found) {
                keys[found->second].found = true;
                keys[found->second].line = line;
            }
        }
    }
    if (inFirst)
        sections[current].firstEnd = text.size();

    struct Edit {
        std::size_t from;
        std::size_t to; // [from, to) of the text gives way to lines
        std::string lines;
    };
    // For the text "[A]", CR LF, "x=1" and the writes x=2 and y=3 in A and z=4 in B, the edits are
    // [5, 8) for x and an insertion at 8 for y, while section B with z goes to appended.
    std::vector<Edit> edits;
    std::string appended;
    for (const Section& section : sections) {
        std::string added;
        for (const std::size_t k : section.keys)
            if (!keys[k].found)
                added += EntryLine(keys[k].name, keys[k].value);
        if (!section.found)
            appended.append(HeaderLine(section.name)).append(added);
        else if (!added.empty())
            edits.push_back({section.firstEnd, section.firstEnd, std::move(added)});
    }
    for (const Key& key : keys)
        if (key.found)
            edits.push_back({key.line.start, key.line.next, EntryLine(key.name, key.value)});
    // No two edits start at the same place, since insertions fall on a header or the end of the
    // text and rewrites on entry lines; an unstable sort will do.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });

    std::string result;
    result.reserve(text.size() + appended.size() + 64 * writes.size());
    std::size_t kept = 0;
    for (const Edit& edit : edits) {
        result.append(text, kept, edit.from - kept);
        // Only an insertion at the end of the text can meet an unterminated line.
        if (edit.from == edit.to)
            EndLastLine(result);
        result.append(edit.lines);
        kept = edit.to;
    }
    result.append(text, kept);
    if (!appended.empty()) {
        EndLastLine(result);
        result.append(appended);
    }
    return result;
}

std::string WithoutSection(const std::string& text, std::string_view section)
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
        const bool match = NameIs(parsed.name, section);
        // A kept stretch is copied when a matching header ends it; a matching header straight
        // after an erased section just carries the erasing on. Every occurrence of the section
        // goes.
        if (match && !erasing)
            result.append(text, keepFrom, line.start - keepFrom);
        else if (!match && erasing)
            keepFrom = line.start;
        erasing = match;
    }
    if (!erasing)
        result.append(text, keepFrom);
    return result;
}

std::string WithSection(const std::string& text, const std::string& section, const std::vector<IniEntry>& entries)
{
    // The old section is taken out first, so the new one stands at the end of the text wherever it
    // was before; with no entries not even a header is written.
    std::string result = WithoutSection(text, section);
    if (entries.empty())
        return result;
    EndLastLine(result);
    result.append(HeaderLine(section));
    for (const IniEntry& entry : entries) {
        result.append(EntryLine(entry.key, entry.value));
        if (entry.blankLineAfter)
            result.append(kLineBreak);
    }
    return result;
}

} // namespace initext
