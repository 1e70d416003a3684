// brisolo_atlas_builder: builds one sprite atlas (PNG + JSON frame index) from its definition.
//   --definition FILE   art/atlases/<name>.json
//   --art DIR           the art folder SVG paths are relative to
//   --emoji-font FILE   the colour emoji font
//   --out DIR           where <name>.png and <name>.json go
//   --depfile FILE      optional: Make-style list of every file read
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "tools/atlas-builder/AtlasBuilder.h"
#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/EmojiRasterizer.h"
#include "tools/common/BuildOutput.h"
#include "tools/common/ToolArguments.h"

int main(int argc, char** argv) {
    using namespace tools::atlas;
    std::string definitionName = "(no definition)";
    try {
        auto args = tools::ParseToolArguments(argc, argv, {"definition", "art", "emoji-font", "out"});
        const std::filesystem::path definitionPath = args["definition"];
        definitionName = definitionPath.string();
        const AtlasDefinition definition = ParseAtlasDefinition(tools::ReadTextFile(definitionPath));
        if (definition.name != definitionPath.stem().string())
            throw std::runtime_error("atlas \"" + definition.name + "\" must live in a file named " +
                                     definition.name + ".json");
        const EmojiRasterizer emoji(args["emoji-font"]);
        const AtlasBuilder builder(args["art"], emoji);
        BuiltAtlas built = builder.Build(definition);
        WriteAtlas(built, definition.name, args["out"]);
        if (args.count("depfile")) {
            built.inputs.push_back(definitionPath);
            built.inputs.push_back(args["emoji-font"]);
            tools::WriteDepfile(args["depfile"],
                                std::filesystem::path(args["out"]) / (definition.name + ".png"),
                                built.inputs);
        }
        fmt::print("atlas {}: {} sprites, {}x{}\n", definition.name, definition.sprites.size(), built.width,
                   built.height);
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "atlas-builder: error: {}: {}\n", definitionName, e.what());
        return 1;
    }
}
