// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// Keeps an edit field's text on one line: a line break typed or pasted into it
// becomes a space. The fields this is used for are stored one per line, so a
// line break in them would break the file they are saved in.
void KeepOnOneLine(QLineEdit* edit);

class QString;
// The text with each CR and LF replaced by a space.
QString OnOneLine(QString text);
