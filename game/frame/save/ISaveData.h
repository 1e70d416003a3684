#pragma once
// A saved section of the save file. Maps and dates have no saved form of their own, so each section
// keeps a list or a date text beside them and converts in these two hooks.
namespace Brisolo::Managers {

class ISaveData {
public:
    virtual ~ISaveData() = default;
    // Before a save: maps and dates into their saved list and date-text members.
    virtual void PrepareSaveData() = 0;
    // After a load: rebuild the maps and dates from them.
    virtual void LoadSaveData() = 0;

protected:
    ISaveData() = default;
    ISaveData(const ISaveData&) = default;
    ISaveData(ISaveData&&) = default;
    ISaveData& operator=(const ISaveData&) = default;
    ISaveData& operator=(ISaveData&&) = default;
};

}  // namespace Brisolo::Managers
