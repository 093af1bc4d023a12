// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include "engine/Faults.h"
#include "engine/Numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace numeric {

namespace {

// Splits |x| (not zero) into up to 15 significant digits and the exponent E
// with |x| = 0.d1d2...dk * 10^E: the 18-digit expansion rounded to nearest,
// then rounded half up at the 15th digit.
void DecimalDigits(double x, std::string& digits, int& exponent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(x));
    // buf: d.ddddddddddddddddde[+-]xxx
    std::string d18;
    d18.push_back(buf[0]);
    // Skips the point after the first digit. The loop relies on finding an 'e', so x must be
    // finite; DecimalText checks that before calling.
    const char* p = buf + 2;
    while (*p != 'e')
        d18.push_back(*p++);
    int exp10 = std::atoi(p + 1);

    std::string d15 = d18.substr(0, 15);
    if (d18[15] >= '5') {
        // Carries the round-up leftwards through any nines. If all 15 are nines the number gains a
        // digit: 9.999999999999999 becomes "1" with exp10 raised from 0 to 1, which is 10.
        int i = 14;
        while (i >= 0 && d15[static_cast<size_t>(i)] == '9') {
            d15[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d15[static_cast<size_t>(i)];
        } else {
            d15.insert(d15.begin(), '1');
            d15.pop_back();
            ++exp10;
        }
    }
    // Dropping trailing zeros lets DecimalText use the digit count to tell whether a fraction is
    // left. One digit has to remain.
    while (d15.size() > 1 && d15.back() == '0')
        d15.pop_back();
    digits = d15;
    // The point moves in front of the first digit: 123.45 is 1.2345e2, giving "12345" and exponent
    // 3.
    exponent = exp10 + 1;
}

bool StartsWithAt(const std::string& text, size_t pos, const std::string& what)
{
    // An empty separator must never match, or ParseDecimal would accept a text without digits. pos
    // may equal the text length, where compare sees an empty remainder.
    return !what.empty() && text.compare(pos, what.size(), what) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string DecimalText(double x, const std::string& separator)
{
    // Negative zero compares equal too, so it shows without a sign.
    if (x == 0)
        return "0";
    if (!std::isfinite(x))
        RaiseInvalidOp(); // no stored value is ever infinite or NaN
    std::string digits;
    int e = 0;
    DecimalDigits(x, digits, e);
    const int k = static_cast<int>(digits.size());

    std::string out;
    if (std::signbit(x))
        out.push_back('-');
    // e belongs to the 0.ddd form, one more than the exponent in d.ddd form. So 0.00012345 (e =
    // -3) stays fixed, while 0.000015 (e = -4) becomes 1.5E-5.
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += "0";
            out += separator;
            out.append(static_cast<size_t>(-e), '0');
            out += digits;
        } else if (k <= e) {
            out += digits;
            // Restores the integer zeros that DecimalDigits stripped: 1200 arrives as "12" with e
            // = 4 and gets two zeros.
            out.append(static_cast<size_t>(e - k), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(e));
            out += separator;
            out += digits.substr(static_cast<size_t>(e));
        }
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out += separator;
            out += digits.substr(1);
        }
        out.push_back('E');
        const int shown = e - 1;
        if (shown < 0)
            out.push_back('-');
        out += std::to_string(shown < 0 ? -shown : shown);
    }
    return out;
}

double ParseDecimal(const std::string& text, const std::string& separator)
{
    const auto invalid = [&text]() { throw CalcError(msg::NotAFloat(text)); };
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string mantissa; // all digits, integer and fraction
    long long fractionDigits = 0;
    // Set by a digit or by the separator itself, so a lone separator passes and reads as zero.
    bool consumed = false;
    while (pos < n && IsDigit(text[pos])) {
        mantissa.push_back(text[pos++]);
        consumed = true;
    }
    if (StartsWithAt(text, pos, separator)) {
        pos += separator.size();
        consumed = true;
        while (pos < n && IsDigit(text[pos])) {
            mantissa.push_back(text[pos++]);
            ++fractionDigits;
        }
    }
    if (!consumed)
        invalid();
    long long exponent = 0;
    if (pos < n && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool expNegative = false;
        if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
            expNegative = text[pos] == '-';
            ++pos;
        }
        while (pos < n && IsDigit(text[pos])) {
            // Tested before each further digit, so the exponent cannot grow past 4999 and the
            // arithmetic cannot overflow. E500 passes this test, E5000 does not. An E with no
            // digits after it leaves the exponent at 0.
            if (exponent >= 500)
                invalid();
            exponent = exponent * 10 + (text[pos++] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    while (pos < n && text[pos] == ' ')
        ++pos;
    if (pos != n)
        invalid();

    // The decimal integer of all digits scaled by its power of ten. The text
    // must denote a value inside the extended range; the value itself is the
    // double nearest to it, so a typed number is exact to the last digit.
    const size_t first = mantissa.find_first_not_of('0');
    // No nonzero digit means zero whatever the exponent says, with the sign kept. The substr below
    // needs a valid position.
    if (first == std::string::npos)
        return negative ? -0.0 : 0.0;
    // Written without a point, so the C library's locale has no influence. "0,0125E3" with a comma
    // separator has four fraction digits and becomes "125e-1", or 12.5.
    const std::string canonical = mantissa.substr(first) + "e" + std::to_string(exponent - fractionDigits);
    if (std::isinf(strtold(canonical.c_str(), nullptr)))
        invalid();
    // Converts from the text again instead of narrowing the long double, which would round twice.
    const double value = std::strtod(canonical.c_str(), nullptr);
    if (std::isinf(value))
        RaiseOverflow();
    return negative ? -value : value;
}

std::string IntToRadixText(std::uint32_t n, int radix)
{
    static const char kAlphabet[] = "0123456789ABCDEF";
    if (n == 0)
        return "0";
    std::string out;
    const auto r = static_cast<std::uint32_t>(radix);
    while (n != 0) {
        // The remainders come out lowest digit first, hence the reversed copy at the end. The
        // alphabet limits the radix to 16.
        out.push_back(kAlphabet[n % r]);
        n /= r;
    }
    return std::string(out.rbegin(), out.rend());
}

int DigitValue(char32_t ch)
{
    // The radix is not considered, so '9' counts 9 even in binary; lowercase letters count 0.
    if (ch >= U'0' && ch <= U'9')
        return static_cast<int>(ch - U'0');
    if (ch >= U'A' && ch <= U'F')
        return static_cast<int>(ch - U'A') + 10;
    return 0;
}

std::string ValueToRadixText(double x, int radix, const std::string& separator)
{
    if (radix == 10)
        return DecimalText(x, separator);
    const std::int64_t rounded = RoundToInt64(x);
    // Going through unsigned types makes the cut to 32 bits a plain modulo: -1 gives FFFFFFFF in
    // hexadecimal, and 2^32 gives "0".
    return IntToRadixText(static_cast<std::uint32_t>(static_cast<std::uint64_t>(rounded)), radix);
}

double RadixTextToValue(const std::string& text, int radix, const std::string& separator)
{
    if (radix == 10)
        return ParseDecimal(text, separator);

    // Characters from the right; a multi-byte UTF-8 character counts as one.
    std::u32string chars;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) == 0x80U && !chars.empty())
            continue; // continuation byte of the previous character
        // The placeholder has digit value 0, but it holds a position, so the characters to its
        // left keep their weights.
        chars.push_back(byte < 0x80U ? static_cast<char32_t>(byte) : U'\uFFFD');
    }
    double sum = 0;
    Ext power = 1;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0)
            power = power * radix;
        // Raises once the weight reaches 2^63, whatever the digit: at the 17th hexadecimal, 22nd
        // octal or 64th binary character, leading zeros included.
        const std::int64_t weight = RoundToInt64(power);
        // The product wraps modulo 2^64 in unsigned arithmetic, where signed overflow would be
        // undefined. An 'F' as the 16th hexadecimal character from the right therefore contributes
        // -2^60.
        const auto term = static_cast<std::int64_t>(
            static_cast<std::uint64_t>(weight) * static_cast<std::uint64_t>(DigitValue(chars[chars.size() - 1 - i])));
        sum = ToDouble(static_cast<Ext>(sum) + static_cast<Ext>(static_cast<double>(term)));
    }
    return sum;
}

} // namespace numeric
