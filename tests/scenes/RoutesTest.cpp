// Every route of the map, played from the start as a child plays it: the real executable from
// the boot scene, headless, with scripted taps, read back through its trace.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using nlohmann::json;

// The route table, shared with the browser's tour of the map (web/tests): where the buttons
// stand, in reference-screen pixels from the top left, and each screen's menu card and ways out.
const json& Table() {
    static const json table = [] {
        const std::string file = TUMBALO_TESTS_DIR "/scenes/routes.json";
        std::ifstream in(file);
        json read = json::parse(in, nullptr, false);
        if (read.is_object() && read.contains("points") && read.contains("menus") &&
            read.contains("routes"))
            return read;
        std::fprintf(stderr, "no route table in %s\n", file.c_str());
        return json{
            {"points", json::object()}, {"menus", json::object()}, {"routes", json::array()}};
    }();
    return table;
}

// A point of the table: its name among the named points, or the point itself.
Point At(const json& point) {
    const json& named = Table()["points"];
    const json& p = point.is_string() ? named.value(point.get<std::string>(), json()) : point;
    if (!p.is_array() || p.size() != 2) {
        std::fprintf(stderr, "the route table has no point %s\n", point.dump().c_str());
        return Point{};
    }
    return Point{p[0].get<double>(), p[1].get<double>()};
}

struct Route {
    std::string screen;  // the scene reached
    std::string menu;    // the menu whose card leads to it
    Point entry;         // the main menu's entry of that menu
    Point card;          // the card
    Point back, home;    // the screen's ways out
    std::string start;   // the device's language: the run starts in it
    double settle = 0;   // how much longer than a second and a half its ways out take to show
    // The older quiz keeps a language of its own: it starts in the device's and its switch
    // changes only the quiz.
    bool ownLanguage = false;
};

std::vector<Route> TableRoutes() {
    std::vector<Route> routes;
    for (const json& r : Table()["routes"]) {
        const std::string menu = r.at("menu");
        routes.push_back({r.at("screen"), menu, At(Table()["menus"].at(menu)), At(r.at("card")),
                          At(r.at("back")), At(r.at("home")), r.at("start"), r.value("settle", 0.0),
                          r.value("ownLanguage", false)});
    }
    return routes;
}

void PrintTo(const Route& r, std::ostream* out) {
    *out << r.menu << " to " << r.screen;
}

class Routes : public ::testing::TestWithParam<Route> {};

// From the start, in the device's language: the intro (skipped with a tap), the main menu, the
// menu, the screen, where the language is switched; back to the menu, home from the menu, the
// menu again, the screen again, and home from the screen, all in the language chosen. Each
// screen says what to do when it is reached, and the run leaves nothing behind.
TEST_P(Routes, FromTheStartToTheScreenBackToItsMenuAndHomeFromBothInTheLanguageChosen) {
    const Route& r = GetParam();
    const Point kIntro = At("intro");
    const Point kCorner = At("corner");  // home, on every screen but the main menu
    const Point kToggle = At("toggle");  // the language
    const double s = r.settle, toggled = 11.0 + s;
    const Script taps = Script()
                            .Tap(4.0, kIntro)
                            .Tap(6.0, r.entry)
                            .Tap(9.0, r.card)
                            .Tap(toggled, kToggle)
                            .Tap(12.5 + s, r.back)
                            .Tap(15.0 + s, kCorner)
                            .Tap(17.5 + s, r.entry)
                            .Tap(20.5 + s, r.card)
                            .Tap(24.0 + 2 * s, r.home);
    const HeadlessRun run = RunHeadless(
        "--lang " + r.start + " --seed 5 --every 60 --seconds " + std::to_string(26 + 2 * s), taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    const std::string& menu = r.menu;
    const std::string& screen = r.screen;
    EXPECT_EQ(run.Loaded(), (Lines{"Boot", "Intro", "MainMenu", menu, screen, menu, "MainMenu",
                                   menu, screen, "MainMenu"}));
    EXPECT_EQ(run.Problems(), Lines{});
    EXPECT_EQ(run.WrittenElsewhere(), Lines{});
    // Every tap is answered within a tenth of a second of its release.
    for (const TapAnswer& a : run.TapAnswers()) {
        EXPECT_GE(a.after, 0) << "nothing answered the tap at " << a.at;
        EXPECT_LE(a.after, 0.1) << "the tap at " << a.at;
        std::printf("tap answer %s %.3f %.0f ms\n", r.screen.c_str(), a.at, a.after * 1000);
    }

    // A voice tells the child what to do within two seconds of each arrival.
    for (const json& arrival : run.Events("scene_loaded", "scene", screen)) {
        const double at = arrival["time"];
        bool told = false;
        for (const json& clip : run.Started("voice/")) {
            const double t = clip["time"];
            told = told || (t >= at && t < at + 2.0);
        }
        EXPECT_TRUE(told) << "nothing said after arriving at " << at;
    }
    // Every voice in the device's language until the toggle (it acts on the tap's release),
    // and in the other one from then on, on every screen that follows.
    const std::string& first = r.start;
    const std::string other = first == "es" ? "en" : "es";
    const double left = run.TimeOf("scene_unloaded", "scene", screen);
    for (const json& clip : run.Started("voice/")) {
        const double t = clip["time"];
        const bool switched = t >= toggled + 0.05 && !(r.ownLanguage && t >= left);
        const std::string lang = switched ? other : first;
        EXPECT_TRUE(clip["clip"].get<std::string>().starts_with("voice/" + lang + "/"))
            << clip.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Map, Routes, ::testing::ValuesIn(TableRoutes()),
                         [](const auto& info) { return info.param.screen; });

// The table tours the whole map: every screen of the scene list is a route's, or the start, the
// main menu or a menu a route passes through.
TEST(RouteTable, LeadsToEveryScreenOfTheMap) {
    std::set<std::string> toured = {"Boot", "Intro", "MainMenu"};
    for (const Route& r : TableRoutes())
        toured.insert({r.screen, r.menu});
    for (const std::string& scene : ListedScenes())
        EXPECT_TRUE(toured.contains(scene)) << scene << " is on no route";
}

}  // namespace
}  // namespace test
