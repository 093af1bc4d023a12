// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The text of the program's licence, as installed with it, in a window of its
// own: readable beside the About box that offers it and after that box has
// closed. One window serves every request while it exists.
namespace license {

// The licence text the program brings with it, looked for where its help is;
// empty when it is not there.
QString FindLicenseFile();

// Shows the licence text and brings its window to the front. When the text
// cannot be read the user is told so and where the licence is published.
void ShowLicense();

// Closes the licence window, if one is open. The program does so as it ends.
void CloseLicense();

class LicenseWindow : public QDialog {
    Q_OBJECT
public:
    explicit LicenseWindow(QWidget* parent = nullptr);

    // Shows the text of the file; false, with the window left as it was, when
    // it cannot be read.
    bool ShowFile(const QString& file);

    QPlainTextEdit* text() const { return Text; }

private:
    QPlainTextEdit* Text = nullptr;
};

} // namespace license
