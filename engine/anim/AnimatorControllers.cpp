/*
 * Supplies parsed controllers by two routes. Load fetches a document by key and remembers the
 * outcome in the engine's statics; LoadFile reads one file for the asset catalog and leaves that
 * cache alone. Both end in AnimatorController::Parse, so they enforce the same format.
 */
#include "engine/anim/AnimatorControllers.h"

#include <map>
#include <set>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// Failures are kept as well as successes, so a key that failed is not tried again while this cache
// lives, even if its document turns up later.
struct ControllerCache {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    std::set<std::string, std::less<>> failed;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(Engine& engine, const std::string& key) {
    auto& cache = engine.GetStatics().Get<ControllerCache>();
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
    if (cache.failed.contains(key)) return nullptr;

    std::string error;
    std::shared_ptr<const AnimatorController> controller;
    if (auto* documents = engine.Service<DocumentSource>()) {
        if (auto json = documents->LoadDocument(key, error)) {
            auto parsed = AnimatorController::Parse(*json, key);
            if (parsed) {
                controller = parsed.Value();
            } else {
                error = parsed.Error();
            }
        }
    } else {
        error = "there is no document source";
    }
    // A missing source, a document that did not load and a failed parse all meet here, each having
    // left its reason in `error`.
    if (!controller) {
        Log::Error("Animator controller \"{}\" not loaded: {}", key, error);
        cache.failed.insert(key);
        return nullptr;
    }
    cache.loaded.emplace(key, controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllers::LoadFile(const std::filesystem::path& file,
                                                                        std::string& error) {
    auto text = ReadFileBounded(file, kMaxDocumentBytes);
    if (!text) {
        error = text.Error();
        return nullptr;
    }
    // Repeated keys are refused because one value would otherwise silently replace the other.
    auto json = ParseJson(text.Value(), ParseOptions{.rejectDuplicateKeys = true});
    if (!json) {
        error = file.string() + ": " + json.Error();
        return nullptr;
    }
    // Named by the bare file name, "Cook" for Cook.json, whereas Load uses the whole key,
    // "animators/Cook".
    auto parsed = AnimatorController::Parse(json.Value(), file.stem().string());
    if (!parsed) {
        error = parsed.Error();
        return nullptr;
    }
    return parsed.Value();
}

void AnimatorControllers::RegisterLoader(AssetCatalog& catalog) {
    catalog.RegisterLoader<const AnimatorController>("animator", &AnimatorControllers::LoadFile);
}

}  // namespace engine
