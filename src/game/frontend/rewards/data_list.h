#pragma once

#include <map>
#include <vector>

#include "engine/core/template.h"
#include "game/frontend/rewards/ui_behaviour.h"

namespace tocalune::Velkaro {

struct DataListOptions : UIBehaviourOptions {
    Template prefab;  ///< carries a UIBehaviour
    std::vector<UIBehaviourOptions> list;
};

/// Shows one view for each entry of a list. A key's view is made once, and after that only hidden and reused.
class DataList : public UIBehaviour {
public:
    using UIBehaviour::SetData;
    void SetData(const DataListOptions& data);
    void AddItem(const UIBehaviourOptions& options, const Template& prefab);
    void Clear();
    void Remove(int itemId);
    Ref<UIBehaviour> GetItem(int itemId) const;
    void Refresh() override;

    /// A moment later, the list takes the height that its layout needs.
    void UpdateHeight();
    Object& CreateInstance(const Template& prefab, Object& parent, bool active);

private:
    Routine refitHeight();

    DataListOptions _data;
    std::map<int, Ref<UIBehaviour>> items;
};

}  // namespace tocalune::Velkaro
