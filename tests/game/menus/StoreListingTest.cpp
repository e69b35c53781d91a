/*
 * Starts a TestWorld on one fixture folder per case and checks which listing address its settings
 * produce, together with the diagnostics. A refused setting must give the built-in address and one
 * message; a missing one gives the same address in silence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/menus/StoreListing.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Tumbalo::NewClass::StoreListing;

struct ListingCase {
    const char* folder;  // under tests/game/menus/fixtures; "" for assets without settings
    const char* address;
    const char* diagnostic;  // "" for none
};

void PrintTo(const ListingCase& c, std::ostream* out) {
    *out << (*c.folder ? c.folder : "none");
}

class StoreListingSettings : public ::testing::TestWithParam<ListingCase> {};

// The listing address is a setting: the built-in one unless the assets name a secure one.
TEST_P(StoreListingSettings, GiveTheAddressTheRatingLinkOpens) {
    const ListingCase& c = GetParam();
    // Joining an empty folder name leaves the path at the fixtures directory itself.
    TestWorld t{{FixturesDir() / "game/menus/fixtures" / c.folder}};
    EXPECT_EQ(StoreListing::Address(t.world), c.address);
    EXPECT_EQ(StoreListing::Address(t.world), c.address);  // reported once, not at every use
    // The address was read twice above, so a message written at each use would appear here as two
    // lines.
    EXPECT_EQ(t.DiagnosticLines(),
              *c.diagnostic ? std::vector<std::string>{c.diagnostic} : std::vector<std::string>{});
}

// The accepted address is https with a host. The http one is refused for its scheme, and the last
// file because its type is wrong; both fall back to kBuiltInAddress.
INSTANTIATE_TEST_SUITE_P(
    RateUs, StoreListingSettings,
    ::testing::Values(
        ListingCase{"", StoreListing::kBuiltInAddress, ""},
        ListingCase{"listing_other",
                    "https://play.google.com/store/apps/details?id=org.example.other", ""},
        ListingCase{"listing_insecure", StoreListing::kBuiltInAddress,
                    "settings/store_listing.json: Tumbalo::NewClass::StoreListing.androidRateURL: "
                    "'http://example.com/app' is not an https address with a host; the built-in "
                    "listing address is used"},
        ListingCase{"listing_wrong_type", StoreListing::kBuiltInAddress,
                    "settings/store_listing.json: type: is not a Tumbalo::NewClass::StoreListing; "
                    "the built-in listing address is used"}));

}  // namespace
}  // namespace test
