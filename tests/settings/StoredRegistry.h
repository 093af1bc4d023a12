// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The program's own keys as a stored Registry.reg holds them, for the tests
// that start the window on a stored file: the simple desk, kept on top, at
// (100, 50), with no tray icon.
inline const std::string kStoredOwnKeys = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]\r\n"
                                          "\"ShowFullWindow\"=dword:00000000\r\n"
                                          "\"AlwaysOnTop\"=dword:00000001\r\n"
                                          "\"ShowIcon\"=dword:00000000\r\n\r\n"
                                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]\r\n"
                                          "\"LeftCorner\"=dword:00000064\r\n"
                                          "\"TopCorner\"=dword:00000032\r\n\r\n";
