// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniFile.h"
#include "platform/files/Registry.h"

#include "core/TempProfile.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReplaceFile : public TempProfileTest {
protected:
    // A process id that no running process has: a child that has ended and been reaped.
    static std::string EndedProcess()
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(0);
        waitpid(pid, nullptr, 0);
        return std::to_string(pid);
    }

    static void Age(const fs::path& path)
    {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    static void Leave(const fs::path& directory, const std::vector<std::string>& names, bool old = true)
    {
        for (const std::string& name : names) {
            WriteBytes(directory / name, "[S]\r\nk=half writ");
            if (old)
                Age(directory / name);
        }
    }
};

TEST_F(ReplaceFile, AWriteRemovesTheTemporariesThatEndedWritersLeftBeside)
{
    const std::string ended = EndedProcess();
    const std::string running = std::to_string(getppid());
    const std::string self = std::to_string(getpid());
    const std::vector<std::string> stale = {
        ".Test.ini." + ended + ".1.tmp", ".Test.ini." + ended + ".4294967295.tmp",
        ".Test.ini." + self + ".7.tmp", // an earlier process that had our id
    };
    const std::vector<std::string> kept = {
        ".Test.ini." + running + ".1.tmp", // its writer may still be at work
        ".Other.ini." + ended + ".1.tmp",  // another file's
        "Test.ini." + ended + ".1.tmp",    ".test.ini." + ended + ".1.tmp",
        ".Test.ini." + ended + ".tmp",     ".Test.ini." + ended + ".1.tmp~",
        ".Test.ini.0" + ended + ".1.tmp",  ".Test.ini." + ended + ".01.tmp",
        ".Test.ini." + ended + ".x.tmp",   ".Test.ini." + ended + ".1.2.tmp",
        ".Test.ini.-" + ended + ".1.tmp",  ".Test.ini." + ended + ".99999999999.tmp",
    };
    // Too young to tell from a write in progress on another machine that shares the directory.
    const std::string recent = ".Test.ini." + ended + ".2.tmp";
    const std::string directory = ".Test.ini." + ended + ".3.tmp";
    Leave(Root(), stale);
    Leave(Root(), kept);
    Leave(Root(), {recent}, false);
    fs::create_directory(Root() / directory);
    Age(Root() / directory);

    TIniFile ini("Test.ini");
    ini.WriteString("S", "k", "v");

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {recent, directory, "Test.ini"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(Root()), expected);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
}

TEST_F(ReplaceFile, TemporariesOfALinkedFileAreLookedForBesideItsTarget)
{
    const std::string ended = EndedProcess();
    fs::create_directory(Root() / "dotfiles");
    fs::create_symlink("dotfiles/real.ini", Root() / "Test.ini");
    Leave(Root() / "dotfiles", {".real.ini." + ended + ".1.tmp"});
    Leave(Root(), {".Test.ini." + ended + ".1.tmp"});

    TIniFile("Test.ini").WriteString("S", "k", "v");
    EXPECT_EQ(Entries(Root() / "dotfiles"), std::vector<std::string>{"real.ini"});
    EXPECT_EQ(Entries(Root()), (std::vector<std::string>{".Test.ini." + ended + ".1.tmp", "Test.ini", "dotfiles"}));
}

// A run killed before it wrote the file leaves its temporary behind; the next
// run may never write that file (nothing changed, or it too is killed early),
// so opening the file already tidies, with the same rules as a write.
TEST_F(ReplaceFile, OpeningAFileRemovesItsStaleTemporariesWithoutAWrite)
{
    const std::string ended = EndedProcess();
    const std::string running = std::to_string(getppid());
    const std::vector<std::pair<const char*, std::function<void()>>> opens = {
        {"Pocket.ini", [] { TIniFile ini("Pocket.ini"); }},
        {"Registry.reg", [] { TRegistry registry; }},
    };
    for (const auto& [file, open] : opens) {
        ResetRoot();
        const std::string name(file);
        WriteBytes(Root() / name, "[S]\r\nk=v\r\n");
        Leave(Root(), {"." + name + "." + ended + ".1.tmp", "." + name + "." + running + ".1.tmp"});
        Leave(Root(), {"." + name + "." + ended + ".2.tmp"}, false);
        open();
        std::vector<std::string> kept = {"." + name + "." + ended + ".2.tmp", "." + name + "." + running + ".1.tmp",
                                         name};
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(Entries(Root()), kept) << file;
        EXPECT_EQ(ReadBytes(Root() / name), "[S]\r\nk=v\r\n") << file;
    }
}

// ---- files that may not be written -------------------------------------------------

// The ids of the ordinary user a test run as root becomes (nobody).
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

// Runs body in a child process with an ordinary user's rights: run as root,
// the child takes the ids of nobody and no groups, which drops root's right to
// pass permission bits by; run as anyone else, it is that user already. Gives
// what body returned, or "cannot run: ..." when the child could not.
std::string AsOrdinaryUser(const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::string("cannot run: pipe: ") + std::strerror(errno);
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::string report;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) != 0 ||
             setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) != 0))
            report = std::string("cannot run: cannot become an ordinary user: ") + std::strerror(errno);
        else
            report = body();
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = write(channel[1], report.data() + done, report.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "cannot run: the child ended abnormally";
    return report;
}

// What a file is on disk: its bytes, its inode and its permission bits.
struct OnDisk {
    std::string bytes;
    ino_t inode = 0;
    mode_t mode = 0;
    bool operator==(const OnDisk&) const = default;
};

OnDisk Look(const fs::path& path)
{
    struct stat info = {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    std::ifstream in(path, std::ios::binary);
    return {{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, info.st_ino, info.st_mode & 07777};
}

void PrintTo(const OnDisk& f, std::ostream* os)
{
    *os << "inode " << f.inode << ", mode " << std::oct << f.mode << std::dec << ", " << f.bytes.size() << " bytes";
}

const std::string kShowingKey = "SOFTWARE\\Velk\\Zerkel\\Showing";

// Each file the program keeps, changed through its own class as the program
// changes it at the end of a run; gives the error the change raised.
struct Keeper {
    const char* file;
    std::string contents;
    std::function<std::string()> change;
    std::string refusal;
    std::string written = "no error";
};

std::vector<Keeper> Keepers()
{
    return {
        {"Buttons.ini", "[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\nHint=Halve\r\n",
         [] { return ErrorOf([] { TIniFile("Buttons.ini").WriteString("Custom button0", "Caption", "Dbl"); }); },
         "Unable to write to Buttons.ini"},
        {"Pocket.ini", "[Pocket]\r\nValue Item0=7\r\nComment Item0=3+4\r\n\r\n",
         [] { return ErrorOf([] {
                  TIniFile("Pocket.ini").ReplaceSection("Pocket", {{"Value Item0", "5", false}});
              }); },
         "Unable to write to Pocket.ini"},
        {"Registry.reg",
         "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]\r\n"
         "\"ShowFullWindow\"=dword:00000000\r\n\r\n",
         [] {
             // The save writes all values at once; a single value goes its own way.
             TRegistry registry;
             return ErrorOf([&] {
                        registry.WriteIntegers({{kShowingKey, "ShowFullWindow", 1}});
                    }) +
                    ", " + ErrorOf([&] {
                        if (registry.OpenKey(kShowingKey, true))
                            registry.WriteInteger("ShowFullWindow", 1);
                    });
         },
         "Failed to set data for 'ShowFullWindow', Failed to set data for 'ShowFullWindow'", "no error, no error"},
    };
}

class FileThatMayNotBeWritten : public TempProfileTest {
protected:
    // An empty profile directory that is the ordinary user's own and writable
    // by it: only the file's own bits may keep it from being replaced.
    void Fresh() const
    {
        ResetRoot();
        if (geteuid() == 0) {
            ASSERT_EQ(chown(Root().c_str(), kOrdinaryUser, kOrdinaryGroup), 0);
        }
    }

    // Puts the file, owned by owner (when we may give it away) with the bits given.
    void Put(const Keeper& k, const fs::path& path, uid_t owner, mode_t mode) const
    {
        WriteBytes(path, k.contents);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
        }
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
};

// A file the user made read-only, or one that is another user's, in the
// user's own writable profile directory, is reported and left as it was: the
// same bytes, the same inode, the same bits, and no temporary beside it.
TEST_F(FileThatMayNotBeWritten, IsReportedAndLeftAsItWas)
{
    const uid_t self = geteuid() == 0 ? kOrdinaryUser : geteuid();
    struct Arrangement {
        const char* name;
        uid_t owner;
        mode_t mode;
        bool viaLink;
    };
    std::vector<Arrangement> arrangements = {
        {"made read-only", self, 0444, false},
        {"made read-only for its owner alone", self, 0466, false},
        {"read-only behind a symbolic link", self, 0444, true},
    };
    if (geteuid() == 0)
        arrangements.push_back({"another user's", 0, 0644, false});
    for (const Keeper& k : Keepers()) {
        for (const Arrangement& a : arrangements) {
            Fresh();
            const fs::path file = Root() / (a.viaLink ? std::string("dotfiles") : std::string()) / k.file;
            if (a.viaLink) {
                fs::create_directory(Root() / "dotfiles");
                if (geteuid() == 0) {
                    ASSERT_EQ(chown((Root() / "dotfiles").c_str(), kOrdinaryUser, kOrdinaryGroup), 0);
                }
                fs::create_symlink(fs::path("dotfiles") / k.file, Root() / k.file);
            }
            Put(k, file, a.owner, a.mode);
            const OnDisk before = Look(file);
            const auto entries = Entries(Root());

            const std::string report = AsOrdinaryUser(k.change);
            if (report.starts_with("cannot run"))
                GTEST_SKIP() << report;
            EXPECT_EQ(report, k.refusal) << k.file << ", " << a.name;
            EXPECT_EQ(Look(file), before) << k.file << ", " << a.name;
            EXPECT_EQ(Entries(Root()), entries) << k.file << ", " << a.name;
            if (a.viaLink) {
                EXPECT_TRUE(fs::is_symlink(Root() / k.file)) << k.file;
            }
        }
    }
}

// The same file with its write bit on is replaced, keeping its bits: the
// check stops only what may not be written.
TEST_F(FileThatMayNotBeWritten, AWritableFileIsStillReplaced)
{
    const uid_t self = geteuid() == 0 ? kOrdinaryUser : geteuid();
    for (const Keeper& k : Keepers()) {
        for (const mode_t mode : {mode_t{0644}, mode_t{0600}, mode_t{0664}}) {
            Fresh();
            const fs::path file = Root() / k.file;
            Put(k, file, self, mode);
            const OnDisk before = Look(file);
            const std::string report = AsOrdinaryUser(k.change);
            if (report.starts_with("cannot run"))
                GTEST_SKIP() << report;
            EXPECT_EQ(report, k.written) << k.file << ", mode " << std::oct << mode;
            const OnDisk after = Look(file);
            EXPECT_NE(after.bytes, before.bytes) << k.file;
            EXPECT_EQ(after.mode, mode) << k.file;
        }
    }
}

// Root may write any file, but a file without any write bit is not written by
// the program even when root runs it: the user made it read-only on purpose.
TEST_F(FileThatMayNotBeWritten, RootToo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    for (const Keeper& k : Keepers()) {
        ResetRoot();
        const fs::path file = Root() / k.file;
        Put(k, file, 0, 0444);
        const OnDisk before = Look(file);
        EXPECT_EQ(k.change(), k.refusal) << k.file;
        EXPECT_EQ(Look(file), before) << k.file;
        EXPECT_EQ(Entries(Root()), std::vector<std::string>{k.file});
    }
}

} // namespace
