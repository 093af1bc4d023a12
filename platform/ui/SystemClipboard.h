// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The system clipboard as the Edit menu uses it: number texts in, any text out.
// A clipboard the system does not give us raises "Cannot open clipboard".
namespace clipboard {

// Places text on the clipboard, and checks that the clipboard now holds it.
void PlaceText(const std::string& text);
// The clipboard's text, empty when it holds none.
std::string Text();

} // namespace clipboard
