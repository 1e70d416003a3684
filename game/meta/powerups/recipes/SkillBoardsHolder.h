#pragma once
// Holds the kitchen's recipe boards, in hierarchy order, and binds board i to power-up i of the
// catalogue (lowest requirement first).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brisolo::UI {

class SkillBoardView;

class SkillBoardsHolder : public engine::Component {
    ENGINE_COMPONENT(SkillBoardsHolder, engine::Component)
public:
    std::vector<engine::Ref<SkillBoardView>> skillBoards;

    void Start() override;
    // More boards than power-ups is a content error: the extra boards stay unbound.
    void UpdateUnlockedSkillsData();

private:
    void CollectBoards();
};

}  // namespace Brisolo::UI
