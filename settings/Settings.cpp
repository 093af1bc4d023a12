// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "platform/files/Registry.h"

#include <vector>

using namespace settings;

namespace {

// The store writes a Boolean as 1 or 0, whatever nonzero value the field holds.
constexpr std::int32_t kStoredTrue = 1;
constexpr std::int32_t kStoredFalse = 0;

void ReadInto(const TRegistry& registry, const char* name, std::int32_t& field)
{
    if (registry.ValueExists(name))
        field = registry.ReadInteger(name);
}

void ReadBooleanInto(const TRegistry& registry, const char* name, std::int32_t& field)
{
    if (registry.ValueExists(name))
        field = registry.ReadInteger(name) != 0 ? kTrue : kFalse;
}

std::int32_t Stored(std::int32_t boolean)
{
    return boolean != 0 ? kStoredTrue : kStoredFalse;
}

} // namespace

void ReadWindowSettings(WindowSettings& fields, WindowPosition& position)
{
    fields = WindowSettings{};
    position = WindowPosition{};
    TRegistry registry;
    // A first start creates both keys in one write; opening them then writes
    // nothing. Should that fail, each opening below tries on its own.
    registry.CreateKeys({kShowingKey, kPositionKey});
    if (registry.OpenKey(kShowingKey, true)) {
        ReadBooleanInto(registry, kShowFullWindow, fields.ShowFullWindow);
        ReadInto(registry, kShowIcon, fields.ShowIcon);
        ReadBooleanInto(registry, kAlwaysOnTop, fields.AlwaysOnTop);
        registry.CloseKey();
    }
    if (registry.OpenKey(kPositionKey, true)) {
        ReadInto(registry, kLeftCorner, position.Left);
        ReadInto(registry, kTopCorner, position.Top);
        registry.CloseKey();
    }
}

void WriteWindowSettings(const WindowSettings& fields, const std::optional<WindowPosition>& position)
{
    std::vector<RegistryWrite> writes = {
        {kShowingKey, kShowFullWindow, Stored(fields.ShowFullWindow)},
        {kShowingKey, kAlwaysOnTop, Stored(fields.AlwaysOnTop)},
        {kShowingKey, kShowIcon, fields.ShowIcon},
    };
    if (position) {
        writes.push_back({kPositionKey, kLeftCorner, position->Left});
        writes.push_back({kPositionKey, kTopCorner, position->Top});
    }
    // One write for all, so that an end midway never leaves half of them saved.
    TRegistry().WriteIntegers(writes);
}

bool PastTheScreen(WindowPosition stored, std::int32_t screenWidth, std::int32_t screenHeight)
{
    return screenWidth < stored.Left || screenHeight < stored.Top;
}

WindowPosition ReachablePosition(WindowPosition stored, std::int32_t outerWidth, std::int32_t outerHeight,
                                 std::int32_t screenWidth, std::int32_t screenHeight)
{
    if (screenWidth < stored.Left)
        stored.Left = screenWidth - outerWidth;
    if (screenHeight < stored.Top)
        stored.Top = screenHeight - outerHeight;
    return stored;
}
