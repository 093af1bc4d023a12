// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus is used only where one is configured. Asked for without
// one, libdbus would start a bus of its own (X11 autolaunch: dbus-launch on
// the display, whose daemon outlives the program). Desktop.TrayWithoutSessionBus
// runs these tests on a display, where that would happen.
#include "platform/tray/SessionBus.h"
#include "platform/tray/StatusNotifierItem.h"
#include "platform/tray/TrayHostWatch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test sets the variables that say where a session bus is, and the home
// an autolaunched bus would write its address to; the old values come back
// after it.
class SessionBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kVariables)
            if (const char* value = std::getenv(name))
                saved_[name] = value;
        ASSERT_TRUE(runtime_.isValid() && home_.isValid());
        Set("HOME", home_.path().toStdString().c_str());
    }

    void TearDown() override
    {
        for (const char* name : kVariables)
            Set(name, saved_.count(name) ? saved_[name].c_str() : nullptr);
    }

    static void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    fs::path Runtime() const { return fs::path(runtime_.path().toStdString()); }
    fs::path Home() const { return fs::path(home_.path().toStdString()); }

    static constexpr const char* kVariables[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"};
    std::map<std::string, std::string> saved_;
    QTemporaryDir runtime_;
    QTemporaryDir home_;
};

// A listening socket's file, as a bus daemon leaves in the runtime directory.
bool MakeSocket(const fs::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

TEST_F(SessionBusTest, ConfiguredByTheAddressOrTheUsersBusSocket)
{
    enum class Bus { Nothing, Socket, File, Folder };
    struct Case {
        const char* address;
        bool runtimeSet;
        Bus bus; // what "bus" is in the runtime directory
        bool configured;
    };
    const Case cases[] = {
        {"unix:path=/nowhere", false, Bus::Nothing, true},
        {"unix:path=/nowhere", true, Bus::Nothing, true},
        {nullptr, true, Bus::Socket, true},
        {"", true, Bus::Socket, true}, // an empty address is none
        {nullptr, false, Bus::Nothing, false},
        {"", false, Bus::Nothing, false},
        {nullptr, true, Bus::Nothing, false},
        {nullptr, true, Bus::File, false},
        {nullptr, true, Bus::Folder, false},
    };
    for (const Case& c : cases) {
        const fs::path bus = Runtime() / "bus";
        fs::remove_all(bus);
        if (c.bus == Bus::Socket)
            ASSERT_TRUE(MakeSocket(bus));
        else if (c.bus == Bus::File)
            std::ofstream(bus) << "unix:path=/nowhere\n";
        else if (c.bus == Bus::Folder)
            fs::create_directory(bus);
        Set("DBUS_SESSION_BUS_ADDRESS", c.address);
        Set("XDG_RUNTIME_DIR", c.runtimeSet ? Runtime().c_str() : nullptr);
        EXPECT_EQ(SessionBusConfigured(), c.configured)
            << "address " << (c.address ? c.address : "unset") << ", runtime directory "
            << (c.runtimeSet ? "set" : "unset") << ", bus kind " << int(c.bus);
    }
}

// The tray's watch of the notification area and its item start no bus where
// none is configured: the watch sees no watcher and no host, and the item is
// not shown. The watch is the program's one, made on first use: ctest runs
// each test in a process of its own, so it is made here.
TEST_F(SessionBusTest, WithoutOneTheTrayStartsNoBusAndSeesNoHost)
{
    Set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    Set("XDG_RUNTIME_DIR", Runtime().c_str());
    ASSERT_FALSE(SessionBusConfigured());

    EXPECT_FALSE(ConfiguredSessionBus().isConnected());
    const TrayHostWatch& watch = TrayHostWatch::Instance();
    EXPECT_FALSE(watch.WatcherPresent());
    EXPECT_FALSE(watch.HostAvailable());
    TStatusNotifierItem item;
    EXPECT_FALSE(item.Show());
    EXPECT_FALSE(item.Shown());

    // An autolaunched bus leaves its address in the home directory.
    EXPECT_FALSE(fs::exists(Home() / ".dbus")) << "a session bus was started";
}

} // namespace
