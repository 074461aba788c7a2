/*
 * Holds the widgets of a quest row together with the quest it shows. SetData brings the quest in,
 * and the click handlers hand the whole row to the window, which reads the quest back through
 * GetQuest.
 */
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "game/frontend/rewards/progress_bar.h"
#include "game/frontend/rewards/quest_manager.h"
#include "game/frontend/rewards/ui_behaviour.h"

namespace tocalune::Velkaro {

/// One quest's row in the quest window above it.
class QuestItem : public UIBehaviour {
public:
    Ref<Image> BG;
    Ref<Object> ClaimedLabel;
    Ref<Text> DescriptionText;
    Ref<Text> ProgressText;
    Ref<Velkaro::ProgressBar> ProgressBar;
    Ref<Image> RewardIcon;
    Ref<Text> RewardCountText;
    Ref<Object> GoButton;
    Ref<Object> ClaimButton;
    Color ClaimedColor;

    void SetData(const UIBehaviourOptions& data) override;
    const std::optional<QuestManager::Quest>& GetQuest() const { return _quest; }

    void OnClickGoButton();
    void OnClickClaimButton();

private:
    void showQuest(const QuestManager::Quest& quest);

    // Empty until SetData has run; it is a copy, so later edits of the manager's table do not
    // reach it.
    std::optional<QuestManager::Quest> _quest;
};

}  // namespace tocalune::Velkaro
