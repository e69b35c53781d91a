/*
 * Puts the opening of the store page behind the parental gate: Action raises callParental and
 * registers OpenURL on the gate's trigger event, and OpenURL fetches the address and gives it to
 * the device.
 */
#include "game/menus/RateUs.h"

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/menus/StoreListing.h"
#include "game/parental/SetupParental.h"

namespace Tumbalo::NewClass {

RateUs::RateUs() : androidRateURL(StoreListing::kBuiltInAddress) {}

void RateUs::Action() {
    callParental.Invoke();
    SetupParental* gate = SetupParental::instance.Get();
    if (!gate) return;
    // Starting from an empty event drops a listener left by an earlier request, so repeated calls
    // do not add up to several openings.
    gate->SetTriggerEvent({});
    gate->TriggerEvent().AddListener(*this, &RateUs::OpenURL);
}

void RateUs::OpenURL() {
    androidRateURL = StoreListing::Address(GetWorld());
    GetWorld().GetService<engine::Device>().OpenUrl(androidRateURL);
}

bool RateUs::IsPlayServicesAvailable() const {
    return engine::Device::IsAndroid();
}

void RateUs::Describe(engine::TypeBuilder<RateUs>& t) {
    using R = RateUs;
    t.Field("androidRateURL", &R::androidRateURL)
        .Field("callParental", &R::callParental)
        .Operation("Action", &R::Action)
        .Operation("OpenURL", &R::OpenURL)
        .Operation("IsPlayServicesAvailable", &R::IsPlayServicesAvailable);
}

}  // namespace Tumbalo::NewClass
