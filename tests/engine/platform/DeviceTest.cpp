/*
 * Checks two parts of Device: the language it derives from an override or the locale variables,
 * and the rule for which addresses it opens. The language tests change the real process
 * environment, so their fixture saves the variables when constructed and restores them when
 * destroyed. The address tests judge OpenUrl by its return value, the recorded addresses, the log
 * and the opener hook.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Device;
using engine::SystemLanguage;
using Lines = std::vector<std::string>;

// ---- System language ------------------------------------------------------------------------

struct LocaleCase {
    const char* lcAll;  // nullptr: unset
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a case; without it a failure
// would show the struct as raw bytes. Unset and empty print differently because they are separate
// inputs.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    auto show = [](const char* v) {
        return v ? std::string(1, '"').append(v).append(1, '"') : std::string("unset");
    };
    *out << "LC_ALL=" << show(c.lcAll) << " LC_MESSAGES=" << show(c.lcMessages)
         << " LANG=" << show(c.lang);
}

class DeviceLanguage : public ::testing::TestWithParam<LocaleCase> {
protected:
    // saved[i] belongs to kNames[i], so saving and restoring must both follow this order.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    DeviceLanguage() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // The text is copied at once, because a later setenv may invalidate the pointer from
            // getenv. nullopt keeps an unset variable apart from one that is set but empty.
            saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    // Runs after a failed expectation too, so a case does not leave its locale to the next test.
    ~DeviceLanguage() override {
        for (std::size_t i = 0; i < saved.size(); ++i)
            Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    // A null value removes the variable. The 1 makes setenv replace an existing value.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    TestWorld t;
    std::vector<std::optional<std::string>> saved;
};

// The part before the first '_', '.' or '@' has to match as a whole: "es_ES@euro" and "en@quot"
// are recognized, "ast_ES.UTF-8" is not.
constexpr LocaleCase kLocales[] = {
    {nullptr, nullptr, nullptr, SystemLanguage::Other},
    {nullptr, nullptr, "es_ES.UTF-8", SystemLanguage::Spanish},
    {nullptr, nullptr, "es_MX", SystemLanguage::Spanish},
    {nullptr, nullptr, "es", SystemLanguage::Spanish},
    {nullptr, nullptr, "es_ES@euro", SystemLanguage::Spanish},
    {nullptr, nullptr, "en_US", SystemLanguage::English},
    {nullptr, nullptr, "en@quot", SystemLanguage::English},
    {nullptr, nullptr, "C", SystemLanguage::Other},
    {nullptr, nullptr, "C.UTF-8", SystemLanguage::Other},
    {nullptr, nullptr, "POSIX", SystemLanguage::Other},
    {nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::Other},
    {nullptr, nullptr, "ast_ES.UTF-8",
     SystemLanguage::Other},  // Asturian: the country is not the language
    {nullptr, "en_GB.UTF-8", "es_ES.UTF-8", SystemLanguage::English},
    {"es_AR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", SystemLanguage::Spanish},
    {"", "", "es_ES.UTF-8", SystemLanguage::Spanish},      // empty is as good as unset
    {"C", nullptr, "es_ES.UTF-8", SystemLanguage::Other},  // the first non-empty one decides
};

TEST_P(DeviceLanguage, ComesFromTheFirstNonEmptyLocaleVariable) {
    const LocaleCase& c = GetParam();
    Set("LC_ALL", c.lcAll);
    Set("LC_MESSAGES", c.lcMessages);
    Set("LANG", c.lang);
    EXPECT_EQ(t.world.GetService<Device>().Language(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environment, DeviceLanguage, ::testing::ValuesIn(kLocales));

TEST_F(DeviceLanguage, TheCommandLineOverrideComesBeforeTheEnvironment) {
    Set("LC_ALL", nullptr);
    Set("LC_MESSAGES", nullptr);
    Set("LANG", "en_US.UTF-8");
    Device& device = t.world.GetService<Device>();
    device.SetLanguageOverride(Device::LanguageOfLocale("es"));  // --lang es
    EXPECT_EQ(device.Language(), SystemLanguage::Spanish);
    // Without the override LANG counts again, so the answer must not be fixed by an earlier call.
    device.SetLanguageOverride(std::nullopt);
    EXPECT_EQ(device.Language(), SystemLanguage::English);
}

// ---- Opening addresses ----------------------------------------------------------------------

struct AddressCase {
    const char* address;
    bool opened;
};

// Printed as a std::string the address appears quoted and escaped, which keeps the rows with a
// newline or control byte readable.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.address));
}

class OpenAddress : public ::testing::TestWithParam<AddressCase> {
protected:
    TestWorld t;
};

// Accepted rows have the https scheme in either letter case and a host, with an optional port. The
// refused ones include a user part before '@', an empty host label or one starting with a hyphen,
// a port above 65535, an empty port, and a '%' without two hex digits after it.
const AddressCase kAddresses[] = {
    {"https://play.google.com/store/apps/details?id=com.tumbalo.game", true},
    {"HTTPS://Example.COM", true},
    {"https://example.com:8443/a%20b?q=1&r=(2)#top", true},
    {"https://192.168.0.1/", true},
    {"https://[2001:db8::1]:443/x", true},
    {"http://example.com/", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"intent://scan/#Intent;scheme=zxing;end", false},
    {"market://details?id=com.tumbalo.game", false},
    {"", false},
    {"https://", false},
    {"https:///path", false},
    {"https:example.com", false},
    {" https://example.com", false},
    {"https://exa mple.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\nSet-Cookie: x", false},
    {"https://example.com/\x7f", false},
    {"https://ex\xc3\xa1mple.com/", false},
    {"https://trusted.example@other.example/", false},
    {"https://-bad.example/", false},
    {"https://bad..example/", false},
    {"https://example.com:99999/", false},
    {"https://example.com:/", false},
    {"https://example.com/%zz", false},
    {"https://example.com/%2", false},
    {"https://example.com/<script>", false},
    {"https://[not-an-address]/", false},
};

TEST_P(OpenAddress, OnlyWellFormedHttpsAddressesLeaveTheProgram) {
    const AddressCase& c = GetParam();
    Device& device = t.world.GetService<Device>();
    EXPECT_EQ(device.OpenUrl(c.address), c.opened);
    if (c.opened) {
        EXPECT_EQ(device.OpenedUrls(), Lines{c.address});
        EXPECT_EQ(t.LogLines(), Lines{std::string("OpenUrl: ") + c.address});
    } else {
        EXPECT_TRUE(device.OpenedUrls().empty());
        // ASSERT ends the test here if the log is empty, since the next lines index its first
        // entry.
        ASSERT_EQ(t.LogLines().size(), 1u);
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(t.LogLines()[0].rfind("OpenUrl: refused '", 0), 0u);
        EXPECT_EQ(t.LogLines()[0].find('\n'), std::string::npos);  // one line, whatever it quotes
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenAddress, ::testing::ValuesIn(kAddresses));

TEST(DeviceTest, AnAcceptedAddressGoesToThePlatformHook) {
    TestWorld t;
    Device& device = t.world.GetService<Device>();
    Lines handed;
    device.SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
    device.OpenUrl("https://example.com/listing");
    device.OpenUrl("http://example.com/listing");
    EXPECT_EQ(handed, Lines{"https://example.com/listing"});
    // With a hook installed the accepted address leaves no log line, unlike in the cases above, so
    // the refusal is the only entry.
    EXPECT_EQ(t.LogLines(), (Lines{"OpenUrl: refused 'http://example.com/listing': only https "
                                   "addresses with a host are opened"}));
}

}  // namespace
}  // namespace test
