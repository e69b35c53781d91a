// Child-facing quality, measured on every screen of the map: each touch target is big enough
// for a small finger on the reference screen, no text is too small to read, every touch answers
// at once, and a tap on nothing tells the child what to do. The shipped scenes are loaded in
// process and walked at several settled moments, in both languages, and played headless.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "game/core/Game.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The sizes a screen must keep (reference-screen pixels).
constexpr double kTouch = 140, kAnswerOrLetter = 200, kText = 40;

// Targets allowed below the size, each for its reason, never below the size given.
struct Smaller {
    const char* screen;
    const char* under;  // the targets below this path
    double floor;
    const char* reason;
};
const Smaller kSmaller[] = {
    {"Colouring", "/Drawings/", 24,
     "the regions of a drawing are parts of its picture (a stem, an eye, a window), as big as "
     "the picture draws them on the easel; the palette and every button keep the size"},
};

const Smaller* AllowedSmaller(const std::string& screen, const std::string& path) {
    for (const Smaller& s : kSmaller)
        if (screen == s.screen && path.starts_with(s.under)) return &s;
    return nullptr;
}

// A rectangle of the reference screen, from its top left.
struct Box {
    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    void Add(Vector2 screen) {  // a screen point, from the bottom left
        left = std::min<double>(left, screen.x);
        right = std::max<double>(right, screen.x);
        top = std::min<double>(top, 1080.0 - screen.y);
        bottom = std::max<double>(bottom, 1080.0 - screen.y);
    }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    double Side() const { return std::min(Width(), Height()); }
    bool OnScreen() const {
        return left >= -0.5 && top >= -0.5 && right <= 1920.5 && bottom <= 1080.5;
    }
    Vector2 Centre() const {  // as a screen point, from the bottom left
        return {static_cast<float>((left + right) / 2),
                static_cast<float>(1080 - (top + bottom) / 2)};
    }
};

std::string TypeName(const engine::SceneComponent& c) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(c)));
    return type ? type->Name() : std::string();
}

bool HasType(const engine::SceneObject& o, std::string_view name) {
    for (int i = 0; i < o.ComponentCount(); ++i)
        if (TypeName(o.ComponentAt(i)) == name) return true;
    return false;
}

Box RectOnScreen(const engine::RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Box box;
    for (const Vector3& c : corners)
        box.Add(c.XY());
    return box;
}

// A touch target as it stands on the screen at one moment.
struct Target {
    std::string path;
    double side = 0;    // the shorter side of its rectangle
    double needed = 0;  // what it must have
    Vector2 at;         // its middle, a screen point from the bottom left
    bool shown = true;  // on the screen now (a drawing still to come is not)
};

class ScreenQuality : public ::testing::TestWithParam<std::string> {
protected:
    // The larger size each target and each text showed over the moments walked (things that
    // come in grow to their size; a tile scaled down for good stays small).
    std::map<std::string, Target> targets;
    std::map<std::string, double> texts;  // path and text: the smallest run's size
    Lines covered;                        // targets whose middle reaches something else

    // Where Walk keeps what it finds.
    std::map<std::string, Target>* into = &targets;

    void Keep(const std::string& path, const Box& box, double needed, bool shown = true) {
        Target& t = (*into)[path];
        t.shown = shown;
        t.path = path;
        t.side = std::max(t.side, box.Side());
        t.needed = needed;
        t.at = box.Centre();
    }

    void Walk(TestWorld& t, bool alphabet) {
        const engine::UiService& ui = t.world.GetService<engine::UiService>();
        // UI buttons and draggables: interactable, whole on the screen, and reached by a touch
        // on their middle.
        auto reached = [&](const engine::SceneObject& target, const Box& box) {
            const engine::UiService::Hit hit = ui.Raycast(box.Centre());
            for (const engine::SceneObject* o = hit.graphic ? &hit.graphic->GetSceneObject()
                                                            : nullptr;
                 o; o = o->Parent())
                if (o == &target) return true;
            return false;
        };
        // Answer tiles (the quizzes' and the learn screens' tiles, the sound game's options) and
        // letter buttons need more than the buttons around them.
        auto needed = [&](const engine::SceneObject& o) {
            const bool answer = HasType(o, "Tumbalo::NewClass::SceneObject") ||
                                HasType(o, "Quirlo::NewClass::GuessSoundMiniGame::ButtonOption") ||
                                HasType(o, "Tumbalo::OldClass::SceneObjects");
            const bool letter = alphabet && HasType(o, "Tumbalo::NewClass::Learn::ButtonOption");
            return answer || letter ? kAnswerOrLetter : kTouch;
        };
        for (engine::Button* b : t.world.FindObjectsByType<engine::Button>()) {
            const engine::SceneObject& o = b->GetSceneObject();
            const engine::RectTransform* rect = o.GetRectTransform();
            if (!b->Enabled() || !b->IsInteractable() || !rect) continue;
            const Box box = RectOnScreen(*rect);
            if (!box.OnScreen() || box.Side() < 1) continue;
            if (!reached(o, box)) {
                covered.push_back(o.Path());
                continue;
            }
            Keep(o.Path(), box, needed(o));
        }
        for (engine::Draggable* d : t.world.FindObjectsByType<engine::Draggable>()) {
            const engine::SceneObject& o = d->GetSceneObject();
            if (!d->Enabled() || !o.GetRectTransform()) continue;
            const Box box = RectOnScreen(*o.GetRectTransform());
            if (box.OnScreen() && reached(o, box)) Keep(o.Path(), box, kTouch);
        }
        // Things in the world picked up by a touch (2D colliders of draggable things) or tapped
        // (a drawing's regions, each made of 3D boxes: as big as all its boxes together).
        const engine::Camera* camera = engine::Camera::Main(t.world);
        if (!camera) return;
        auto project = [&](Box& box, Vector3 world) {
            box.Add(camera->WorldToScreenPoint(world).XY());
        };
        for (engine::Collider2D* c : t.world.FindObjectsByType<engine::Collider2D>()) {
            const engine::SceneObject& o = c->GetSceneObject();
            if (!c->Enabled() || !HasType(o, "Quirlo::NewClass::Utils::Events::DragAndDrop"))
                continue;
            engine::Shape2D shape;
            if (!c->BuildWorldShape(shape)) continue;
            Box box;
            project(box, {shape.min.x, shape.min.y, shape.z});
            project(box, {shape.max.x, shape.max.y, shape.z});
            if (box.OnScreen()) Keep(o.Path(), box, kTouch);
        }
        std::map<std::string, std::pair<Box, bool>> regions;
        // The drawings still to come stand where they will be shown: measured too.
        for (engine::BoxCollider* c : t.world.FindObjectsByType<engine::BoxCollider>(true)) {
            const engine::SceneObject* region = &c->GetSceneObject();
            while (region && !HasType(*region, "Tumbalo::NewClass::ColorMiniGame::DrawElement"))
                region = region->Parent();
            if (!c->Enabled() || !region) continue;
            const auto matrix = c->GetSceneObject().GetTransform().LocalToWorldMatrix();
            auto& [box, shown] = regions[region->Path()];
            shown = region->ActiveInHierarchy();
            for (int k = 0; k < 8; ++k) {
                const Vector3 corner{c->center.x + c->size.x * ((k & 1) ? 0.5f : -0.5f),
                                     c->center.y + c->size.y * ((k & 2) ? 0.5f : -0.5f),
                                     c->center.z + c->size.z * ((k & 4) ? 0.5f : -0.5f)};
                project(box, matrix.MultiplyPoint3x4(corner));
            }
        }
        for (const auto& [path, region] : regions)
            if (region.first.OnScreen()) Keep(path, region.first, kTouch, region.second);
    }

    void WalkTexts(TestWorld& t) {
        for (engine::Text* text : t.world.FindObjectsByType<engine::Text>()) {
            const engine::SceneObject& o = text->GetSceneObject();
            if (!text->Enabled() ||
                engine::StripRichText(text->GetText()).find_first_not_of(" \n") ==
                    std::string::npos)
                continue;
            const double scale = std::abs(o.GetTransform().LossyScale().y);
            double smallest = std::numeric_limits<double>::max();
            for (const engine::TextRun& run : text->Runs())  // at the size shown (best fit too)
                if (run.text.find_first_not_of(" \n") != std::string::npos)
                    smallest = std::min(smallest, run.size * scale);
            double& kept = texts[o.Path() + " \"" + engine::StripRichText(text->GetText()) + "\""];
            kept = std::max(kept, smallest);
        }
    }
};

TEST_P(ScreenQuality, EveryTouchTargetAndEveryTextIsBigEnoughOnTheReferenceScreen) {
    const std::string screen = GetParam();
    for (const auto language : {engine::SystemLanguage::Spanish, engine::SystemLanguage::English}) {
        TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
        // The real font's measures: a label that fits its box by shrinking is seen at that size.
        t.world.GetService<engine::UiService>().SetTextMetrics(
            std::make_unique<engine::SdlTextMetrics>(t.world.Assets()));
        t.world.GetService<engine::Device>().SetLanguageOverride(language);
        ASSERT_NE(t.LoadListedScene(screen), nullptr);
        const bool alphabet = screen == "LearnAlphabet" || screen == "LearnVowels";
        for (double moment : {1.5, 3.0, 5.0, 8.0}) {
            t.Advance(moment - t.Now());
            Walk(t, alphabet);
            WalkTexts(t);
        }
    }
    double smallest = std::numeric_limits<double>::max();
    std::string smallestPath;
    for (const auto& [path, target] : targets) {
        if (const Smaller* allowed = AllowedSmaller(screen, path)) {
            EXPECT_GE(target.side, allowed->floor) << screen << ": " << path;
            continue;
        }
        EXPECT_GE(target.side, target.needed) << screen << ": " << path;
        if (target.side < smallest) smallest = target.side, smallestPath = path;
    }
    double smallestText = std::numeric_limits<double>::max();
    std::string smallestTextPath;
    for (const auto& [text, size] : texts) {
        EXPECT_GE(size, kText) << screen << ": " << text;
        if (size < smallestText) smallestText = size, smallestTextPath = text;
    }
    std::printf(
        "%s: %zu targets, the smallest %.0f px (%s); %zu texts, the smallest %.0f px (%s)\n",
        screen.c_str(), targets.size(), smallest, smallestPath.c_str(), texts.size(), smallestText,
        smallestTextPath.c_str());
    if (std::getenv("TUMBALO_LIST_TARGETS"))
        for (const auto& [path, target] : targets)
            std::printf("  %4.0f (needs %3.0f) %s\n", target.side, target.needed, path.c_str());
    for (const std::string& path : covered)
        std::printf("  covered at its middle: %s\n", path.c_str());
}

// ---- Every touch answers at once ----------------------------------------------------------

// What a frame shows, as a number: two frames that draw the same things alike agree.
std::size_t Signature(const engine::DrawList& list) {
    std::string s;
    auto corners = [&](const engine::ScreenQuad& q) {
        for (const Vector2& c : q.corners)
            s += std::to_string(std::lround(c.x * 2)) + "," + std::to_string(std::lround(c.y * 2)) +
                 ";";
    };
    auto colour = [&](const engine::Color& c) {
        for (float v : {c.r, c.g, c.b, c.a})
            s += std::to_string(std::lround(v * 255)) + ",";
    };
    for (const engine::DrawItem& item : list.items) {
        if (item.kind == engine::DrawItem::Kind::Quad) {
            corners(item.quad.quad);
            s += item.quad.sprite ? item.quad.sprite->Path() : item.quad.texturePath;
            colour(item.quad.color);
        } else {
            corners(item.text.quad);
            for (const engine::TextRun& run : item.text.runs) {
                s += run.text + std::to_string(std::lround(run.size * item.text.scale));
                colour(run.color);
            }
        }
        s += "|";
    }
    return std::hash<std::string>{}(s);
}

// One frame of a screen: what it showed and the clips it started.
struct Frame {
    std::size_t shown = 0;
    Lines started;
};

Frame Record(TestWorld& t) {
    Frame f{Signature(t.world.GetService<engine::Renderer>().Current()), {}};
    auto& audio = t.world.GetService<engine::AudioService>();
    for (const engine::PlaybackEntry& e : audio.Record())
        if (e.change == engine::PlaybackChange::Started)
            f.started.push_back(e.source + " " + e.clip);
    audio.ClearRecord();
    return f;
}

// When a screen is touched: it has come in and says or does what it does (the older quiz says
// hello before its menu comes).
double Settled(const std::string& screen) {
    return screen == "ClassicQuiz" ? 5.0 : 3.0;
}

constexpr int kAnswerFrames = 6;  // a tenth of a second at 60 frames a second
constexpr int kPress = 6;         // how long a tap holds
constexpr int kLeaving = 150;     // a card says its name before its screen comes
constexpr int kWatchedFrames = 60;

struct Answer {
    int seen = -1, heard = -1;  // frames after the touch's own; -1: not within the second
};

// The screen played twice from the same start: left alone, and touched on one target. The first
// frame that draws differently is the visible answer; the first that starts a clip the other
// does not, the audible one.
class ScreenAnswers : public ScreenQuality {
protected:
    std::unique_ptr<TestWorld> Start(const std::string& screen) {
        auto t = std::make_unique<TestWorld>(
            std::vector<std::filesystem::path>{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR});
        t->world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::Spanish);
        EXPECT_NE(t->LoadListedScene(screen), nullptr);
        t->Advance(Settled(screen));
        Record(*t);
        return t;
    }
};

// What a touch may change for the touches after it: the scenes, the language, and where the
// targets stand.
std::string State(TestWorld& t, const std::map<std::string, Target>& targets) {
    std::string state = std::to_string(static_cast<int>(Tumbalo::NewClass::Game::LanguageIndex()));
    for (const engine::Scene* scene : t.world.LoadedScenes())
        state += " " + scene->Name();
    for (const auto& [path, target] : targets)
        if (target.shown)
            state += " " + path + "@" + std::to_string(std::lround(target.at.x / 10)) + "," +
                     std::to_string(std::lround(target.at.y / 10));
    return state;
}

TEST_P(ScreenAnswers, EveryTouchTargetAnswersWithASoundAndAVisibleChangeWithinATenthOfASecond) {
    const std::string screen = GetParam();
    const bool alphabet = screen == "LearnAlphabet" || screen == "LearnVowels";
    std::vector<Frame> alone;
    std::map<std::string, Target> later;  // the targets a while on, left alone
    std::string untouched;
    {
        auto t = Start(screen);
        Walk(*t, alphabet);
        for (int k = 0; k < kPress + kLeaving; ++k) {
            t->Step();
            alone.push_back(Record(*t));
        }
        into = &later;
        Walk(*t, alphabet);
        into = &targets;
        untouched = State(*t, later);
    }
    std::vector<double> seen, heard;
    // Targets that stay where they are and leave the screen as it is, to be touched one after
    // another in the real game; then the first that changes the screen.
    Script taps;
    double at = Settled(screen);
    std::string changing;
    for (const auto& [path, target] : targets) {
        if (!target.shown) continue;
        // A tap as a finger makes it: down, and up a tenth of a second later. What a press
        // starts (a thing picked up) answers from the press; a button, from the release.
        auto t = Start(screen);
        engine::Input& input = t->world.GetService<engine::Input>();
        input.Press(target.at);
        Answer answer;
        for (int k = 0; k < kPress + kLeaving; ++k) {
            if (k == kPress) input.Release(target.at);
            t->Step();
            const Frame f = Record(*t);
            const int after = std::max(0, k - kPress);
            if (after >= kWatchedFrames) continue;
            if (answer.seen < 0 && f.shown != alone[k].shown) answer.seen = after;
            if (answer.heard < 0 && f.started != alone[k].started) answer.heard = after;
        }
        EXPECT_TRUE(answer.seen >= 0 && answer.seen < kAnswerFrames)
            << screen << ": " << path << " shows nothing new until frame " << answer.seen;
        EXPECT_TRUE(answer.heard >= 0 && answer.heard < kAnswerFrames)
            << screen << ": " << path << " says nothing until frame " << answer.heard;
        if (answer.seen >= 0) seen.push_back(answer.seen * 1000.0 / 60);
        if (answer.heard >= 0) heard.push_back(answer.heard * 1000.0 / 60);

        std::map<std::string, Target> touched;
        into = &touched;
        Walk(*t, alphabet);
        into = &targets;
        const auto still = later.find(path);
        const bool moves =
            still == later.end() ||
            std::hypot(still->second.at.x - target.at.x, still->second.at.y - target.at.y) > 10;
        if (moves) continue;
        if (State(*t, touched) != untouched) {
            if (changing.empty()) changing = path;
            continue;
        }
        taps.Tap(at, {target.at.x, 1080 - target.at.y});
        at += 1.0;
    }
    if (!changing.empty()) {
        const Target& target = targets[changing];
        taps.Tap(at, {target.at.x, 1080 - target.at.y});
        at += 1.0;
    }
    auto worst = [](const std::vector<double>& v) {
        return v.empty() ? -1.0 : *std::max_element(v.begin(), v.end());
    };
    std::printf("%s: %zu targets touched; the slowest visible answer %.0f ms, audible %.0f ms\n",
                screen.c_str(), seen.size(), worst(seen), worst(heard));

    // The same touches in the real game, one after another, read from its trace: each heard
    // within a tenth of a second of its release, unless the screen is telling the child
    // something then (a touch in a celebration waits for the next question).
    if (taps.Empty()) return;
    const HeadlessRun run =
        RunHeadless("--scene " + screen + " --lang es --seed 1 --every 1000 --seconds " +
                        std::to_string(at + 0.5),
                    taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    for (const TapAnswer& a : run.TapAnswers()) {
        const bool answered = a.after >= 0 && a.after <= 0.1;
        EXPECT_TRUE(answered || run.Telling(a.at, 1.0))
            << screen << ": nothing answered the tap at " << a.at << " on (" << a.where.x << ", "
            << a.where.y << ") for " << a.after << " s, and nothing was said";
        if (answered)
            std::printf("tap answer %s %.3f %.0f ms\n", screen.c_str(), a.at, a.after * 1000);
    }
}

// ---- A tap on nothing tells the child what to do ------------------------------------------

// A point of a screen where a press lands on nothing (no raycast target of the UI, no
// collider), taken when the screen has come in and nobody speaks: a child tapping the sky.
struct EmptySpot {
    bool found = false;
    Point where;             // reference pixels from the top left
    double clearance = 0;    // to the nearest point of the grid where a press reaches something
    double at = 0;           // the moment of the tap
    int taken = 0, all = 0;  // grid points where a press reaches something, of all looked at
};

constexpr double kGrid = 40;  // the spacing of the points looked at, reference pixels

EmptySpot FindEmptySpot(const std::string& screen) {
    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
    t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::English);
    EmptySpot spot;
    if (!t.LoadListedScene(screen)) return spot;
    // The splash hands over at 3 s: it is tapped while it is shown.
    t.Advance(screen == "Boot" ? 1.0 : Settled(screen));
    const auto& audio = t.world.GetService<engine::AudioService>();
    for (int k = 0; k < 6 * 60 && audio.IsPlayingUnder("voice/"); ++k)
        t.Step();
    spot.at = t.Now();
    const engine::UiService& ui = t.world.GetService<engine::UiService>();
    std::vector<Point> points;
    for (double y = 48 + kGrid / 2; y < 1080 - 48; y += kGrid)
        for (double x = 48 + kGrid / 2; x < 1920 - 48; x += kGrid)
            points.push_back({x, y});
    // Taken at the tap or in the second after it (things that move come and go).
    std::vector<bool> taken(points.size(), false);
    for (double later : {0.0, 0.25, 0.5, 1.0}) {
        t.Advance(spot.at + later - t.Now());
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!taken[i])
                taken[i] = !ui.NothingUnder(
                    {static_cast<float>(points[i].x), static_cast<float>(1080 - points[i].y)});
    }
    spot.all = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (taken[i]) {
            ++spot.taken;
            continue;
        }
        double clearance = std::numeric_limits<double>::max();
        for (std::size_t j = 0; j < points.size(); ++j)
            if (taken[j])
                clearance = std::min(
                    clearance, std::hypot(points[i].x - points[j].x, points[i].y - points[j].y));
        // The clearest point; of equally clear ones, the nearest the middle.
        const auto off = [](const Point& p) { return std::hypot(p.x - 960, p.y - 540); };
        if (!spot.found || clearance > spot.clearance + 1e-6 ||
            (clearance > spot.clearance - 1e-6 && off(points[i]) < off(spot.where))) {
            spot.found = true;
            spot.where = points[i];
            spot.clearance = clearance;
        }
    }
    return spot;
}

// A voice speaking as a frame of the run begins: started in an earlier frame and not stopped.
bool VoiceSpeaking(const HeadlessRun& run, std::int64_t frame) {
    std::map<std::string, std::string> playing;  // source: clip
    for (const nlohmann::json& line : run.trace) {
        if (line["frame"].get<std::int64_t>() >= frame) break;
        const std::string event = line.value("event", "");
        if (event == "clip_started" && line.value("clip", "").starts_with("voice/"))
            playing[line.value("source", "")] = line.value("clip", "");
        else if (event == "clip_stopped")
            playing.erase(line.value("source", ""));
    }
    return !playing.empty();
}

// How long after `from` two runs of the same screen first show different pictures (each frame
// shot a tenth of a second apart), within a second; -1 when they agree throughout.
double FirstDifference(const HeadlessRun& a, const HeadlessRun& b, double from) {
    for (int k = 1; k <= 10; ++k) {
        const double at = from + 0.1 * k;
        const Screenshot x = a.ScreenshotAt(at), y = b.ScreenshotAt(at);
        if (x.Empty() || y.Empty() || x.Width() != y.Width() || x.Height() != y.Height()) return -1;
        int differing = 0;
        for (int py = 0; py < x.Height(); py += 2)
            for (int px = 0; px < x.Width(); px += 2) {
                const Rgb p = x.At(px, py), q = y.At(px, py);
                differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48;
            }
        if (differing > 100) return 0.1 * k;
    }
    return -1;
}

using ScreenHints = ScreenQuality;

// The screen, in English, tapped twice on its empty spot, the second time while the answer to
// the first is still being said: the first tap is answered within a second, by a clip in the
// current language or a changed text, unless a voice is already telling the child something;
// the second starts no voice over the one speaking and says nothing again.
TEST_P(ScreenHints, ATapOnNothingIsAnsweredWithinASecondAndNeverOverAVoice) {
    const std::string screen = GetParam();
    const EmptySpot spot = FindEmptySpot(screen);
    std::printf("%s: %d of %d points take a press\n", screen.c_str(), spot.taken, spot.all);
    if (!spot.found) {
        // Every point takes a press (a screen that goes on at any tap): the touch targets'
        // own test answers for them.
        std::printf("%s: no empty spot\n", screen.c_str());
        return;
    }
    constexpr double kAgain = 0.4;
    Script taps;
    taps.Tap(spot.at, spot.where).Tap(spot.at + kAgain, spot.where);
    const HeadlessRun run = RunHeadless(
        "--scene " + screen + " --lang en --seed 1 --seconds " + std::to_string(spot.at + 2.5),
        taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    std::vector<nlohmann::json> presses;
    for (const nlohmann::json& line : run.Events("input", "action", "press"))
        if (line["time"].get<double>() >= spot.at - 1e-6) presses.push_back(line);
    ASSERT_EQ(presses.size(), 2u) << run.folder;
    const std::string where = screen + " at (" + std::to_string(std::lround(spot.where.x)) + ", " +
                              std::to_string(std::lround(spot.where.y)) + ")";
    for (const nlohmann::json& press : presses)
        EXPECT_TRUE(press.value("unanswered", false))
            << where << " is not empty in the game: " << press.value("hit", "") << " "
            << run.folder;

    // The first tap: the first clip or text after it.
    const double pressed = presses[0]["time"].get<double>();
    const std::int64_t pressFrame = presses[0]["frame"].get<std::int64_t>();
    const bool speaking = VoiceSpeaking(run, pressFrame);
    std::string answer;
    double after = -1;
    for (const nlohmann::json& line : run.trace) {
        const std::string event = line.value("event", "");
        if (line["frame"].get<std::int64_t>() < pressFrame ||
            (event != "clip_started" && event != "text"))
            continue;
        after = line["time"].get<double>() - pressed;
        answer = event == "text" ? "the text of " + line.value("object", "")
                                 : line.value("source", "") + " " + line.value("clip", "");
        break;
    }
    bool answered = after >= 0 && after <= 1.0;
    EXPECT_EQ(answer.find("voice/es/"), std::string::npos)
        << where << ": answered in Spanish in an English run: " << answer;
    if (!answered && !speaking) {
        // Nothing heard: what a child sees, the same run with and without the taps.
        const std::string shot = " --every 0.1";
        const HeadlessRun touched =
            RunHeadless("--scene " + screen + " --lang en --seed 1 --seconds " +
                            std::to_string(spot.at + 1.5) + shot,
                        taps, "touched");
        const HeadlessRun alone =
            RunHeadless("--scene " + screen + " --lang en --seed 1 --seconds " +
                            std::to_string(spot.at + 1.5) + shot,
                        {}, "alone");
        after = FirstDifference(touched, alone, spot.at);
        answered = after >= 0;
        answer = "a change on the screen";
    }
    EXPECT_TRUE(answered || speaking)
        << where << ": nothing answered a tap on nothing for a second, and no voice was speaking "
        << run.folder;
    if (answered)
        std::printf("empty tap %s: %s after %.0f ms\n", where.c_str(), answer.c_str(),
                    after * 1000);
    else if (speaking)
        std::printf("empty tap %s: a voice was speaking\n", where.c_str());

    // The second, while a voice speaks: nothing starts or replaces a voice in its frame.
    const std::int64_t againFrame = presses[1]["frame"].get<std::int64_t>();
    if (!VoiceSpeaking(run, againFrame)) return;
    for (const nlohmann::json& line : run.trace) {
        if (line["frame"].get<std::int64_t>() != againFrame) continue;
        const std::string event = line.value("event", "");
        const bool voice = line.value("clip", "").starts_with("voice/");
        EXPECT_FALSE(voice && event == "clip_started")
            << where << ": a tap on nothing started " << line.value("clip", "")
            << " while a voice was speaking";
        EXPECT_FALSE(voice && event == "clip_stopped" && line.value("reason", "") == "replaced")
            << where << ": a tap on nothing cut " << line.value("clip", "") << " off";
    }
}

INSTANTIATE_TEST_SUITE_P(Map, ScreenHints, ::testing::ValuesIn(ListedScenes()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Map, ScreenAnswers, ::testing::ValuesIn(ListedScenes()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Map, ScreenQuality, ::testing::ValuesIn(ListedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
