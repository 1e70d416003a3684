#pragma once
// Animator controllers by document key ("animators/Cook" -> assets/animators/Cook.json), parsed once
// per engine and shared by every animator that names them. The asset catalog's "animator" type reads
// the same files for code that addresses controllers through the catalog.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AnimatorController;
class AssetCatalog;
class Engine;

class AnimatorControllers {
public:
    // Null after logging why (no document source, no such document, a malformed controller); a
    // failed key is reported once per engine.
    static std::shared_ptr<const AnimatorController> Load(Engine& engine, const std::string& key);

    // A controller file; null with `error` set.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& file,
                                                              std::string& error);

    static void RegisterLoader(AssetCatalog& catalog);
};

}  // namespace engine
