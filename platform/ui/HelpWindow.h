// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;

namespace help {

// The help's HTML with every number of a <span class="dec"> written with
// this decimal separator instead of the comma it is written with.
QString WithRegionalSeparator(const QString& html, const QString& separator);

// Whether the help file can be read and holds a topic at this anchor, as the
// help window's browser understands the file. The file is read again only
// when it has changed since it was last asked about.
bool HasTopic(const QString& file, const QString& anchor);

// The program's help window: the help file in a browser with Contents, Back
// and Forward. One window serves every request while it exists.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the topic at the anchor and brings the window to the front; false,
    // with the window left as it was, when the file has no such topic.
    bool ShowTopic(const QString& file, const QString& anchor);

    QTextBrowser* browser() const { return Browser; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContents();
    // Works the help's colours out for the palette the browser shows it in.
    void ApplyColours();

    QTextBrowser* Browser = nullptr;
    QString File;
};

} // namespace help
