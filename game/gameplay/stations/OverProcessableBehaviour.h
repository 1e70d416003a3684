#pragma once
// A timed station: it takes one item from the cook's trays, runs a rule of its process for its
// upgrade level's processing time and hands the result back. Left waiting, the result burns after
// the over-processing time. Base of the ovens, hot plates, processable and sequence stations.
#include "game/content/ProcessModel.h"
#include "game/content/ProcessRequirementsModel.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/stations/IngredientImage.h"
#include "game/gameplay/stations/ItemStorageBehaviour.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class OverProcessableBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(OverProcessableBehaviour, ObjectBehaviour)
public:
    using Trays = std::vector<engine::Ref<CharacterTray>>;
    using Item = std::shared_ptr<Models::IngredientItem>;

    bool showImageOnProcess = false;  // needs spriteOnProcess
    engine::Ref<IngredientImage> spriteOnProcess;
    bool hasStorage = false;
    engine::Ref<ItemStorageBehaviour> itemStorageBehaviour;  // authored as "ItemStorageBehaviour"
    float processTime = 30;                                  // the time left of the running phase
    bool stopTimer = false;
    bool processing = false;
    bool overProcessing = false;  // the result is ready and waiting to burn
    bool isItemOverProcessed = false;
    bool burnTimedInTutorial = false;  // the burn phase counted while a tutorial ran
    Models::StationsModel stationsModel;
    Models::ProcessModel processModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;
    Models::ProcessRequirementsModel currentProcess;
    bool firstRemoveSound = true;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override;
    void Use(const Models::Text& ingredientId) override;

    virtual void ResetValues();
    virtual void AdvanceTimer();
    virtual void OverProcess();
    // A result whose burn phase ran under a tutorial starts its burn timer again once it is over.
    void RestartBurnAfterTutorial();
    virtual Item CreateItem();
    virtual void SetAnimation(engine::Animator* target, const std::string& trigger);
    virtual bool HasValidProcess() const { return currentProcess.IsValid(); }
    virtual bool IsOccupedObject() const { return slot != nullptr; }
    virtual void PlayStartProcessSound();
    virtual void PlayReadySound();

    void Process();
    void RemoveProcess(bool setAnimation);
    void ReceiveAndProcess(const Trays& trays);
    void SwapAndProcess(const Trays& trays);
    bool ValidateTrayItemProccess(const CharacterTray& tray, Models::ProcessRequirementsModel& rule) const;
    void Swap(CharacterTray& tray, const Models::ProcessRequirementsModel& rule);
    void PutItensOnStorage();
    void OccupyObject(const Models::IngredientItem& item);
    // The result lies on the station until the cook takes it; the process stays valid.
    void OccupyTable(Item item);

    bool IsProcessing() const { return processing; }
    bool IsOverProcessing() const { return overProcessing; }
    bool IsStopTimer() const { return stopTimer; }

protected:
    // The station's content record, level times and process, read at every refresh.
    void ReadContent();
    // The trigger "locked" or "idle" by the lock state.
    void SetRestingAnimation();
    // Whether the attached storage can take a result now: a single spot must be empty.
    bool StorageHasRoom() const;
    void ShowOnPlate(const Models::IngredientItem& item);
    void ShowBurntOnPlate();
    void RemovePlateImage();
    void RemoveProcessImage();
    // The tray-list of the cook; empty without one.
    static Trays CookTrays();
    // A fresh item of the current rule's result, holding the count of the held item.
    Item MakeResult(bool burnt, std::int32_t countWithoutItem) const;
    // Counts the processing phase down; true on the frame it runs out.
    bool CountDownProcessing();
    // The processing phase of a station that never burns: true on the frame it runs out, with the
    // station stopped and its dial hidden. Held while the level is paused unless told otherwise.
    bool FinishProcessing(bool heldByPause = true);
};

}  // namespace Brisolo::Gameplay
