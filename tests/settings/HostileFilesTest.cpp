// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program keeps (Pocket.ini, Buttons.ini, Registry.reg) as
// anything may leave them: huge, binary, a directory, a link to nowhere,
// unreadable, in a directory that cannot be written or on a full disk. The
// program starts, keeps working, reports each file it cannot write with that
// file's message, keeps every valid entry, and changes nothing in a file but
// its own keys.
#include "common/GuiTest.h"
#include "settings/StoredRegistry.h"

#include "buttons/FillCust.h"
#include "platform/ui/ShownText.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <linux/capability.h>
#include <map>
#include <optional>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRandomBytes = 50'000'000;
constexpr std::size_t kHugeText = 5'000'000;
constexpr int kManySections = 100'000;
// Room for the three small files and not much more.
constexpr const char* kSmallFileSystem = "size=256k,mode=0700";

const std::string kPocket = "Pocket.ini";
const std::string kButtons = "Buttons.ini";
const std::string kRegistry = "Registry.reg";

// The valid files every case starts from: one pocket row, one custom button,
// the simple desk kept on top at (100, 50).
const std::string kValidPocket = "[Pocket]\r\nValue Item0=7\r\nComment Item0=3+4\r\n\r\n";
const std::string kValidButtons = "[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\nHint=Halve\r\n";
const std::string kValidRegistry = "REGEDIT4\r\n\r\n" + kStoredOwnKeys;

const std::string& ValidFile(const std::string& name)
{
    return name == kPocket ? kValidPocket : name == kButtons ? kValidButtons : kValidRegistry;
}

// What the save reports for a file it cannot write.
QString WriteFailure(const std::string& name)
{
    return name == kRegistry ? QStringLiteral("Failed to set data for 'ShowFullWindow'")
                             : QStringLiteral("Unable to write to %1.").arg(QString::fromStdString(name));
}

std::string RandomBytes(std::size_t size)
{
    std::mt19937_64 random(20261216);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint64_t word = random();
        std::memcpy(&bytes[i], &word, 8);
    }
    return bytes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A long text of digits, a valid number as far as anything checks.
std::string HugeText()
{
    std::string text;
    text.reserve(kHugeText);
    while (text.size() < kHugeText)
        text += "1234567890";
    return text;
}

// The valid file with a value of 5 MB where the program reads one.
std::string WithHugeValue(const std::string& name)
{
    if (name == kPocket)
        return Replaced(kValidPocket, "Value Item0=7", "Value Item0=" + HugeText());
    if (name == kButtons)
        return Replaced(kValidButtons, "Caption=Half", "Caption=" + HugeText());
    return Replaced(kValidRegistry, "\"ShowIcon\"=dword:00000000", "\"ShowIcon\"=\"" + HugeText() + "\"");
}

// The valid file with a line of 5 MB that is no entry, right after its first header.
std::string WithHugeLine(const std::string& name)
{
    std::string text = ValidFile(name);
    const std::size_t header = text.find('[');
    return text.insert(text.find('\n', header) + 1, std::string(kHugeText, 'x') + "\r\n");
}

// Other sections (keys of the store) before the valid file's own.
std::string WithManySections(const std::string& name)
{
    std::string others;
    for (int n = 0; n < kManySections; ++n)
        others += name == kRegistry ? "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\\" + std::to_string(n) +
                                          "]\r\n\"V\"=dword:00000001\r\n\r\n"
                                    : "[Other" + std::to_string(n) + "]\r\nk=v\r\n";
    std::string text = ValidFile(name);
    const std::size_t body = name == kRegistry ? text.find('[') : 0;
    return text.insert(body, others);
}

// ---- what a file holds apart from the program's own keys -------------------------

std::string_view TrimmedLine(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool SameAscii(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool OwnSection(const std::string& file, std::string_view header)
{
    const std::size_t close = file == kRegistry ? header.rfind(']') : header.find(']');
    const std::string_view name = TrimmedLine(header.substr(1, close == std::string_view::npos ? close : close - 1));
    if (file == kPocket)
        return SameAscii(name, "Pocket");
    if (file == kRegistry)
        return SameAscii(name, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing") ||
               SameAscii(name, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position");
    for (int i = 0; i < 11; ++i)
        if (SameAscii(name, "Custom button" + std::to_string(i)))
            return true;
    return false;
}

bool OwnKey(const std::string& file, std::string_view line)
{
    if (file == kPocket)
        return true; // the section is written anew whole
    if (file == kButtons) {
        const std::string_view key = TrimmedLine(line.substr(0, line.find('=')));
        return line.find('=') != std::string_view::npos &&
               (SameAscii(key, "Caption") || SameAscii(key, "Formula") || SameAscii(key, "Hint"));
    }
    for (const char* name : {"ShowFullWindow", "AlwaysOnTop", "ShowIcon", "LeftCorner", "TopCorner"})
        if (const std::string quoted = '"' + std::string(name) + '"';
            line.size() > quoted.size() && SameAscii(line.substr(0, quoted.size()), quoted))
            return true;
    return false;
}

// The lines of the file that are none of the program's own, blank lines left
// out (a section or key added at the end brings one), in file order. In the
// settings file a lone CR ends a line too (it is written back with CR LF).
std::vector<std::string_view> OtherLines(const std::string& file, std::string_view text)
{
    std::vector<std::string_view> lines;
    bool own = false;
    const char* lineEnds = file == kRegistry ? "\r\n" : "\n";
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t lf = text.find_first_of(lineEnds, pos);
        if (lf != std::string_view::npos && text[lf] == '\r' && lf + 1 < text.size() && text[lf + 1] == '\n')
            ++lf;
        const std::string_view line =
            TrimmedLine(text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos));
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (line.starts_with('[')) {
            own = OwnSection(file, line);
            if (own)
                continue;
        } else if (line.empty() || (own && OwnKey(file, line)) || (file == kRegistry && line == "REGEDIT4")) {
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

// ---- the ground under the profile ---------------------------------------------------

// The permission bits bind while it lives, for root too: the capabilities
// that let root pass them by leave the effective set of this thread.
class PermissionBitsBind {
public:
    PermissionBitsBind()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        ok_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsBind()
    {
        if (ok_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;
    bool Ok() const { return ok_; }

private:
    __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool ok_ = false;
};

// A small tmpfs over the directory, in a mount namespace of this thread's own
// so nothing shows outside the test. Empty reason on success.
std::string MountSmallFileSystem(const fs::path& directory)
{
    if (geteuid() != 0)
        return "mounting a file system needs root";
    static const bool ownNamespace =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!ownNamespace)
        return std::string("no mount namespace of our own here: ") + std::strerror(errno);
    if (mount("tmpfs", directory.c_str(), "tmpfs", 0, kSmallFileSystem) != 0)
        return std::string("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
    return {};
}

// Takes the free room of the file system the directory is on.
void FillUp(const fs::path& directory)
{
    std::ofstream filler(directory / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        filler.flush();
}

// ---- the cases ------------------------------------------------------------------------

// What the start reads from the hostile file: its valid entries, or nothing
// (the defaults), or its valid entries with the value of 5 MB.
enum class Reads { Valid, Nothing, HugeValue };

struct Case {
    const char* name = "";
    std::string file = {}; // empty: the case is the whole profile
    Reads reads = Reads::Valid;
    bool writable = true; // whether the save can replace the file
    // The hostile file's bytes, written before it is given its shape; none without.
    std::string (*bytes)(const std::string& file) = nullptr;
    // Gives the file (or the profile directory) its hostile shape.
    void (*shape)(const fs::path& dir, const std::string& file) = nullptr;
    // The profile lies on a small file system of its own, so that shape can fill it.
    bool smallFileSystem = false;
    // Permission bits must bind, also for root.
    bool permissionBitsBind = false;
    // What the next start reads from the file the save could not write.
    Reads readsUnwrittenBack = Reads::Nothing;
    // What the save must leave of the file's shape.
    void (*expectShapeKept)(const fs::path& dir, const std::string& file) = nullptr;
};

// Lists a case by its name rather than as the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name << (c.file.empty() ? " (profile)" : " in " + c.file);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    name += info.param.file.empty() ? "_Profile" : "_" + info.param.file.substr(0, info.param.file.find('.'));
    return name;
}

std::vector<Case> Cases()
{
    const Case kinds[] = {
        {.name = "RandomBytes50MB",
         .reads = Reads::Nothing,
         .writable = true,
         .bytes = [](const std::string&) { return RandomBytes(kRandomBytes); }},
        {.name = "OneLine5MB", .reads = Reads::Valid, .writable = true, .bytes = WithHugeLine},
        {.name = "Value5MB", .reads = Reads::HugeValue, .writable = true, .bytes = WithHugeValue},
        {.name = "Sections100k", .reads = Reads::Valid, .writable = true, .bytes = WithManySections},
        {.name = "Directory",
         .reads = Reads::Nothing,
         .writable = false,
         .shape = [](const fs::path& dir, const std::string& f) { fs::create_directories(dir / f / "inside"); },
         .expectShapeKept = [](const fs::path& dir,
                               const std::string& f) { EXPECT_TRUE(fs::is_directory(dir / f / "inside")); }},
        {.name = "SymlinkLoop",
         .reads = Reads::Nothing,
         .writable = false,
         .shape =
             [](const fs::path& dir, const std::string& f) {
                 fs::create_symlink("Loop-" + f, dir / f);
                 fs::create_symlink(f, dir / ("Loop-" + f));
             },
         .expectShapeKept =
             [](const fs::path& dir, const std::string& f) {
                 EXPECT_EQ(fs::read_symlink(dir / f), "Loop-" + f);
                 EXPECT_EQ(fs::read_symlink(dir / ("Loop-" + f)), f);
             }},
        {.name = "DanglingSymlink",
         .reads = Reads::Nothing,
         .writable = true,
         .shape = [](const fs::path& dir, const std::string& f) { fs::create_symlink("dotfiles/" + f, dir / f); },
         .expectShapeKept =
             [](const fs::path& dir, const std::string& f) {
                 EXPECT_TRUE(fs::is_symlink(dir / f));
                 EXPECT_TRUE(fs::is_regular_file(dir / "dotfiles" / f));
             }},
        // Readable again when the next start comes: it reads the file as it was.
        {.name = "NoReadPermission",
         .reads = Reads::Nothing,
         .writable = false,
         .bytes = [](const std::string& f) { return ValidFile(f); },
         .shape = [](const fs::path& dir, const std::string& f) { fs::permissions(dir / f, fs::perms::none); },
         .permissionBitsBind = true,
         .readsUnwrittenBack = Reads::Valid},
        // chmod a-w in a directory the user may write: the file, not the
        // directory, says it must not be changed, and it is kept as it is.
        {.name = "ReadOnlyFile",
         .reads = Reads::Valid,
         .writable = false,
         .bytes = [](const std::string& f) { return ValidFile(f); },
         .shape =
             [](const fs::path& dir, const std::string& f) {
                 fs::permissions(dir / f, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                 fs::perm_options::remove);
             },
         .readsUnwrittenBack = Reads::Valid},
    };
    std::vector<Case> cases;
    for (const std::string& file : {kPocket, kButtons, kRegistry})
        for (Case kind : kinds) {
            kind.file = file;
            cases.push_back(kind);
        }
    cases.push_back(
        {.name = "ReadOnlyDirectory",
         .reads = Reads::Valid,
         .writable = false,
         .shape = [](const fs::path& dir,
                     const std::string&) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
         .permissionBitsBind = true});
    cases.push_back({.name = "FullFileSystem",
                     .reads = Reads::Valid,
                     .writable = false,
                     .shape = [](const fs::path& dir, const std::string&) { FillUp(dir); },
                     .smallFileSystem = true});
    return cases;
}

class HostileFiles : public GuiTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        createFormInSetUp = false;
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        DestroyForm();
        fs::permissions(Dir(), fs::perms::owner_all, fs::perm_options::add);
        if (mounted_)
            umount2(Dir().c_str(), MNT_DETACH);
        GuiTest::TearDown();
    }

    fs::path Dir() const { return profile->path().toStdString(); }
    fs::path Path(const std::string& name) const { return Dir() / name; }
    void Put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Bytes(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Puts the hostile file (or profile) in place; its regular file's bytes go
    // to hostile. Gives the reason when this machine cannot make the case.
    std::string Arrange(const Case& c)
    {
        const std::string& f = c.file;
        if (c.smallFileSystem) {
            if (std::string why = MountSmallFileSystem(Dir()); !why.empty())
                return why;
            mounted_ = true;
        }
        for (const std::string& file : {kPocket, kButtons, kRegistry})
            if (file != f)
                Put(file, ValidFile(file));
        if (c.bytes)
            hostile_ = c.bytes(f);
        if (!hostile_.empty())
            Put(f, hostile_);
        if (c.shape)
            c.shape(Dir(), f);
        return {};
    }

    // The user files a result, fills custom button 1 and switches to the full window.
    void Work()
    {
        Press({"2", "+", "3", "="});
        EXPECT_EQ(display(), "5");
        AnswerNextModal([](QWidget* window) {
            auto* dialog = qobject_cast<TFormForFillCustomButton*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->EditCaption->setText("Dbl");
            dialog->EditFormula->setText("X*2");
            dialog->EditHint->setText("Double");
            dialog->ButtonOk->click();
        });
        QTest::mouseClick(Key(101), Qt::LeftButton);
        form->findChild<QAction*>("Show2")->trigger();
        EXPECT_EQ(Key(101)->text(), "Dbl");
        EXPECT_TRUE(form->findChild<QAction*>("Show2")->isChecked());
    }

    bool SimpleDesk() const { return form->findChild<QAction*>("Show1")->isChecked(); }
    bool OnTop() const { return form->windowFlags() & Qt::WindowStaysOnTopHint; }

    // What the start must have read from a file.
    void ExpectRead(const std::string& file, Reads reads)
    {
        if (file == kPocket) {
            const QStringList rows = pocket();
            if (reads == Reads::Nothing)
                EXPECT_EQ(rows, QStringList{});
            else
                EXPECT_EQ(rows, QStringList{(reads == Reads::HugeValue ? QString::fromStdString(HugeText())
                                                                       : QStringLiteral("7")) +
                                            "|3+4"});
        } else if (file == kButtons) {
            // A caption too long to show is shown cut; the store keeps it whole (see the saved file).
            EXPECT_EQ(Key(100)->text().toStdString(), reads == Reads::Nothing ? "Empty"
                                                      : reads == Reads::HugeValue
                                                          ? HugeText().substr(0, kMaxShownCharacters)
                                                          : "Half");
            EXPECT_EQ(Key(100)->toolTip(), reads == Reads::Nothing ? "Hint0" : "Halve");
        } else {
            // The value of 5 MB is ShowIcon, read after ShowFullWindow and before AlwaysOnTop.
            EXPECT_EQ(SimpleDesk(), reads != Reads::Nothing);
            EXPECT_EQ(OnTop(), reads == Reads::Valid);
        }
    }

    // What the next start must read from a file the save wrote, which held
    // what reads says before.
    void ExpectSaved(const std::string& file, Reads reads)
    {
        if (file == kPocket) {
            const QStringList rows = pocket();
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rows.front(), "5|2+3");
            EXPECT_EQ(rows.mid(1), [&] {
                QStringList saved;
                if (reads != Reads::Nothing)
                    saved << (reads == Reads::HugeValue ? QString::fromStdString(HugeText()) : QStringLiteral("7")) +
                                 "|3+4";
                return saved;
            }());
        } else if (file == kButtons) {
            EXPECT_EQ(Key(101)->text(), "Dbl");
            EXPECT_EQ(Key(101)->toolTip(), "Double");
            ExpectRead(file, reads); // button 0 as it was read
        } else {
            EXPECT_FALSE(SimpleDesk());
            EXPECT_EQ(OnTop(), reads == Reads::Valid);
        }
    }

    // Starts the program, measuring how long the main window takes to be there.
    void Start(const char* what)
    {
        // The processor time too: on a busy machine the clock says little.
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpu = std::clock();
        CreateForm();
        QCoreApplication::processEvents();
        const qint64 ms = timer.elapsed();
        const long cpuMs = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
        RecordProperty(what, static_cast<int>(ms));
        std::cout << "[ start-up ] " << ::testing::UnitTest::GetInstance()->current_test_info()->name() << " " << what
                  << ": " << ms << " ms, " << cpuMs << " ms of processor time\n";
    }

    std::string hostile_;
    bool mounted_ = false;
};

TEST_P(HostileFiles, TheProgramStartsWorksAndKeepsWhatItMay)
{
    const Case& c = GetParam();
    if (const std::string why = Arrange(c); !why.empty())
        GTEST_SKIP() << why;
    const std::vector<std::string> all = {kPocket, kButtons, kRegistry};
    const std::vector<std::string> others = [&] {
        std::vector<std::string> v;
        for (const std::string& f : all)
            if (f != c.file)
                v.push_back(f);
        return v;
    }();
    const bool profileWide = c.file.empty();
    std::map<std::string, std::string> before;
    for (const std::string& f : all)
        before[f] = f != c.file ? Bytes(f) : hostile_;

    {
        std::optional<PermissionBitsBind> bits;
        if (c.permissionBitsBind) {
            bits.emplace();
            if (!bits->Ok())
                GTEST_SKIP() << "cannot give up the right to pass permission bits by";
        }
        Start("first start");
        QStringList expectedAtStart;
        if (c.file == kRegistry && c.reads == Reads::HugeValue)
            expectedAtStart << "Invalid data type for 'ShowIcon'";
        EXPECT_EQ(TakeMessages(), expectedAtStart);
        for (const std::string& f : others)
            ExpectRead(f, profileWide ? c.reads : Reads::Valid);
        if (!profileWide)
            ExpectRead(c.file, c.reads);

        Work();
        TakeMessages(); // the question whether to fill the button
        DestroyForm();
    }

    // The files the save could not write are reported, in the order of saving, and stay as they were.
    QStringList failures;
    for (const std::string& f : {kRegistry, kPocket, kButtons})
        if (profileWide || (f == c.file && !c.writable))
            failures << WriteFailure(f);
    EXPECT_EQ(TakeMessages(), failures);
    if (!c.writable) {
        fs::permissions(Dir(), fs::perms::owner_all, fs::perm_options::add);
        for (const std::string& f : profileWide ? all : std::vector<std::string>{c.file})
            if (std::error_code ec; fs::is_regular_file(fs::symlink_status(Path(f), ec))) {
                fs::permissions(Path(f), fs::perms::owner_read, fs::perm_options::add);
                EXPECT_TRUE(Bytes(f) == before[f]) << f << " was changed";
            }
        if (profileWide)
            return;
    }

    // Apart from the program's own keys every line of a written file stays.
    for (const std::string& f : all) {
        if (f == c.file && !c.writable)
            continue;
        const std::string after = Bytes(f);
        EXPECT_TRUE(OtherLines(f, after) == OtherLines(f, before[f])) << f << ": lines not its own changed";
    }
    if (c.expectShapeKept)
        c.expectShapeKept(Dir(), c.file);

    // The next start reads the new state back, with every valid entry kept;
    // a file the save could not write reads as before.
    Start("next start");
    EXPECT_EQ(TakeMessages(), QStringList{});
    for (const std::string& f : all) {
        const Reads reads = f == c.file ? c.reads : Reads::Valid;
        if (f != c.file || c.writable)
            ExpectSaved(f, reads);
        else
            ExpectRead(f, c.readsUnwrittenBack);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, HostileFiles, ::testing::ValuesIn(Cases()), CaseName);

// What a control is given to show of a text: all of a short one, the start of
// a long one, never half of a character outside the basic plane.
TEST(ShownText, KeepsShortTextsAndCutsLongOnesWhole)
{
    const QString x(kMaxShownCharacters - 1, u'x');
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"", ""}, {x + u'y', x + u'y'}, {x + u'y' + u'z', x + u'y'}, {x + face + u'z', x}, {u'w' + x + face, u'w' + x},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownText(c.text), c.shown) << c.text.size();
}

} // namespace
