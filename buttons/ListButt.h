// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/IniFile.h"

#include <array>
#include <optional>
#include <string>

// The caption of a button that is not programmed yet, as Buttons.ini holds it.
inline constexpr char kEmptyCaption[] = "Empty";

// One programmable button. A button whose caption is kEmptyCaption has no
// formula yet, whatever its Formula holds: clicking it offers to fill it.
struct CoverButton {
    std::string Caption;
    std::string Formula; // evaluated with X standing for the displayed value
    std::string Hint;    // the button's tooltip

    bool Programmed() const { return Caption != kEmptyCaption; }
    bool operator==(const CoverButton&) const = default;
};

// The eleven custom buttons, kept in memory while the program runs and in
// Buttons.ini between runs: section "Custom button<i>" holds the keys
// "Caption", "Formula" and "Hint" of button i.
class TListOfButtons {
public:
    static constexpr int Count = 11;

    std::array<CoverButton, Count> Buttons;
    TIniFile IniFile;

    // Opens Buttons.ini and loads the buttons from it.
    TListOfButtons();
    TListOfButtons(const TListOfButtons&) = delete;
    TListOfButtons& operator=(const TListOfButtons&) = delete;

    // Saves the buttons unless SaveButtons already wrote (or tried to write)
    // exactly these definitions. A destructor must not throw, so a failure here
    // goes unreported: the owner calls SaveButtons itself, where its error
    // guard can show "Unable to write to Buttons.ini", and then frees the list.
    virtual ~TListOfButtons();

    void SetButton(int index, const std::string& caption, const std::string& formula, const std::string& hint);

    // Reads all eleven buttons; whatever the file lacks takes its default:
    // caption kEmptyCaption, an empty formula, hint "Hint<i>".
    void LoadButtons();

    // Writes Caption, Formula and Hint of buttons 0 to 10 in this order, empty
    // values too; other keys and sections of the file stay. The file is
    // replaced once, with all of them or (on "Unable to write to Buttons.ini")
    // with none.
    void SaveButtons();

private:
    // What the last SaveButtons set out to write.
    std::optional<std::array<CoverButton, Count>> lastSaved_;
};
