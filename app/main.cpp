// The Brisolo executable: parses the command line and runs the game.
#include <iostream>
#include <variant>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "game/GameSetup.h"
#ifdef BRISOLO_DEBUG_TOOLS
#include "game/debug/DebugTools.h"
#endif

// Turns the command line into options or an error, builds the application, fills its setup and
// returns what Run returns. A bad command line exits with 2 and a help request with 0, both before
// an Application is made.
int main(int argc, char** argv) {
    auto parsed = engine::AppOptions::Parse(argc, argv);
    if (auto* error = std::get_if<engine::AppOptions::Error>(&parsed)) {
        std::cerr << "brisolo: " << error->message << "\n\n" << engine::AppOptions::Usage("brisolo");
        return 2;
    }
    // A reference into parsed, which lives until main returns, so it stays valid through Run.
    const auto& options = std::get<engine::AppOptions>(parsed);
    if (options.help) {
        std::cout << engine::AppOptions::Usage("brisolo");
        return 0;
    }
    engine::Application application(options);
    engine::AppSetup setup = Brisolo::MakeGameSetup(BRISOLO_SOURCE_ASSETS, BRISOLO_BUILT_ASSETS);
#ifdef BRISOLO_DEBUG_TOOLS
    Brisolo::Debug::AddDebugTools(setup);
#endif
    return application.Run(setup);
}
