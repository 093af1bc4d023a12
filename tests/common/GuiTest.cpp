// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTest.h"

#include "platform/files/Profile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

// Gives each test a temporary profile, a German locale, a responder that records messages in place
// of boxes, and a main window worked by simulated mouse and keyboard. A modal window blocks the
// code that opened it, so a 20 ms watchdog timer, still running inside the modal loop, passes the
// window to the oldest action queued by AnswerNextModal. Actions must therefore be queued before
// the click that opens the window. Names given to Press become clicks on numbered buttons, and
// results are read back from widgets found by object name.
void GuiTest::SetUp()
{
    profile = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(profile->isValid());
    SetProfileDirectory(profile->path().toStdString());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    dialogs::SetResponder([this](const dialogs::Message& message) {
        messages.push_back(message);
        return message.kind == dialogs::Kind::Confirm ? confirmAnswer : true;
    });
    QObject::connect(&watchdog, &QTimer::timeout, [this] { CheckModal(); });
    watchdog.start(20);
    if (createFormInSetUp)
        CreateForm();
}

void GuiTest::TearDown()
{
    watchdog.stop();
    // The form goes while the responder is still installed, so a message raised during shutdown is
    // recorded and opens no box.
    DestroyForm();
    dialogs::SetResponder({});
    EXPECT_TRUE(modalActions.empty()) << "an expected dialog never opened";
}

void GuiTest::CreateForm()
{
    // The new form is built before the assignment deletes an old one, so call DestroyForm first if
    // the new one must read what the old one saves.
    form = std::make_unique<TFormMain>();
    form->show();
    QApplication::setActiveWindow(form.get());
}

void GuiTest::DestroyForm()
{
    // Does nothing when a test has already destroyed the form, so TearDown can always call it.
    form.reset();
}

void GuiTest::CheckModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (!modalActions.empty()) {
        // Taken off the queue before it runs, so the function stays valid even if the action
        // changes the queue, and a later tick finds the next answer.
        auto action = std::move(modalActions.front());
        modalActions.pop_front();
        action(modal);
        return;
    }
    // Without this the test would hang in the modal loop; it fails and the window is dismissed.
    ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void GuiTest::AnswerNextModal(std::function<void(QWidget*)> action)
{
    modalActions.push_back(std::move(action));
}

int GuiTest::DropUnusedAnswers()
{
    // Emptying the queue also keeps TearDown from reporting these answers as dialogs that never
    // opened.
    const int unused = static_cast<int>(modalActions.size());
    modalActions.clear();
    return unused;
}

TBitBtn* GuiTest::Key(int n) const
{
    return form->findChild<TBitBtn*>(QStringLiteral("BitBtn%1").arg(n));
}

void GuiTest::PressCommand(const QString& name)
{
    // The position of a command in the table is also the number in its button's name; an unknown
    // name gives a negative index.
    const int n = commands::IndexOf(name.toStdString());
    ASSERT_GE(n, 0) << name.toStdString();
    TBitBtn* button = Key(n);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void GuiTest::Press(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // "10" becomes clicks on 1 and 0, and a comma counts as part of a number. "+/-" is longer
        // than one character too but stays a single command.
        const QString text = QString::fromUtf8(name);
        // Multi-digit numbers are typed digit by digit.
        bool isNumber = text.size() > 1;
        for (QChar c : text)
            isNumber = isNumber && (c.isDigit() || c == u',');
        if (isNumber) {
            for (QChar c : text)
                PressCommand(QString(c));
        } else {
            PressCommand(text);
        }
    }
}

void GuiTest::SelectRadix(int item)
{
    auto* radio = form->findChild<QRadioButton*>(QStringLiteral("RadioGroupIschisl%1").arg(item));
    ASSERT_NE(radio, nullptr);
    // Clicks the round indicator at the left edge, because a radio button ignores clicks beyond
    // its indicator and text, where the middle of a wide one may lie.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

void GuiTest::SelectAngle(int item)
{
    auto* radio = form->findChild<QRadioButton*>(QStringLiteral("RadioGroupGrad%1").arg(item));
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

QString GuiTest::display() const
{
    return form->findChild<QLabel*>(QStringLiteral("Display"))->text();
}
QString GuiTest::memory() const
{
    return form->findChild<QLabel*>(QStringLiteral("Memory"))->text();
}
QString GuiTest::stack() const
{
    return form->findChild<QLabel*>(QStringLiteral("Stack"))->text();
}
QString GuiTest::curOperator() const
{
    return form->findChild<QLabel*>(QStringLiteral("CurOperatorST"))->text();
}
QString GuiTest::status() const
{
    return form->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text();
}

QStringList GuiTest::pocket() const
{
    QStringList rows;
    auto* list = form->findChild<QTreeWidget*>(QStringLiteral("ListViewPocket"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows;
}

QStringList GuiTest::TakeMessages()
{
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    // Each call returns just the messages since the last one.
    messages.clear();
    return texts;
}

QString GuiTest::ProfilePath(const QString& fileName) const
{
    return profile->filePath(fileName);
}

static QWidget* KeyTarget(QWidget* window)
{
    // A person types into the active window; after a dialog closes the main
    // window takes the focus back through the event loop.
    if (QApplication::activeWindow() != window->window()) {
        QApplication::setActiveWindow(window->window());
        QCoreApplication::processEvents();
    }
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

void TypeKeys(QWidget* window, const QString& text)
{
    // The target is looked up for every character, since a key may move the focus. Characters
    // outside Latin-1 can't be typed this way.
    for (QChar c : text)
        QTest::keyClick(KeyTarget(window), c.toLatin1());
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyTarget(window), key, modifiers);
}

void GuiTest::PutProfileFile(const QString& fileName, const QByteArray& bytes)
{
    QFile f(ProfilePath(fileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is flushed and closed when f goes out of scope, so a form created next reads it
    // complete.
    f.write(bytes);
}

QByteArray GuiTest::ProfileFileBytes(const QString& fileName) const
{
    QFile f(ProfilePath(fileName));
    // The marker tells a file that can't be opened from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
