/*
 * Runs one attempt at the parental gate from showing to hiding. Activating the object leads to
 * OnEnable, which draws one of three pairs, writes the texts for it and tells each shape whether
 * it belongs to the pair. The drawn number in `options` is the shared state: it decides the join
 * flags and also selects the instruction, so a language change can rewrite the text without a new
 * draw. A requester sets the trigger event before Show, because hiding the gate clears it.
 */
#include "game/parental/SetupParental.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/content/TitleData.h"
#include "game/content/TitleDataArray.h"
#include "game/core/Game.h"
#include "game/parental/ParentalCollissionObject.h"

engine::Ref<SetupParental> SetupParental::instance;

namespace {

// Content texts write a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
    // After a replacement `at` stands on the new line break, and the increment steps past it. For
    // the four characters a, backslash, n, b the match is at 1, the text shrinks to three
    // characters and the search goes on at 2.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at)
        text.replace(at, 2, 1, '\n');  // a character, not a literal: g++ 12 -O3 warns falsely
    return text;
}

}  // namespace

void SetupParental::Awake() {
    // The instance is published before the object is deactivated, so listeners can still reach the
    // hidden gate and show it.
    instance = this;
    GetSceneObject().SetActive(false);
}

void SetupParental::OnEnable() {
    // The shapes are initialized before the draw, and their join flags are set in a second pass,
    // so Initialize cannot overwrite a flag of the new attempt.
    for (const engine::Ref<ParentalCollissionObject>& shape : parentalCollissionObjects)
        if (ParentalCollissionObject* s = shape.Get()) s->Initialize();
    options = engine::Random::Range(0, kOptionCount);
    const auto option = static_cast<Options>(options);
    // A shape may join unless the drawn pair is the one that leaves it out. Drawing 1,
    // circleTriangle, gives circle and triangle true and square false, so exactly two flags are
    // set.
    circleJoin = option != Options::squareTriangle;
    squareJoin = option != Options::circleTriangle;
    triangleJoin = option != Options::circleSquare;
    // This has to follow the draw, since the instruction is looked up by `options`.
    ChangeLanguage();
    for (const engine::Ref<ParentalCollissionObject>& shape : parentalCollissionObjects) {
        ParentalCollissionObject* s = shape.Get();
        if (!s) continue;
        switch (s->GetObjectType()) {
            case ObjectType::Circle:
                s->SetCanJoin(circleJoin);
                break;
            case ObjectType::Triangle:
                s->SetCanJoin(triangleJoin);
                break;
            case ObjectType::Square:
                s->SetCanJoin(squareJoin);
                break;
        }
    }
}

void SetupParental::OnDisable() {
    triggerEvent = {};
}

void SetupParental::ChangeLanguage() {
    // The language number is the index into both per-language lists. Caption and instruction are
    // handled separately, so a missing caption does not keep the instruction from being written.
    const int language = static_cast<int>(Tumbalo::NewClass::Game::LanguageIndex());
    const std::string where = engine::Str("SetupParental on '", GetSceneObject().Path(), "'");
    if (language < static_cast<int>(forParentArrays.size())) {
        const Tumbalo::NewClass::TitleData* caption = forParentArrays[language].Get();
        if (engine::Text* label = forParentText.Get(); label && caption)
            label->SetText(WithLineBreaks(caption->Text()));
    } else {
        engine::Log::Warning(engine::Str(where, ": forParentArrays has ", forParentArrays.size(),
                                         " entries, none for language ", language,
                                         ", so the caption stays as it is"));
    }
    if (language >= static_cast<int>(titleDataArrays.size()) || !titleDataArrays[language]) {
        engine::Log::Warning(engine::Str(where, ": titleDataArrays has no entry for language ",
                                         language, ", so the instruction stays as it is"));
        return;
    }
    const auto& titles = titleDataArrays[language]->Titles();
    // `options` is a registered plain int, so it is checked against the titles before it is used
    // as an index.
    if (options < 0 || options >= static_cast<int>(titles.size())) {
        engine::Log::Warning(engine::Str(where, ": option ", options, " has no instruction among ",
                                         titles.size(),
                                         " titles, so the instruction stays as it is"));
        return;
    }
    if (engine::Text* label = optionText.Get(); label && titles[options])
        label->SetText(WithLineBreaks(titles[options]->Text()));
}

void SetupParental::CallTriggerEvent() {
    // Invoking leaves the event installed; it is cleared when the gate is disabled.
    triggerEvent.Invoke();
}

void SetupParental::CallCloseEvent() {
    closeEvent.Invoke();
}

void SetupParental::Show() {
    GetSceneObject().SetActive(true);
}

void SetupParental::Describe(engine::TypeBuilder<SetupParental>& t) {
    using S = SetupParental;
    t.Field("triggerEvent", &S::triggerEvent)
        .Field("closeEvent", &S::closeEvent)
        .Field("parentalCollissionObjects", &S::parentalCollissionObjects)
        .Field("options", &S::options)
        .Field("circleJoin", &S::circleJoin)
        .Field("squareJoin", &S::squareJoin)
        .Field("triangleJoin", &S::triangleJoin)
        .Field("forParentText", &S::forParentText)
        .Field("optionText", &S::optionText)
        .Field("forParentArrays", &S::forParentArrays)
        .Field("titleDataArrays", &S::titleDataArrays)
        .Operation("ChangeLanguage", &S::ChangeLanguage)
        .Operation("CallTriggerEvent", &S::CallTriggerEvent)
        .Operation("CallCloseEvent", &S::CallCloseEvent)
        .Operation("Show", &S::Show);
}
