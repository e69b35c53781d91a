// std::from_chars for floating-point numbers, which the browser's standard library does not have
// yet (it declares only the integer ones). Included before every file of the browser build; a
// library that has them defines __cpp_lib_to_chars and this adds nothing.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
namespace std {

namespace tumbalo_compat {
// The number at the start of [first, last) as from_chars reads it: no leading space or '+',
// decimal only ("0x1p3" reads as 0 and stops at the 'x').
template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '+' || *digits == '\t' || *digits == '\n')
        return {first, errc::invalid_argument};
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = static_cast<T>(digits == first ? 0.0 : -0.0);
        return {digits + 1, errc()};
    }
    const string text(first, last);
    char* end = nullptr;
    const long double read = strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    const T converted = static_cast<T>(read);
    if (isinf(converted) && !isinf(read))
        return {stop, errc::result_out_of_range};  // a finite number beyond the type
    value = converted;
    return {stop, errc()};
}
}  // namespace tumbalo_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return tumbalo_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return tumbalo_compat::FromChars(first, last, value);
}

}  // namespace std
#endif
