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

namespace {

std::map<std::string, std::string> ParseArguments(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            throw std::runtime_error("bad argument \"" + key + "\"");
        args[key.substr(2)] = argv[i + 1];
    }
    for (const char* required : {"definition", "art", "emoji-font", "out"})
        if (!args.count(required)) throw std::runtime_error(std::string("missing --") + required);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tools::atlas;
    std::string definitionName = "(no definition)";
    try {
        auto args = ParseArguments(argc, argv);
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
