// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the fuzz targets: a failed promise traps, so libFuzzer
// reports it as a crash with its input; an input is cut into fields at NUL
// bytes, so a seed can be written with printf.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzinput {

inline void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The bytes up to the next NUL (which is used up), or all that is left.
    std::string Next()
    {
        const std::size_t nul = rest_.find('\0');
        const std::string field(rest_.substr(0, nul));
        rest_.remove_prefix(nul == std::string_view::npos ? rest_.size() : nul + 1);
        return field;
    }

    // Everything not yet taken.
    std::string Rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};

} // namespace fuzzinput
