// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowDisplay.h"

#include "platform/ui/Dialogs.h"
#include "window/PocketRow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTreeWidget>

namespace {

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The label is used without a null check, so CreateControls must have run before the display is
// built, as in the window's constructor.
void TWindowDisplay::ShowEntry(const std::string& text)
{
    controls_.Display->setText(Text(text));
}

void TWindowDisplay::ShowStack(const std::string& text)
{
    controls_.Stack->setText(Text(text));
}

void TWindowDisplay::ShowOperator(const std::string& text)
{
    controls_.CurOperatorST->setText(Text(text));
}

void TWindowDisplay::ShowMemory(const std::string& text)
{
    controls_.Memory->setText(Text(text));
}

void TWindowDisplay::ShowStatus(const std::string& text)
{
    controls_.StatusPanel0->setText(Text(text));
}

void TWindowDisplay::AddPocketRow(const std::string& value, const std::string& comment)
{
    // Index 0 puts the newest row on top: adding C to A, B gives C, A, B, and SavePocket writes
    // them in that order.
    controls_.ListViewPocket->insertTopLevelItem(0, MakePocketRow(Text(value), Text(comment)));
}

void TWindowDisplay::ReportDivideByZero()
{
    // The translation context is spelled out because this class has no Q_OBJECT to give tr() one.
    dialogs::ShowError(QCoreApplication::translate("TWindowDisplay", "Divide by zero"));
}
