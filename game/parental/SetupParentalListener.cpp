/*
 * Forwards language changes and show requests to the current gate, looking it up on each call
 * instead of keeping a pointer, so a gate created later is still found.
 */
#include "game/parental/SetupParentalListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/parental/SetupParental.h"

void SetupParentalListener::ChangeLanguage() {
    if (SetupParental* gate = SetupParental::instance.Get()) gate->ChangeLanguage();
}

void SetupParentalListener::Show() {
    if (SetupParental* gate = SetupParental::instance.Get()) gate->Show();
}

void SetupParentalListener::Describe(engine::TypeBuilder<SetupParentalListener>& t) {
    t.Operation("ChangeLanguage", &SetupParentalListener::ChangeLanguage)
        .Operation("Show", &SetupParentalListener::Show);
}
