/*
 * Wires a drawing together when it wakes and then decides, from the state of its regions, whether
 * it is finished. Awake gives the non-empty groups the shared check event, flattens their regions
 * into drawObjectsList and connects the load event to the scene's DrawLoader. Later checks read
 * that flat list, while RegionCount reads the groups and so works before Awake has filled the
 * list.
 */
#include "game/minigames/colouring/DrawGroup.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawLoader.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void DrawGroup::Awake() {
    // SetupDrawElement takes the event by value, so the listener goes on before the event is
    // handed out.
    checkEvent.AddListener(*this, [this] { CallCheckAllIsPainted(); });
    for (GroupCollection& group : groupCollections) {
        if (group.drawElements.empty()) continue;
        group.SetColorID(checkEvent);
        group.SetDrawGroup(engine::Ref<DrawGroup>(this));
    }
    // Null entries are dropped here. Regions are appended, so anything already in the list stays
    // and is checked too.
    for (const GroupCollection& group : groupCollections)
        for (const auto& region : group.drawElements)
            if (region) drawObjectsList.push_back(region);
    if (drawObjectsList.empty())
        faults.Report(*this, engine::Str("a drawing needs at least one region and its ",
                                         groupCollections.size(),
                                         " group collections hold none; it cannot be painted"));
    if (DrawLoader* loader = GetWorld().FindFirstObjectByType<DrawLoader>())
        eventLoadNextDraw.AddListener(*loader, [loader] { loader->LoadNextDraw(); });
}

void DrawGroup::OnEnable() {
    // Lets a drawing that comes round again ask for the next one once more; the regions' paint is
    // left alone.
    incresed = false;
}

int DrawGroup::RegionCount() const {
    int count = 0;
    for (const GroupCollection& group : groupCollections)
        count +=
            static_cast<int>(std::count_if(group.drawElements.begin(), group.drawElements.end(),
                                           [](const auto& region) { return bool(region); }));
    return count;
}

void DrawGroup::CallCheckAllIsPainted() {
    // A region that can still be painted blocks completion: with three regions and one of them
    // paintable, none_of gives false. A reference that has become null counts as done.
    allIsPainted =
        std::none_of(drawObjectsList.begin(), drawObjectsList.end(),
                     [](const auto& region) { return region && region->CanCallEvent(); });
    if (!allIsPainted) return;
    eventDrawComplete.Invoke();
    // Another check on a finished drawing raises the completion events again; the flag holds back
    // only this request, until OnEnable clears it.
    if (!incresed) {
        eventLoadNextDraw.Invoke();
        incresed = true;
    }
    if (isLastDraw) eventLastDrawComplete.Invoke();
}

void DrawGroup::ResetDrawObjects() {
    for (const auto& region : drawObjectsList)
        if (DrawElement* r = region.Get()) r->ResetSetColor();
}

void DrawGroup::Describe(engine::TypeBuilder<DrawGroup>& t) {
    using D = DrawGroup;
    t.Field("drawObjectsList", &D::drawObjectsList)
        .Field("groupCollections", &D::groupCollections)
        .Field("allIsPainted", &D::allIsPainted)
        .Field("checkEvent", &D::checkEvent)
        .Field("eventDrawComplete", &D::eventDrawComplete)
        .Field("eventLoadNextDraw", &D::eventLoadNextDraw)
        .Field("eventLastDrawComplete", &D::eventLastDrawComplete)
        .Field("isLastDraw", &D::isLastDraw)
        .Field("incresed", &D::incresed)
        .Property("IsLastDraw", &D::IsLastDraw, &D::SetIsLastDraw)
        .Operation("CallCheckAllIsPainted", &D::CallCheckAllIsPainted)
        .Operation("ResetDrawObjects", &D::ResetDrawObjects);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
