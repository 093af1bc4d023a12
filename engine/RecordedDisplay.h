// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CalcDisplay.h"

#include <string>
#include <vector>

// A display without a screen: it keeps what the calculator last showed in
// each place, and the pocket rows it filed. For the calculator on its own,
// as benchmarks, fuzzing and checks of the arithmetic use it.
class TRecordedDisplay : public TCalcDisplay {
public:
    void ShowEntry(const std::string& text) override { Entry = text; }
    void ShowStack(const std::string& text) override { Stack = text; }
    void ShowOperator(const std::string& text) override { Operator = text; }
    void ShowMemory(const std::string& text) override { Memory = text; }
    void ShowStatus(const std::string& text) override { Status = text; }
    void AddPocketRow(const std::string& value, const std::string& comment) override
    {
        PocketRows.push_back({value, comment});
    }
    void ReportDivideByZero() override { ++DivideByZeroReports; }

    struct Row {
        std::string Value, Comment;
    };
    std::string Entry, Stack, Operator, Memory, Status;
    std::vector<Row> PocketRows;
    int DivideByZeroReports = 0;
};
