// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/LicenseWindow.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

namespace license {
namespace {

const QString kLicenseFileName = QStringLiteral("LICENSE");
// The licence's lines are at most this many characters long: the window
// shows them whole.
constexpr int kColumns = 80;
constexpr int kRows = 40;
// The share of the screen the window may take at most.
constexpr double kMaxScreenShare = 0.9;

QPointer<LicenseWindow>& Window()
{
    static QPointer<LicenseWindow> window;
    return window;
}

} // namespace

QString FindLicenseFile()
{
    return help::FindProgramFile(kLicenseFileName);
}

LicenseWindow::LicenseWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LicenseWindow"));
    setWindowTitle(tr("License"));
    // Reading the licence never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("LicenseText"));
    Text->setAccessibleName(tr("License text"));
    Text->setReadOnly(true);
    // The text is laid out in columns, as plain text licences are.
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);

    // Wide enough for the licence's lines beside a scroll bar, and tall
    // enough for a page of them.
    const QFontMetrics metrics(Text->font());
    const int frame = 2 * Text->frameWidth() + 2 * qCeil(Text->document()->documentMargin());
    const QMargins margins = layout->contentsMargins();
    QSize size(metrics.horizontalAdvance(QString(kColumns, u'M')) + frame +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() + margins.right(),
               metrics.lineSpacing() * kRows + frame + layout->spacing() + buttons->sizeHint().height() +
                   margins.top() + margins.bottom());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * kMaxScreenShare);
    resize(size);
}

bool LicenseWindow::ShowFile(const QString& file)
{
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    Text->setPlainText(QString::fromUtf8(f.readAll()));
    show();
    raise();
    activateWindow();
    return true;
}

void ShowLicense()
{
    QPointer<LicenseWindow>& window = Window();
    if (!window) {
        window = new LicenseWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { CloseLicense(); });
    }
    if (!window->ShowFile(FindLicenseFile())) {
        delete window.data();
        dialogs::ShowError(
            LicenseWindow::tr("The license text is not installed with the program. The GNU General Public License is "
                              "published at https://www.gnu.org/licenses/"));
    }
}

void CloseLicense()
{
    delete Window().data();
}

} // namespace license
