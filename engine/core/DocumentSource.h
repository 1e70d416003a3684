#pragma once
// Where scene and prefab documents (JSON) come from, and which scenes exist.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {

struct SceneInfo {
    std::string name;
    std::string guid;
    std::string key;  // "scenes/Splash"
    int buildIndex = -1;
};

class DocumentSource {
public:
    virtual ~DocumentSource() = default;
    // The parsed document of an asset key such as "prefabs/ErrorManager"; null with `error` set on failure.
    virtual std::shared_ptr<const Json> LoadDocument(std::string_view key, std::string& error) = 0;
    virtual std::vector<SceneInfo> Scenes() = 0;
    // A scene by key, GUID, name or build index ("#3").
    std::optional<SceneInfo> FindScene(std::string_view keyGuidOrName);
    std::optional<SceneInfo> FindScene(int buildIndex);
};

// Documents are `<root>/<key>.json`; scenes are the files of `<root>/scenes/`.
class FolderDocumentSource final : public DocumentSource {
public:
    explicit FolderDocumentSource(std::filesystem::path root);
    std::shared_ptr<const Json> LoadDocument(std::string_view key, std::string& error) override;
    std::vector<SceneInfo> Scenes() override;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache_;
    std::optional<std::vector<SceneInfo>> scenes_;
};

}  // namespace engine
