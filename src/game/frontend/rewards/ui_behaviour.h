/*
 * Keeps what a list item was last given and hands it back to derived views, which can also look up
 * typed components above or below themselves.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace tocalune::Velkaro {

struct UIBehaviourOptions {
    int index = 0;  ///< the item's key
    std::string itemId;
};

/// Base of the views that a DataList shows.
class UIBehaviour : public Behaviour {
public:
    Ref<UiRect> rectTransform;

    // An override that skips this base version leaves both getters returning the previous options.
    virtual void SetData(const UIBehaviourOptions& options) { _options = options; }
    virtual void Refresh() {}

    const UIBehaviourOptions& _GetOptions() const { return _options; }
    const std::string& GetItemId() const { return _options.itemId; }

    template <class T>
    Ref<T> Up() const {
        return object().getInParents<T>();
    }
    template <class T>
    Ref<T> Down() const {
        return object().getInChildren<T>();
    }

private:
    // Final, so that no derived view can replace it and leave rectTransform unset.
    void onCreate() final { rectTransform = object().get<UiRect>(); }

    UIBehaviourOptions _options;
};

}  // namespace tocalune::Velkaro
