// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the calculator shows, and where: the window implements it. The
// calculator calls it at the moments the user is meant to see each change, so
// a command that fails half-way leaves on screen what it had shown so far.
class TCalcDisplay {
public:
    virtual ~TCalcDisplay() = default;

    virtual void ShowEntry(const std::string& text) = 0;
    virtual void ShowStack(const std::string& text) = 0;
    virtual void ShowOperator(const std::string& text) = 0; // empty: no operator
    virtual void ShowMemory(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    // "=" files a result with its history at the top of the pocket.
    virtual void AddPocketRow(const std::string& value, const std::string& comment) = 0;
    // A division by zero on the keypad is reported, and the calculation goes on.
    virtual void ReportDivideByZero() = 0;
};
