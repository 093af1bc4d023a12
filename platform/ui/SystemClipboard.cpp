// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SystemClipboard.h"

#include "platform/CalcError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboard {
namespace {

constexpr msg::Source kCannotOpen = ZERKEL_MARK("CalcError", "Cannot open clipboard");

// Both public functions get the clipboard here, so a missing one raises the same error as a
// refused write.
QClipboard& SystemClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw CalcError(kCannotOpen);
    return *clipboard;
}

} // namespace

void PlaceText(const std::string& text)
{
    // The read-back is compared with this converted string, so malformed UTF-8 already replaced in
    // the conversion causes no mismatch.
    const QString placed = QString::fromStdString(text);
    QClipboard& clipboard = SystemClipboard();
    clipboard.setText(placed, QClipboard::Clipboard);
    // The system may refuse us the clipboard; then it does not hold our text.
    if (clipboard.text(QClipboard::Clipboard) != placed)
        throw CalcError(kCannotOpen);
}

std::string Text()
{
    const QMimeData* data = SystemClipboard().mimeData(QClipboard::Clipboard);
    // Null data and data without text, such as a picture, both give an empty string, not an error.
    return data && data->hasText() ? data->text().toStdString() : std::string();
}

} // namespace clipboard
