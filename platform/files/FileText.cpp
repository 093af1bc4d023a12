// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileText.h"

#include <sys/mman.h>
#include <utility>

// Holds a text either as a string of its own or as a read-only mapping, never both: mapping drops
// the old contents first, and a move hands the mapping over so that one object alone unmaps it.
FileText::FileText(FileText&& other) noexcept
    : text_(std::move(other.text_)), mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0))
{
}

FileText& FileText::operator=(FileText&& other) noexcept
{
    // Without this check a self-assignment would release the very contents it is about to take.
    if (this != &other) {
        Clear();
        text_ = std::move(other.text_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
    }
    return *this;
}

bool FileText::Map(int fd, std::size_t size)
{
    Clear();
    if (size == 0)
        return false;
    // Populated at once: one call instead of a fault for every page read.
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (address == MAP_FAILED)
        return false;
    mapped_ = static_cast<const char*>(address);
    mappedSize_ = size;
    return true;
}

std::string FileText::TakeForEdit()
{
    std::string text;
    if (mapped_) {
        text.reserve(mappedSize_ + kEditRoom);
        text.append(mapped_, mappedSize_);
    } else {
        text = std::move(text_);
    }
    Clear();
    return text;
}

void FileText::Clear()
{
    if (mapped_)
        ::munmap(const_cast<char*>(mapped_), mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
    text_.clear();
    // Clearing a string may keep its capacity; this asks for the memory back too, which matters
    // after a big text.
    text_.shrink_to_fit();
}
