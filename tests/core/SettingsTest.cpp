// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"
#include "platform/files/Profile.h"

#include "core/TempProfile.h"

#include "common/ErrorOf.h"
#include "common/SpoiledSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>

#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Runs ReadWindowSettings and WriteWindowSettings against a real Registry.reg in the test's
// temporary profile directory. The tests prepare the file as raw bytes or by an earlier save, call
// one of the two functions, and compare the resulting structs or the exact bytes on disk. Fields
// start from stale values, so a read that fails to reset one shows up. A helper counts renames
// onto the store's name to tell how often it was written. The last test needs no file: it checks
// the arithmetic that brings a stored corner back onto the screen.
std::ostream& operator<<(std::ostream& out, const WindowSettings& s)
{
    return out << "{ShowFullWindow " << s.ShowFullWindow << ", AlwaysOnTop " << s.AlwaysOnTop << ", ShowIcon "
               << s.ShowIcon << "}";
}

// Stands outside the unnamed namespace so that GoogleTest can find it through its argument's type
// when it prints a failed comparison; the position test at the end also streams a corner with it
// directly.
std::ostream& operator<<(std::ostream& out, const WindowPosition& p)
{
    return out << "{" << p.Left << ", " << p.Top << "}";
}

namespace {

// The backslashes are doubled only for the C++ literal; the file holds single ones.
const std::string kShowingLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]";
const std::string kPositionLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]";

using Values = std::map<std::string, std::string>; // value name -> its data as the file writes it

class Settings : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Registry.reg"; }

    // A file holding the given values of the two keys.
    void Store(const Values& showing, const Values& position) const
    {
        // The maps iterate in name order, so AlwaysOnTop comes before ShowFullWindow and ShowIcon
        // whatever order a test lists them in. An empty map leaves the bare key line, which stands
        // for a key that exists without values.
        std::string text = "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n";
        for (const auto& [name, data] : showing)
            text += "\"" + name + "\"=" + data + "\r\n";
        text += "\r\n" + kPositionLine + "\r\n";
        for (const auto& [name, data] : position)
            text += "\"" + name + "\"=" + data + "\r\n";
        // The added line break is the blank line that closes the last key, the same layout the
        // program writes, so tests can compare whole files byte for byte.
        WriteBytes(File(), text + "\r\n");
    }

    // Fields that are not the defaults, to see that reading resets them.
    static constexpr WindowSettings kStale{0, 5, 9};
    // Neither coordinate equals the default of 10, so a corner left untouched by a read cannot
    // pass for a default one.
    static constexpr WindowPosition kStalePosition{-1, -1};
};

TEST_F(Settings, FirstStartWithNothingStored)
{
    WindowSettings fields = kStale;
    WindowPosition position = kStalePosition;
    ReadWindowSettings(fields, position);
    EXPECT_EQ(fields, (WindowSettings{-1, 0, 0}));
    EXPECT_EQ(position, (WindowPosition{10, 10}));
    // Loading creates the two keys.
    EXPECT_EQ(ReadBytes(File()), "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n\r\n" + kPositionLine + "\r\n\r\n");

    // Saving the defaults just loaded shows both conversions: the true Boolean -1 is stored as
    // 00000001, and the corner coordinate 10 as 0000000a.
    WriteWindowSettings(fields, position);
    EXPECT_EQ(ReadBytes(File()), "REGEDIT4\r\n"
                                 "\r\n" +
                                     kShowingLine +
                                     "\r\n"
                                     "\"ShowFullWindow\"=dword:00000001\r\n"
                                     "\"AlwaysOnTop\"=dword:00000000\r\n"
                                     "\"ShowIcon\"=dword:00000000\r\n"
                                     "\r\n" +
                                     kPositionLine +
                                     "\r\n"
                                     "\"LeftCorner\"=dword:0000000a\r\n"
                                     "\"TopCorner\"=dword:0000000a\r\n"
                                     "\r\n");
}

// How often the store was replaced on disk while the action ran: each write
// renames a finished file onto the store's name. The kernel merges an event
// into the one before it when they are alike, so the moves away are watched
// too: they lie between two moves onto the name.
int ReplacementsOf(const fs::path& file, const std::function<void()>& action)
{
    // Non-blocking, because the loop below reads until the queue is empty: the read then fails and
    // ends the loop, where a blocking descriptor would wait forever.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    // The directory is watched, not the file: a rename puts a new inode under the name, and a
    // watch on the file would stay with the old one. It must be in place before the action runs,
    // since earlier moves are not reported.
    EXPECT_GE(::inotify_add_watch(fd, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    action();
    int count = 0;
    // Events are read in place through a cast pointer, so the buffer needs their alignment. Its
    // 4096 bytes hold at least one event with the longest file name.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // A move of some other file in the directory, or the move away from a temporary name,
            // is not counted. The name is padded with null bytes, so it is compared as a C string,
            // not by its length.
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && file.filename() == event->name)
                ++count;
            // Records vary in size: the name follows the fixed part, and len includes its padding,
            // so this lands on the next record.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return count;
}

// A first start creates the two keys in one write, and a start that finds one
// of them creates the other, also in one; a start that finds both writes nothing.
TEST_F(Settings, LoadingWritesTheStoreAtMostOnce)
{
    WindowSettings fields;
    WindowPosition position;
    EXPECT_EQ(ReplacementsOf(File(), [&] { ReadWindowSettings(fields, position); }), 1);
    EXPECT_EQ(ReplacementsOf(File(), [&] { ReadWindowSettings(fields, position); }), 0);

    // Only the Position key is present now, with one of its two values, so the load must add
    // Showing without touching what is stored.
    WriteBytes(File(), "REGEDIT4\r\n\r\n" + kPositionLine + "\r\n\"TopCorner\"=dword:00000002\r\n\r\n");
    EXPECT_EQ(ReplacementsOf(File(), [&] { ReadWindowSettings(fields, position); }), 1);
    EXPECT_EQ(position, (WindowPosition{10, 2}));
    // The created key goes to the end of the file, after Position, although a first start writes
    // Showing first.
    EXPECT_EQ(ReadBytes(File()), "REGEDIT4\r\n\r\n" + kPositionLine + "\r\n\"TopCorner\"=dword:00000002\r\n\r\n" +
                                     kShowingLine + "\r\n\r\n");
}

TEST_F(Settings, StoredValuesReplaceTheDefaults)
{
    struct Case {
        const char* name;
        Values showing;
        Values position;
        WindowSettings fields;
        WindowPosition at;
    };
    // Data are 32-bit two's complement: ffffffec gives -20 and 000007d0 gives 2000. Booleans are
    // normalised to 0 or -1, so 5 and 80000000 both load as -1, while ShowIcon is passed on as
    // stored, even 7.
    const Case cases[] = {
        {"all stored",
         {{"ShowFullWindow", "dword:00000000"}, {"ShowIcon", "dword:00000003"}, {"AlwaysOnTop", "dword:00000001"}},
         {{"LeftCorner", "dword:ffffffec"}, {"TopCorner", "dword:000007d0"}},
         {0, -1, 3},
         {-20, 2000}},
        {"any nonzero Boolean is true",
         {{"ShowFullWindow", "dword:00000005"}, {"AlwaysOnTop", "dword:80000000"}},
         {},
         {-1, -1, 0},
         {10, 10}},
        {"some missing, a mode out of range",
         {{"ShowIcon", "dword:00000007"}},
         {{"TopCorner", "dword:00000000"}},
         {-1, 0, 7},
         {10, 0}},
        {"values of other keys and names do not count",
         {{"LeftCorner", "dword:00000001"}, {"ShowIconX", "dword:00000001"}},
         {{"ShowIcon", "dword:00000001"}},
         {-1, 0, 0},
         {10, 10}},
    };
    for (const Case& c : cases) {
        Store(c.showing, c.position);
        WindowSettings fields = kStale;
        WindowPosition position = kStalePosition;
        ReadWindowSettings(fields, position);
        EXPECT_EQ(fields, c.fields) << c.name;
        EXPECT_EQ(position, c.at) << c.name;
    }
}

TEST_F(Settings, AValueOfTheWrongTypeStopsReadingThere)
{
    // The cast to unsigned prints a negative number as its eight two's complement digits, -20 as
    // ffffffec. With the six characters of the prefix and the terminator that makes 15 bytes,
    // which fit in the 16.
    const auto dword = [](std::int32_t value) {
        char data[16];
        std::snprintf(data, sizeof data, "dword:%08x", static_cast<unsigned>(value));
        return std::string(data);
    };
    const Values showing = {{"ShowFullWindow", dword(kStoredSettings.ShowFullWindow)},
                            {"ShowIcon", dword(kStoredSettings.ShowIcon)},
                            {"AlwaysOnTop", dword(kStoredSettings.AlwaysOnTop)}};
    const Values position = {{"LeftCorner", dword(kStoredPosition.Left)}, {"TopCorner", dword(kStoredPosition.Top)}};
    for (const SpoiledValue& c : kSpoiledValues) {
        // Fresh copies let each case spoil exactly one value. A name that Showing does not have is
        // taken to belong to Position.
        Values s = showing;
        Values p = position;
        (s.contains(c.name) ? s : p)[c.name] = c.data;
        Store(s, p);
        WindowSettings fields = kStale;
        WindowPosition at = kStalePosition;
        EXPECT_EQ(ErrorOf([&] { ReadWindowSettings(fields, at); }), c.message);
        // The structs are compared after the error too, so the table also fixes which fields a
        // broken-off read has already filled.
        EXPECT_EQ(fields, c.fields) << c.name;
        EXPECT_EQ(at, c.at) << c.name;

        // Saving writes the value with its proper type, so the next start reads it.
        WriteWindowSettings(WindowSettings{0, -1, 2}, WindowPosition{50, 60});
        ReadWindowSettings(fields, at);
        EXPECT_EQ(fields, (WindowSettings{0, -1, 2})) << c.name;
        EXPECT_EQ(at, (WindowPosition{50, 60})) << c.name;
    }
}

TEST_F(Settings, SavedSettingsLoadBack)
{
    struct Case {
        WindowSettings saved;
        WindowPosition at;
        const char* stored; // the three values of Showing as written, in order
        WindowSettings loaded;
    };
    // In the last case 7 and 1 are both stored as 00000001 and come back as -1, so a Boolean is
    // not returned as it was saved. ShowIcon keeps its number: -2 is stored as fffffffe and read
    // as -2.
    const Case cases[] = {
        {{-1, 0, 0}, {10, 10}, "00000001 00000000 00000000", {-1, 0, 0}},
        {{0, -1, 3}, {-100, 70000}, "00000000 00000001 00000003", {0, -1, 3}},
        {{7, 1, -2}, {0, -1}, "00000001 00000001 fffffffe", {-1, -1, -2}},
    };
    for (const Case& c : cases) {
        WriteWindowSettings(c.saved, c.at);
        const std::string bytes = ReadBytes(File());
        const std::string stored(c.stored);
        // The three groups of eight digits start at 0, 9 and 18, one space apart. Searching for
        // the joined text also proves that the values are adjacent and in this order.
        EXPECT_NE(bytes.find("\"ShowFullWindow\"=dword:" + stored.substr(0, 8) + "\r\n\"AlwaysOnTop\"=dword:" +
                             stored.substr(9, 8) + "\r\n\"ShowIcon\"=dword:" + stored.substr(18, 8) + "\r\n"),
                  std::string::npos)
            << bytes;
        WindowSettings fields = kStale;
        WindowPosition position = kStalePosition;
        ReadWindowSettings(fields, position);
        EXPECT_EQ(fields, c.loaded);
        EXPECT_EQ(position, c.at);
    }
}

TEST_F(Settings, SavingKeepsOtherValuesOfTheStore)
{
    // Another key has a value named ShowIcon too, and of string type, so a save that looked values
    // up by name alone would overwrite it.
    const std::string other = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n\"ShowIcon\"=\"mine\"\r\n\r\n";
    WriteBytes(File(), "REGEDIT4\r\n\r\n" + other + kShowingLine + "\r\n\"Extra\"=dword:00000001\r\n\r\n");
    WriteWindowSettings(WindowSettings{}, WindowPosition{});
    const std::string bytes = ReadBytes(File());
    // 12 is the length of the header: eight characters and two line breaks of two bytes each.
    EXPECT_EQ(bytes.substr(0, 12 + other.size()), "REGEDIT4\r\n\r\n" + other);
    // Values new to the key are added after those it already holds, so Extra stays first.
    EXPECT_NE(bytes.find("\"Extra\"=dword:00000001\r\n\"ShowFullWindow\"=dword:00000001\r\n"), std::string::npos);
}

// Where the platform cannot tell where the window stands, the settings are
// saved and the stored corner is left exactly as it was, or absent.
TEST_F(Settings, SavingWithoutAPositionLeavesTheStoredCorner)
{
    struct Case {
        const char* name;
        Values position;
    };
    const Case cases[] = {
        {"a stored corner", {{"LeftCorner", "dword:00000064"}, {"TopCorner", "dword:00000050"}}},
        {"no stored corner", {}},
    };
    for (const Case& c : cases) {
        ResetRoot();
        Store({{"ShowFullWindow", "dword:00000001"}}, c.position);
        WriteWindowSettings(WindowSettings{0, -1, 3}, std::nullopt);
        // ShowFullWindow is already stored and changes in place; the two values after it are new
        // and are appended in the order of the save.
        std::string expected = "REGEDIT4\r\n\r\n" + kShowingLine +
                               "\r\n\"ShowFullWindow\"=dword:00000000\r\n\"AlwaysOnTop\"=dword:00000001\r\n"
                               "\"ShowIcon\"=dword:00000003\r\n\r\n" +
                               kPositionLine + "\r\n";
        // Rebuilt from the same map that Store wrote, so the corner must match byte for byte; with
        // an empty map only the bare key line may remain.
        for (const auto& [name, data] : c.position)
            expected += "\"" + name + "\"=" + data + "\r\n";
        EXPECT_EQ(ReadBytes(File()), expected + "\r\n") << c.name;
    }
}

TEST_F(Settings, UnwritableStore)
{
    for (const Unwritable& c : UnwritableProfiles("Registry.reg", false)) {
        ResetRoot();
        c.arrange(Root());
        // Loading finds no keys and keeps the defaults, silently.
        WindowSettings fields = kStale;
        WindowPosition position = kStalePosition;
        EXPECT_EQ(ErrorOf([&] { ReadWindowSettings(fields, position); }), "no error") << c.name;
        EXPECT_EQ(fields, WindowSettings{}) << c.name;
        EXPECT_EQ(position, WindowPosition{}) << c.name;
        // The message names ShowFullWindow because it is the first value of the save.
        EXPECT_EQ(ErrorOf([&] { WriteWindowSettings(fields, position); }), "Failed to set data for 'ShowFullWindow'")
            << c.name;
    }
}

TEST(ReachablePosition, KeepsTheWindowOnTheScreen)
{
    constexpr std::int32_t kScreenWidth = 1024;
    constexpr std::int32_t kScreenHeight = 768;
    constexpr std::int32_t kWidth = 213;
    constexpr std::int32_t kHeight = 288;
    struct Case {
        WindowPosition stored;
        WindowPosition shown;
    };
    // A coordinate is moved only when it is greater than the screen's size, and then to the
    // screen's size less the window's: 1024 - 213 = 811 across, 768 - 288 = 480 down. The axes are
    // independent, so {1025, 10} becomes {811, 10}.
    const Case cases[] = {
        {{10, 10}, {10, 10}},       {{1025, 10}, {811, 10}},    {{10, 769}, {10, 480}},
        {{5000, 5000}, {811, 480}}, {{1024, 768}, {1024, 768}}, // equal to the screen's size: unchanged
        {{-50, -40}, {-50, -40}},   {{900, 700}, {900, 700}},   // partly off the screen: unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReachablePosition(c.stored, kWidth, kHeight, kScreenWidth, kScreenHeight), c.shown) << c.stored;
        // The window's outer size is asked for only where it moves the window.
        EXPECT_EQ(PastTheScreen(c.stored, kScreenWidth, kScreenHeight), !(c.stored == c.shown)) << c.stored;
    }
}

} // namespace
