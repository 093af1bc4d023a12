// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Dialogs.h"
#include "window/MainUnit.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Fixture of the widget tests: a fresh main window on the offscreen platform,
// its own profile directory, "," as the regional separator, message boxes
// answered by the test and a watchdog that fails the test (and closes the
// dialog) when a modal window opens that the test did not expect.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window (SetUp does so unless a test wants files first).
    void CreateForm();
    void DestroyForm();

    TBitBtn* Key(int n) const;
    // The calculation behind the window.
    const TCalculator& calc() const { return form->Calculator(); }
    // Clicks the keypad buttons of the given command names with the mouse.
    void Press(std::initializer_list<const char*> names);
    void PressCommand(const QString& name);
    void SelectRadix(int item);
    void SelectAngle(int item);

    QString display() const;
    QString memory() const;
    QString stack() const;
    QString curOperator() const;
    QString status() const;
    // Pocket rows as "value|comment".
    QStringList pocket() const;

    // Texts of the messages shown since the last call (all kinds).
    QStringList TakeMessages();

    // Runs the next modal window the program opens through this action.
    void AnswerNextModal(std::function<void(QWidget*)> action);
    // Forgets the answers no modal window has used yet (for an action that
    // may or may not open one); returns how many there were.
    int DropUnusedAnswers();

    QString ProfilePath(const QString& fileName) const;
    // Writes a hand-made file into the profile directory; reads one back
    // ("<missing>" when there is none).
    void PutProfileFile(const QString& fileName, const QByteArray& bytes);
    QByteArray ProfileFileBytes(const QString& fileName) const;

    std::unique_ptr<QTemporaryDir> profile;
    std::unique_ptr<TFormMain> form;
    std::vector<dialogs::Message> messages;
    bool confirmAnswer = true;
    bool createFormInSetUp = true;

private:
    void CheckModal();
    std::deque<std::function<void(QWidget*)>> modalActions;
    QTimer watchdog;
};

// Types text as key presses at the control that has the focus (or the window).
void TypeKeys(QWidget* window, const QString& text);
// Presses one key (with modifiers) at the control that has the focus.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
