// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file saved by another editor (UTF-16 from an editor on Windows,
// CR line breaks from an old one) is what the window starts with, and the
// save at the end writes it back whole as UTF-8 with one line break, with the
// editor's own keys kept and none of the program's values twice.
#include "common/GuiTest.h"
#include "settings/StoredRegistry.h"

#include <QAction>
#include <QStringEncoder>

namespace {

const QString kStored = QStringLiteral("REGEDIT4\r\n\r\n"
                                       "; Gr\u00FC\u00DFe\r\n"
                                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
                                       "\"Name\"=\"Wert \u00E4 \u20AC\"\r\n\r\n") +
                        QString::fromStdString(kStoredOwnKeys);

QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

class ForeignSettings : public GuiTest {
protected:
    void SetUp() override
    {
        createFormInSetUp = false;
        GuiTest::SetUp();
    }
    bool SimpleDesk() const { return form->findChild<QAction*>("Show1")->isChecked(); }
    bool OnTop() const { return form->windowFlags() & Qt::WindowStaysOnTopHint; }
};

TEST_F(ForeignSettings, AreAppliedAndWrittenBackInOneForm)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-16 little-endian", Encoded(kStored, QStringConverter::Utf16LE)},
        {"UTF-16 big-endian", Encoded(kStored, QStringConverter::Utf16BE)},
        {"CR line breaks", kStored.toUtf8().replace("\r\n", "\r")},
    };
    // The window switched to the full window is saved so; everything else as it was.
    const QByteArray saved =
        kStored.toUtf8().replace("\"ShowFullWindow\"=dword:00000000", "\"ShowFullWindow\"=dword:00000001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutProfileFile("Registry.reg", c.bytes);
        CreateForm();
        EXPECT_EQ(TakeMessages(), QStringList{});
        EXPECT_TRUE(SimpleDesk());
        EXPECT_TRUE(OnTop());
        form->findChild<QAction*>("Show2")->trigger();
        DestroyForm();
        EXPECT_EQ(TakeMessages(), QStringList{});
        EXPECT_EQ(ProfileFileBytes("Registry.reg"), saved);

        // The next start finds the values where they are and adds nothing.
        CreateForm();
        EXPECT_FALSE(SimpleDesk());
        EXPECT_TRUE(OnTop());
        DestroyForm();
        EXPECT_EQ(ProfileFileBytes("Registry.reg"), saved);
    }
}

} // namespace
