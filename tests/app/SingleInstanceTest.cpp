// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TempProfile.h"
#include "platform/desktop/InstanceName.h"
#include "platform/files/ProfileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppId = "io.github.zerkel.Zerkel";

using State = ProfileLock::State;

class ProfileLockTest : public TempProfileTest {};

// Whether another process finds the lock of directory busy (the lock is the
// process's: a child must not see the parent's lock as its own).
bool BusyForAnotherProcess(const fs::path& directory)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(ProfileLock(directory).Status() == State::Busy ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProfileLockTest, OneHolderAtATimeAndFreeAgainWhenTheHolderGoes)
{
    const fs::path profile = Root() / "Zerkel"; // not there yet: made for the lock
    {
        ProfileLock first(profile);
        EXPECT_EQ(first.Status(), State::Held);
        EXPECT_TRUE(fs::exists(profile / ProfileLock::kFileName));
        EXPECT_TRUE(BusyForAnotherProcess(profile));
        ProfileLock second(profile);
        EXPECT_EQ(second.Status(), State::Busy);
    }
    EXPECT_FALSE(BusyForAnotherProcess(profile));
    EXPECT_EQ(ProfileLock(profile).Status(), State::Held);
}

TEST_F(ProfileLockTest, ADeadHolderHoldsNothing)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ProfileLock lock(Root());
        const char byte = lock.Status() == State::Held ? 1 : 0;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &byte, 1);
        ::pause(); // killed below, without any chance to let go itself
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 1);
    EXPECT_EQ(ProfileLock(Root()).Status(), State::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(ProfileLock(Root()).Status(), State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(ProfileLockTest, NoProfileOrNoFolderGivesNoLock)
{
    EXPECT_EQ(ProfileLock(fs::path()).Status(), State::Unavailable);
    // A file where the folder should be.
    std::ofstream(Root() / "file") << "x";
    EXPECT_EQ(ProfileLock(Root() / "file").Status(), State::Unavailable);
}

// A link where the lock file should be is not followed, and the lock says why
// it could not be had, so the refusal to start can tell the user.
TEST_F(ProfileLockTest, ALinkInPlaceOfTheLockFileGivesNoLockAndTheReason)
{
    fs::create_symlink(Root() / "elsewhere", Root() / ProfileLock::kFileName);
    const ProfileLock lock(Root());
    EXPECT_EQ(lock.Status(), State::Unavailable);
    EXPECT_EQ(lock.Error(), std::errc::too_many_symbolic_link_levels);
    EXPECT_FALSE(fs::exists(Root() / "elsewhere"));
    EXPECT_FALSE(ProfileLock(fs::path()).Error()) << "no profile is no failure";
}

TEST(InstanceName, OneNamePerFolderTheHomeProfileGetsTheApplicationId)
{
    const fs::path home = "/home/u/.config/Zerkel";
    const std::string other = instance_name::BusName(kAppId, "/srv/profiles/a", home);
    struct Case {
        fs::path profile;
        std::string expected;
    } cases[] = {
        {home, kAppId},
        {"/home/u/.config/Zerkel/", kAppId},
        {"/home/u/.config/./Zerkel", kAppId},
        {"/srv/profiles/a", other},
        {"/srv/profiles/a/", other},
        {"/srv/profiles/b/../a", other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instance_name::BusName(kAppId, c.profile, home), c.expected) << c.profile;
    EXPECT_NE(instance_name::BusName(kAppId, "/srv/profiles/b", home), other);
    // Without a home folder no profile is the home one.
    EXPECT_NE(instance_name::BusName(kAppId, home, fs::path()), kAppId);
}

TEST(InstanceName, ANameTheBusAccepts)
{
    // Elements of letters, digits and "_", none led by a digit; the hash is
    // the same from run to run (a second start must find the first).
    const std::string name = instance_name::BusName(kAppId, "/srv/p", "/home/u/.config/Zerkel");
    EXPECT_EQ(name, "io.github.zerkel.Zerkel.Profile_" + name.substr(name.size() - 16));
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_."),
              std::string::npos);
    EXPECT_EQ(name, instance_name::BusName(kAppId, "/srv/p", "/home/u/.config/Zerkel"));
}

TEST(InstanceName, ObjectPathFollowsTheName)
{
    EXPECT_EQ(instance_name::ObjectPath(kAppId), "/io/github/zerkel/Zerkel");
    EXPECT_EQ(instance_name::ObjectPath("org.example.my-app.Profile_0a"), "/org/example/my_app/Profile_0a");
}

} // namespace
