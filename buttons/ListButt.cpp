// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons/ListButt.h"

namespace {

std::string SectionOf(int index)
{
    return "Custom button" + std::to_string(index);
}

} // namespace

TListOfButtons::TListOfButtons() : IniFile("Buttons.ini")
{
    LoadButtons();
}

TListOfButtons::~TListOfButtons()
{
    if (lastSaved_ == Buttons)
        return;
    try {
        SaveButtons();
    } catch (...) {
        // Nowhere to report it from a destructor; see the header.
    }
}

void TListOfButtons::SetButton(int index, const std::string& caption, const std::string& formula,
                               const std::string& hint)
{
    Buttons.at(static_cast<std::size_t>(index)) = {caption, formula, hint};
}

void TListOfButtons::LoadButtons()
{
    // One pass over the file for all eleven sections, however big it is.
    std::vector<std::string> sections;
    for (int i = 0; i < Count; ++i)
        sections.push_back(SectionOf(i));
    const std::vector<IniSectionEntries> entries = IniFile.ReadSections(sections);
    for (int i = 0; i < Count; ++i) {
        const IniSectionEntries& section = entries[static_cast<std::size_t>(i)];
        CoverButton& button = Buttons[static_cast<std::size_t>(i)];
        button.Caption = IniValue(section, "Caption", kEmptyCaption);
        button.Formula = IniValue(section, "Formula", "");
        button.Hint = IniValue(section, "Hint", "Hint" + std::to_string(i));
    }
}

void TListOfButtons::SaveButtons()
{
    lastSaved_ = Buttons;
    // All 33 keys in one replace of the file, so a crash midway cannot leave
    // a button half written.
    std::vector<IniWrite> writes;
    for (int i = 0; i < Count; ++i) {
        const std::string section = SectionOf(i);
        const CoverButton& button = Buttons[static_cast<std::size_t>(i)];
        writes.push_back({section, "Caption", button.Caption});
        writes.push_back({section, "Formula", button.Formula});
        writes.push_back({section, "Hint", button.Hint});
    }
    IniFile.WriteStrings(writes);
}
