// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CalcDisplay.h"

class QLabel;
class QTreeWidget;

// The calculator's display in the main window: the entry, stack, operator,
// memory and status labels, and the pocket list.
class TWindowDisplay : public TCalcDisplay {
public:
    struct Controls {
        QLabel* Display = nullptr;
        QLabel* Stack = nullptr;
        QLabel* CurOperatorST = nullptr;
        QLabel* Memory = nullptr;
        QLabel* StatusPanel0 = nullptr;
        QTreeWidget* ListViewPocket = nullptr;
    };

    explicit TWindowDisplay(const Controls& controls) : controls_(controls) {}

    void ShowEntry(const std::string& text) override;
    void ShowStack(const std::string& text) override;
    void ShowOperator(const std::string& text) override;
    void ShowMemory(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    void AddPocketRow(const std::string& value, const std::string& comment) override;
    void ReportDivideByZero() override;

private:
    Controls controls_;
};
