// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pocket.ini as the program writes a pocket of two rows: 5 from 2+3, and FF
// (hexadecimal) from 15+240. The INI file writes it from its entries (core/),
// and the window from the keys that filed them (pocket/).
inline constexpr char kTwoRowPocket[] = "[Pocket]\r\n"
                                        "Value Item0=5\r\n"
                                        "Comment Item0=2+3\r\n"
                                        "\r\n"
                                        "Value Item1=FF\r\n"
                                        "Comment Item1=15+240\r\n"
                                        "\r\n";
