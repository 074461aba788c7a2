/*
 * Fills a list with views that are filed in a map under their entry's index. SetData adds to what
 * is already shown, so a caller that replaces the rows calls Clear first. Clear and Remove only
 * deactivate views, and AddItem wakes the same ones again under their old keys.
 */
#include "game/frontend/rewards/data_list.h"

#include "engine/ui/layout.h"

namespace tocalune::Velkaro {

void DataList::SetData(const DataListOptions& data) {
    _data = data;
    for (const UIBehaviourOptions& entry : _data.list) AddItem(entry, _data.prefab);
}

void DataList::AddItem(const UIBehaviourOptions& options, const Template& prefab) {
    Ref<UIBehaviour>& view = items[options.index];
    // A key that was seen before keeps its view, so passing another prefab has no effect on it.
    if (!view) view = CreateInstance(prefab, object(), true).get<UIBehaviour>();
    view->SetData(options);
    view->object().setActive(true);
    if (object().get<ColumnLayout>() || object().get<GridLayout>()) UpdateHeight();
}

void DataList::Clear() {
    for (const auto& item : items) Remove(item.first);
}

void DataList::Remove(int itemId) {
    if (const Ref<UIBehaviour> view = GetItem(itemId)) view->object().setActive(false);
}

Ref<UIBehaviour> DataList::GetItem(int itemId) const {
    const auto found = items.find(itemId);
    return found == items.end() ? nullptr : found->second;
}

void DataList::Refresh() {
    for (const auto& [key, view] : items) {
        if (view) view->Refresh();
    }
}

void DataList::UpdateHeight() {
    startRoutine(refitHeight());
}

Routine DataList::refitHeight() {
    // The height is read after the wait, so rows added in the meantime count as well.
    co_await seconds(0.1f);
    rectTransform->size.y = object().get<Layout>()->preferredHeight();
}

Object& DataList::CreateInstance(const Template& prefab, Object& parent, bool active) {
    return instantiate(prefab, parent).setActive(active);
}

}  // namespace tocalune::Velkaro
