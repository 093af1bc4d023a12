#include "platform/files/IniFile.h"
#include "platform/files/Registry.h"

#include "core/TempProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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

} // namespace
