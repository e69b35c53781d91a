/*
 * Binds names to the members that ScaleObjectAnimation inherits from ScalePunch, since the class
 * adds no state or behaviour of its own.
 */
#include "game/animation/ScaleObjectAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {

void ScaleObjectAnimation::Describe(engine::TypeBuilder<ScaleObjectAnimation>& t) {
    using S = ScaleObjectAnimation;
    // The members belong to ScalePunch, so one renamed there must be renamed here too; the quoted
    // names are separate strings.
    t.Field("scaleRef", &S::scaleRef)
        .Field("scaleObject", &S::scaleObject)
        .Field("keepScaling", &S::keepScaling)
        .Field("isScaling", &S::isScaling)
        .State("mySequence", &S::mySequence)
        .Property("KeepScaling", &S::KeepScaling, &S::SetKeepScaling)
        .Property("IsScaling", &S::IsScaling, &S::SetIsScaling)
        .Operation("ResetScale", &S::ResetScale)
        .Operation("PunchScale", &S::PunchScale);
}

}  // namespace Quirlo::NewClass::Utils::Events
