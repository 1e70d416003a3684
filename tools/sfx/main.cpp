// brisolo_sfx: synthesizes one sound group (WAVs + index) from its recipe file.
//   --recipe FILE    assets/sounds/<label>.json
//   --out DIR        where <label>/ and <label>.json go
//   --depfile FILE   optional: Make-style list of every recipe file read
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "tools/common/BuildOutput.h"
#include "tools/common/ToolArguments.h"
#include "tools/sfx/RecipeParser.h"
#include "tools/sfx/SoundGroupWriter.h"

int main(int argc, char** argv) {
    using namespace tools::sfx;
    std::string recipeName = "(no recipe)";
    try {
        auto args = tools::ParseToolArguments(argc, argv, {"recipe", "out"});
        const std::filesystem::path recipe = args["recipe"];
        recipeName = recipe.string();
        const SoundGroupRecipe group = LoadSoundGroup(recipe);
        if (group.label != recipe.stem().string())
            throw std::runtime_error("group \"" + group.label + "\" must live in a file named " +
                                     group.label + ".json");
        WriteSoundGroup(group, args["out"]);
        if (args.count("depfile"))
            tools::WriteDepfile(args["depfile"], std::filesystem::path(args["out"]) / (group.label + ".json"),
                                group.inputs);
        fmt::print("sound group {}: {} clips\n", group.label, group.clips.size());
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "sfx: error: {}: {}\n", recipeName, e.what());
        return 1;
    }
}
