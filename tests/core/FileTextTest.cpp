// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileText.h"
#include "platform/files/ReplaceFile.h"

#include "core/TempProfile.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Checks ReadWholeFile and the FileText it fills on real files under a temporary root: whether the
// text is mapped or copied, that its bytes are exact, and how long they last. The tests arrange
// what stands at the one path File() gives, then compare the returned state and the view.
class FileTextTest : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Some.file"; }
};

std::string RandomBytes(std::size_t size, unsigned seed)
{
    // The seed fixes the bytes, so a size that fails will fail again with the same content.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

TEST_F(FileTextTest, BigFilesAreMappedSmallOnesCopiedAndBothReadWhole)
{
    constexpr std::size_t kMap = FileText::kMapFrom;
    // The sizes lie on both sides of the threshold: kMap - 1 must still be copied, while kMap
    // itself is already mapped.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kMap - 1, kMap, 3 * kMap + 7}) {
        const std::string bytes = RandomBytes(size, static_cast<unsigned>(size));
        WriteBytes(File(), bytes);
        FileText text;
        ASSERT_EQ(ReadWholeFile(File(), text), FileState::Read) << size;
        EXPECT_EQ(text.IsMapped(), size >= kMap) << size;
        EXPECT_TRUE(text.View() == bytes) << size;
    }
}

// Our writers replace a file by renaming a new one over it, so a mapped
// old text stays as it was read, even when the file is gone.
TEST_F(FileTextTest, AMappedTextOutlivesTheFilesReplacementAndRemoval)
{
    const std::string old = RandomBytes(2 * FileText::kMapFrom, 1);
    WriteBytes(File(), old);
    FileText text;
    ASSERT_EQ(ReadWholeFile(File(), text), FileState::Read);
    ASSERT_TRUE(text.IsMapped());
    ASSERT_TRUE(ReplaceFile(File(), {std::string_view("new "), std::string_view("text")}));
    EXPECT_EQ(ReadBytes(File()), "new text");
    EXPECT_TRUE(text.View() == old);
    fs::remove(File());
    FileText moved = std::move(text);
    EXPECT_TRUE(moved.View() == old);
    // The move takes the bytes along and leaves the source with an empty view.
    EXPECT_TRUE(text.View().empty());
    moved = FileText(std::string("copied"));
    EXPECT_FALSE(moved.IsMapped());
    EXPECT_EQ(moved.View(), "copied");
}

TEST_F(FileTextTest, WhatIsNotAFileReadsAsMissingOrUnreadable)
{
    // Starting from old content shows that a read without success also clears the text.
    FileText text(std::string("stale"));
    EXPECT_EQ(ReadWholeFile(File(), text), FileState::Missing);
    EXPECT_TRUE(text.View().empty());
    fs::create_directory(File());
    EXPECT_EQ(ReadWholeFile(File(), text), FileState::Unreadable);
    fs::remove(File());
    // A pipe with no writer must not block the reader.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(File(), text), FileState::Unreadable);
}

} // namespace
