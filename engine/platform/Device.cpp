/*
 * Answers which language the system uses and hands web addresses to the platform's opener.
 * Language takes the override or the locale variables of the environment. OpenUrl passes each
 * address through IsOpenableAddress, which splits it into scheme, host, port and tail and checks
 * every part with the small helpers above it; only an accepted address is recorded and passed on.
 */
#include "engine/platform/Device.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// ASCII only and independent of the C locale, so comparisons do not change with the user's
// settings.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
}

// A DNS name ("play.google.com", "localhost") or a dotted IPv4 address: labels of letters,
// digits and inner hyphens.
bool IsHostName(std::string_view host) {
    // 253 characters for a name and 63 for a label are the DNS limits.
    if (host.empty() || host.size() > 253) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        const std::string_view label = host.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty label refuses "a..b", a leading dot and a trailing dot.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!IsAlpha(c) && !IsDigit(c) && c != '-') return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Looks at characters only: at least one colon, the rest hex digits, colons or the dots of an
// embedded IPv4 part.
bool IsIpv6Literal(std::string_view inside) {
    if (inside.find(':') == std::string_view::npos) return false;
    for (char c : inside)
        if (!IsHex(c) && c != ':' && c != '.') return false;
    return true;
}

bool IsPort(std::string_view port) {
    // Five digits at most keep the value within 99999, so the int cannot overflow before the range
    // check.
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    for (char c : port) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return value > 0 && value <= 65535;
}

// Path, query and fragment: the characters an address may hold unescaped, and %HH escapes.
bool IsAddressTail(std::string_view tail) {
    static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/?#";
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i];
        if (c == '%') {
            // Both hex digits must exist: in "/%4" the escape is cut short and the tail is
            // refused.
            if (i + 2 >= tail.size() || !IsHex(tail[i + 1]) || !IsHex(tail[i + 2])) return false;
            i += 2;
        } else if (!IsAlpha(c) && !IsDigit(c) && kAllowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Keeps a refused address from breaking the log line it is quoted in.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return out;
}

}  // namespace

Device::Device(World& /*world*/) {}

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
    // "es_ES.UTF-8" is cut at the underscore to "es"; without a separator the whole string is the
    // code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (EqualsIgnoringCase(code, "es")) return SystemLanguage::Spanish;
    if (EqualsIgnoringCase(code, "en")) return SystemLanguage::English;
    return SystemLanguage::Other;
}

SystemLanguage Device::Language() const {
    if (languageOverride) return *languageOverride;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when its language is unknown: LC_ALL=C gives
        // Other although LANG says es_ES.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Other;
}

bool Device::IsOpenableAddress(std::string_view address) {
    // Refuses spaces, control characters and non-ASCII bytes. The cast matters where char is
    // signed, as bytes from 0x80 up would be negative.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    static constexpr std::string_view kScheme = "https://";
    // `<=` also refuses the bare scheme with nothing after it.
    if (address.size() <= kScheme.size() || !EqualsIgnoringCase(address.substr(0, 8), kScheme))
        return false;
    const std::string_view rest = address.substr(kScheme.size());
    // For "host:443/a?b" after the scheme, the authority is "host:443" and the tail "/a?b".
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    // substr throws when its start is past the end, so a missing tail is handled apart.
    const std::string_view tail = end == std::string_view::npos ? "" : rest.substr(end);
    // Credentials before the host ("https://trusted.example@other.example") only disguise it.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    std::string_view port;
    // Tells "host:" from "host": the first has an empty port and is refused, the second has none.
    bool hasPort = false;
    if (!host.empty() && host.front() == '[') {
        // An IPv6 host holds colons itself, so brackets delimit it: "[::1]:80" gives "::1" and
        // port "80".
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos || !IsIpv6Literal(host.substr(1, close - 1)))
            return false;
        const std::string_view after = host.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            hasPort = true;
        }
    } else {
        // Splits at the first colon, so an IPv6 address without brackets fails the host or port
        // check.
        if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            hasPort = true;
        }
        if (!IsHostName(host)) return false;
    }
    if (hasPort && !IsPort(port)) return false;
    return IsAddressTail(tail);
}

bool Device::OpenUrl(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning(Str("OpenUrl: refused '", Printable(address),
                         "': only https addresses with a host are opened"));
        return false;
    }
    std::string url(address);
    // Recorded before the opener runs, and also when no opener is set.
    opened.push_back(url);
    if (urlOpener)
        urlOpener(url);
    else
        Log::Debug(Str("OpenUrl: ", url));
    return true;
}

}  // namespace engine
