// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The whole contents of a file, for reading. A big file is mapped from the
// page cache rather than copied into memory of our own: on a file of tens of
// megabytes the copy costs far more than the scans that read it. The mapping
// is private and read-only; a file replaced by rename (as every writer of ours
// replaces it) leaves the mapped contents as they were. Only a file cut short
// in place by another program while it is mapped could not be read to its
// end, which is why small files, all a normal profile holds, are copied.
class FileText {
public:
    // Files from this size on are mapped.
    static constexpr std::size_t kMapFrom = std::size_t{1} << 20;
    // Room a text read into memory of our own keeps for the small edit a
    // caller may make, so that the edit does not copy a big text again.
    static constexpr std::size_t kEditRoom = 4096;

    FileText() = default;
    explicit FileText(std::string text) : text_(std::move(text)) {}
    FileText(FileText&& other) noexcept;
    FileText& operator=(FileText&& other) noexcept;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    ~FileText() { Clear(); }

    std::string_view View() const { return mapped_ ? std::string_view(mapped_, mappedSize_) : std::string_view(text_); }
    bool IsMapped() const { return mapped_ != nullptr; }

    // Maps size bytes of the open file; false when the system refuses.
    bool Map(int fd, std::size_t size);
    void Clear();
    // The text as a string to edit, with room for the edit; leaves this empty.
    // A copied text is moved out, a mapped one copied.
    std::string TakeForEdit();

private:
    std::string text_;
    const char* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
};
