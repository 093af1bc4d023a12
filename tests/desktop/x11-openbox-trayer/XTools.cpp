// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11-openbox-trayer/XTools.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Answers questions about a window by running xwininfo or xprop and matching the text they print.
// Each query goes through RunTool, with the window id written by Hex; Tree gives one step up the
// window tree, and Ancestors repeats it for OuterTopLeft and IsFramed. Nothing is cached, so a
// function that makes several queries may combine answers from different moments.
struct TreeInfo {
    WId parent = 0;
    WId root = 0;
};

TreeInfo Tree(WId id)
{
    const QString out = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), Hex(id)});
    TreeInfo info;
    const auto parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(out);
    const auto root = QRegularExpression(QStringLiteral("Root window id: (0x[0-9a-f]+)")).match(out);
    if (parent.hasMatch())
        info.parent = parent.captured(1).toULongLong(nullptr, 16);
    if (root.hasMatch())
        info.root = root.captured(1).toULongLong(nullptr, 16);
    return info;
}

} // namespace

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks without running the Qt event loop, for at most the default 30 seconds. The exit code
    // is not examined, so a tool that cannot start simply yields empty text.
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Hex(WId id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

QStringList NetWmState(WId id)
{
    const QString out =
        RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(id), QStringLiteral("_NET_WM_STATE")});
    // An unset property is printed without "=", which gives an empty list.
    const int eq = out.indexOf(u'=');
    if (eq < 0)
        return {};
    QStringList atoms = out.mid(eq + 1).split(u',', Qt::SkipEmptyParts);
    for (QString& atom : atoms)
        atom = atom.trimmed();
    // An empty property leaves only whitespace after "=", which SkipEmptyParts keeps and trimming
    // turns into an empty string.
    atoms.removeAll(QString());
    return atoms;
}

bool HasState(WId id, const char* atom)
{
    return NetWmState(id).contains(QString::fromLatin1(atom));
}

QString WmState(WId id)
{
    const QString out = RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(id), QStringLiteral("WM_STATE")});
    const auto match = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(out);
    return match.hasMatch() ? match.captured(1) : QString();
}

QList<WId> Ancestors(WId id)
{
    QList<WId> chain;
    // A failed lookup leaves parent at 0 and ends the walk like reaching the root does, so the
    // chain may be cut short.
    for (TreeInfo info = Tree(id); info.parent && info.parent != info.root; info = Tree(info.parent))
        chain << info.parent;
    return chain;
}

QPoint AbsoluteTopLeft(WId id)
{
    const QString out = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(id)});
    const auto x = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(out);
    const auto y = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(out);
    // Without a match the captures are empty and convert to 0, giving (0, 0).
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

bool IsViewable(WId id)
{
    return RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(id)}).contains(QStringLiteral("IsViewable"));
}

QPoint OuterTopLeft(WId id)
{
    const QList<WId> chain = Ancestors(id);
    // The chain runs nearest first, so its last entry is the outermost window.
    return AbsoluteTopLeft(chain.isEmpty() ? id : chain.last());
}

bool IsFramed(WId id)
{
    return !Ancestors(id).isEmpty() && IsViewable(id);
}
