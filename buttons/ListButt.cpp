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
    for (int i = 0; i < Count; ++i) {
        const std::string section = SectionOf(i);
        CoverButton& button = Buttons[static_cast<std::size_t>(i)];
        button.Caption = IniFile.ReadString(section, "Caption", "Empty");
        button.Formula = IniFile.ReadString(section, "Formula", "");
        button.Hint = IniFile.ReadString(section, "Hint", "Hint" + std::to_string(i));
    }
}

void TListOfButtons::SaveButtons()
{
    lastSaved_ = Buttons;
    for (int i = 0; i < Count; ++i) {
        const std::string section = SectionOf(i);
        const CoverButton& button = Buttons[static_cast<std::size_t>(i)];
        IniFile.WriteString(section, "Caption", button.Caption);
        IniFile.WriteString(section, "Formula", button.Formula);
        IniFile.WriteString(section, "Hint", button.Hint);
    }
}
