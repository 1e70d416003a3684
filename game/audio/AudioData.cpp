/*
 * Turns a sound group's JSON index into an AudioData record and offers this to the asset catalog
 * as a loader. The loader reads the file with a size limit, parses it and hands it to FromIndex,
 * which checks every entry before building the clip locations. One bad entry fails the whole
 * index, so a partly filled group is never returned.
 */
#include "game/audio/AudioData.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/storage/AtomicFile.h"

namespace Brisolo {
namespace {

// Gives null for a missing key and for a value that is not text alike. The pointer refers into the
// JSON object, so it must not be used after that object is gone.
const std::string* TextMember(const engine::Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return nullptr;
    return found->get_ptr<const std::string*>();
}

// A clip path from the index: relative, without "..", so an index can only name files of its group.
bool IsSafeRelativePath(const std::string& text) {
    if (text.empty()) return false;
    const std::filesystem::path path(text);
    // On Windows a path such as "C:clip.ogg" is not absolute yet still has a root name, so the
    // root checks are needed as well.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        // Whole path parts are compared: "a/../b.ogg" is refused, while "a..b.ogg" passes.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

engine::Result<AudioData> AudioData::FromIndex(const engine::Json& index,
                                               const std::filesystem::path& folder) {
    using R = engine::Result<AudioData>;
    if (!index.is_object()) return R::Failure("a sound-group index must be a JSON object");
    const std::string* group = TextMember(index, "group");
    if (!group || group->empty()) return R::Failure("the index has no \"group\" text");
    auto items = index.find("items");
    if (items == index.end() || !items->is_array()) return R::Failure("the index has no \"items\" list");
    // Checked before the reserve below, so a damaged index cannot ask for a huge allocation.
    // Exactly 4096 items still pass.
    if (items->size() > kMaxItems)
        return R::Failure("the index lists more than " + std::to_string(kMaxItems) + " clips");

    AudioData data;
    data.name = *group;
    data.audioItems.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        const engine::Json& entry = (*items)[i];
        const std::string where = "item " + std::to_string(i);
        if (!entry.is_object()) return R::Failure(where + " is not an object");
        const std::string* id = TextMember(entry, "id");
        const std::string* file = TextMember(entry, "file");
        if (!id || id->empty()) return R::Failure(where + " has no \"id\" text");
        if (!file || !IsSafeRelativePath(*file))
            return R::Failure(where + " (" + *id + ") has no relative \"file\"");
        AudioItem item;
        item.audioID = *id;
        item.audioReference.address = *file;
        item.audioReference.type = "audio";
        // The address keeps the text from the index, while the path is joined to the folder:
        // "sounds" and "ui/tap.ogg" give "sounds/ui/tap.ogg".
        item.audioReference.path = folder / *file;
        data.audioItems.push_back(std::move(item));
    }
    return R::Success(std::move(data));
}

void RegisterAudioDataLoader(engine::AssetCatalog& catalog) {
    catalog.RegisterLoader<AudioData>(
        AudioData::kCatalogType,
        [](const std::filesystem::path& path, std::string& error) -> std::shared_ptr<AudioData> {
            auto text = engine::ReadFileBounded(path, engine::kMaxDocumentBytes);
            if (!text) {
                error = text.Error();
                return nullptr;
            }
            auto json = engine::ParseJson(text.Value(), {.rejectDuplicateKeys = true});
            if (!json) {
                error = json.Error();
                return nullptr;
            }
            // Clip files are looked for beside the index, so the group's folder can move as a
            // whole.
            auto data = AudioData::FromIndex(json.Value(), path.parent_path());
            if (!data) {
                error = data.Error();
                return nullptr;
            }
            return std::make_shared<AudioData>(std::move(data).Value());
        });
}

}  // namespace Brisolo
