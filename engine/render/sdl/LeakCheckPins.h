#pragma once
// Under AddressSanitizer only: keeps the shared libraries loaded so far mapped until the process
// ends. SDL unloads the GL driver it loaded for a window's renderer before the leak check runs at
// exit; what the driver still held would then be reported from unmapped code, which no suppression
// can name (its frames even take the names of whatever is mapped there next).
namespace engine {

void PinLoadedLibrariesForLeakCheck();

}  // namespace engine
