// Cut, Copy and Paste of number texts through the system clipboard.
#include "window/MainUnit.h"

#include "platform/CalcError.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QTreeWidget>

namespace {

const char* const kCannotOpen = "Cannot open clipboard";
constexpr int kLongestPaste = 255;

QClipboard& Clipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw CalcError(kCannotOpen);
    return *clipboard;
}

} // namespace

// The selected pocket value while the pocket has the focus, else the entry.
// With the pocket focused and no row selected there is no source.
QString TFormMain::ClipboardSourceText(bool& fromPocket) const
{
    fromPocket = ListViewPocket->hasFocus();
    if (!fromPocket)
        return EntryText;
    const QList<QTreeWidgetItem*> selected = ListViewPocket->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void TFormMain::PlaceOnClipboard(const QString& text)
{
    QClipboard& clipboard = Clipboard();
    clipboard.setText(text, QClipboard::Clipboard);
    // The system may refuse us the clipboard; then it does not hold our text.
    if (clipboard.text(QClipboard::Clipboard) != text)
        throw CalcError(kCannotOpen);
}

void TFormMain::Copy1Click()
{
    bool fromPocket = false;
    const QString source = ClipboardSourceText(fromPocket);
    if (fromPocket && ListViewPocket->selectedItems().isEmpty())
        return;
    PlaceOnClipboard(source);
}

void TFormMain::Cut1Click()
{
    bool fromPocket = false;
    const QString source = ClipboardSourceText(fromPocket);
    if (fromPocket) {
        // A pocket row is only copied; it stays in the list.
        if (!ListViewPocket->selectedItems().isEmpty())
            PlaceOnClipboard(source);
        return;
    }
    SetEntryText(QStringLiteral("0"));
    EntryInProgress = true;
    PlaceOnClipboard(source);
}

void TFormMain::Paste1Click()
{
    const QMimeData* data = Clipboard().mimeData(QClipboard::Clipboard);
    const QString text = data && data->hasText() ? data->text().trimmed() : QString();
    if (text.size() > kLongestPaste)
        throw CalcError(msg::NotAFloat(text.left(kLongestPaste).toStdString()));
    const double value = ParseDecimal(text);
    SetEntryText(ValueToDisplayText(value));
}
