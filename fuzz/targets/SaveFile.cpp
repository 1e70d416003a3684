// The save file reader, from the envelope's bytes to the sections' load hooks.
#include "fuzz/FuzzTarget.h"
#include "game/progression/save/SaveFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = Brisolo::Managers::ReadSaveFileBytes(fuzz::Text(data, size));
    if (file) file.Value().LoadSaveData();
    return 0;
}
