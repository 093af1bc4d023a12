// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QTreeWidgetItem;

// A row of the pocket list: the value, which the user may edit in place, and its comment.
QTreeWidgetItem* MakePocketRow(const QString& value, const QString& comment);
