/*
 * Sets up the colouring palette and answers its buttons. Awake pairs each ButtonData with the
 * button at the same position, hands over its colours and picture, and subscribes to that button's
 * position event and to the two arrows. Later presses come back through those subscriptions: a
 * palette button moves the marker, and an arrow changes newPosition, which holds the grid's local
 * position between scrolls.
 */
#include "game/minigames/colouring/ButtoManager.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ColorData.h"
#include "game/events/CallbackSimple.h"
#include "game/localization/TranslateMeTextV2.h"
#include "game/minigames/colouring/ButtonColorObject.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void ButtoManager::Awake() {
    // Pairs stop at the shorter list: 8 data entries and 6 buttons set up 6 buttons, and the other
    // 2 entries are left out.
    const std::size_t count = std::min(buttonsData.size(), buttonsColor.size());
    if (buttonsData.size() != buttonsColor.size())
        faults.Report(*this,
                      engine::Str("buttonsData (", buttonsData.size(), ") and buttonsColor (",
                                  buttonsColor.size(), ") must be index-parallel; only the first ",
                                  count, " buttons are set up"));
    for (std::size_t i = 0; i < count; ++i)
        if (ButtonColorObject* button = buttonsColor[i].Get()) SetupButton(*button, buttonsData[i]);
    ConnectArrow(buttonUp, &ButtoManager::MoveUpButtons, "buttonUp");
    ConnectArrow(buttonDown, &ButtoManager::MoveDownButtons, "buttonDown");
    // Read once, so that scrolling changes only y and keeps the grid's own x and z. Later moves
    // work from this stored value and do not read the grid again.
    if (const engine::Transform* grid = buttonGrid.Get()) newPosition = grid->LocalPosition();
}

void ButtoManager::SetupButton(ButtonColorObject& button, const ButtonData& data) {
    button.SetColorsData(data.colorsData);
    if (auto* image = button.GetComponent<engine::Image>()) image->SetSprite(data.butonImage);
    // The label follows the language through its translatable text: entry 0 Spanish, 1 English.
    auto* translate = button.GetComponent<TranslateMeTextV2>();
    // The translator may sit on the button itself or on its label's object; the button is tried
    // first.
    if (!translate && button.buttonText)
        translate = button.buttonText->GetSceneObject().GetComponent<TranslateMeTextV2>();
    if (translate) {
        // An unset colour still adds an empty string, so the entries after it keep their language
        // number. Entries are appended, so the numbering holds only if textList starts out empty.
        for (const auto& colour : data.colorsData)
            translate->textList.push_back(colour ? colour->Text() : std::string());
        translate->SetTextInterface(button.buttonText);
    } else {
        faults.Report(*this, engine::Str("button '", button.GetSceneObject().Path(),
                                         "' needs a TranslateMeTextV2 for its label; the label "
                                         "keeps its first language"));
    }
    engine::Transform* own = &button.GetTransform();
    // The position event carries no argument, so each listener captures its own button's
    // transform; that is how the shared handler knows which button was pressed.
    button.PositionEvent().AddListener(
        *this, [this, own = engine::Ref<engine::Transform>(own)] { SetPositionSelectButton(own); });
    // Must follow SetColorsData, because the button reads its label and voice from those colours.
    button.SetupButton();
}

void ButtoManager::ConnectArrow(const engine::Ref<engine::SceneObject>& arrow,
                                void (ButtoManager::*move)(), const char* field) {
    auto* callback = arrow ? arrow->GetComponent<CallbackSimple>() : nullptr;
    if (!callback) {
        // An unset arrow is accepted silently; only an arrow object without the callback is
        // reported.
        if (arrow) faults.Report(*this, field, "needs a CallbackSimple; it scrolls nothing");
        return;
    }
    callback->SecondEvent().AddListener(*this, [this, move] { (this->*move)(); });
}

void ButtoManager::SetPositionSelectButton(engine::Ref<engine::Transform> button) {
    engine::Transform* marker = buttonSelection.Get();
    const engine::Transform* picked = button.Get();
    // The marker goes to the parent cell, not to the button. A button without a parent leaves the
    // marker where it is.
    const engine::Transform* cell = picked ? picked->Parent() : nullptr;
    if (marker && cell) marker->SetPosition(cell->Position());
}

void ButtoManager::MoveUpButtons() {
    // The last step is cut short at the limit: with moveAmount 50 and limitUp 200, a height of 170
    // becomes 200, not 220. MoveDownButtons does the same towards limitBottom.
    MoveGridTo(std::min(newPosition.y + moveAmount, limitUp));
}

void ButtoManager::MoveDownButtons() {
    MoveGridTo(std::max(newPosition.y - moveAmount, limitBottom));
}

void ButtoManager::MoveGridTo(float height) {
    newPosition.y = height;
    if (engine::Transform* grid = buttonGrid.Get()) grid->SetLocalPosition(newPosition);
}

void ButtoManager::Describe(engine::TypeBuilder<ButtoManager>& t) {
    using B = ButtoManager;
    t.Field("buttonGrid", &B::buttonGrid)
        .Field("buttonSelection", &B::buttonSelection)
        .Field("buttonsData", &B::buttonsData)
        .Field("buttonsColor", &B::buttonsColor)
        .Field("buttonUp", &B::buttonUp)
        .Field("buttonDown", &B::buttonDown)
        .Field("moveAmount", &B::moveAmount)
        .Field("limitBottom", &B::limitBottom)
        .Field("limitUp", &B::limitUp)
        .Field("newPosition", &B::newPosition)
        .Operation("SetPositionSelectButton", &B::SetPositionSelectButton)
        .Operation("MoveUpButtons", &B::MoveUpButtons)
        .Operation("MoveDownButtons", &B::MoveDownButtons);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
