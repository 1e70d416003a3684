/*
 * Finds a sprite's size from the JSON index of its atlas without loading the picture. FrameSize
 * splits the address into atlas and frame name, Frames supplies the parsed index from a cache, and
 * ReadFrames fills that cache through the asset catalog on the first request.
 */
#include "game/gameplay/layout/AtlasFrameIndex.h"

#include <fmt/format.h>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"

namespace MapExporter {
namespace {

// 4 MiB, the limit passed to the bounded read.
constexpr std::size_t kMaxIndexBytes = std::size_t{4} << 20;
constexpr float kPixelsPerUnit = 100;

engine::Result<engine::Json> ReadFrames(const std::string& atlas) {
    using Read = engine::Result<engine::Json>;
    auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>();
    if (!catalog) return Read::Failure("no asset catalog");
    const auto location = catalog->Find(atlas);
    if (!location) return Read::Failure(fmt::format("the catalog has no atlas \"{}\"", atlas));
    auto text = engine::ReadFileBounded(location->path, kMaxIndexBytes);
    if (!text) return Read::Failure(text.Error());
    auto json = engine::ParseJson(text.Value());
    if (!json) return Read::Failure(json.Error());
    const engine::Json& index = json.Value();
    if (!index.is_object() || !index.contains("frames") || !index["frames"].is_object())
        return Read::Failure(fmt::format("the index of \"{}\" has no frames", atlas));
    return Read::Success(index["frames"]);
}

}  // namespace

// A failed read is stored as an empty entry with its reason, so a bad atlas is read once and later
// calls repeat the same message. The returned pointer stays valid as the cache grows, since
// std::map does not move its elements.
const engine::Json* AtlasFrameIndex::Frames(const std::string& atlas, std::string& why) {
    auto found = frames_.find(atlas);
    if (found == frames_.end()) {
        auto read = ReadFrames(atlas);
        if (!read) failures_[atlas] = read.Error();
        found = frames_.emplace(atlas, read ? std::optional(std::move(read).Value()) : std::nullopt).first;
    }
    if (!found->second) {
        why = failures_[atlas];
        return nullptr;
    }
    return &*found->second;
}

std::optional<engine::Vec2> AtlasFrameIndex::FrameSize(const std::string& address, std::string& why) {
    const auto parsed = engine::ParseAssetAddress(address);
    if (!parsed || !parsed.Value().HasSubAsset()) {
        why = fmt::format("\"{}\" is not a sprite address", address);
        return std::nullopt;
    }
    const engine::Json* frames = Frames(parsed.Value().key, why);
    if (!frames) return std::nullopt;
    const auto frame = frames->find(parsed.Value().subAsset);
    // A missing or non-numeric member becomes -1, which the size test below rejects together with
    // zero. The lambda dereferences the frame, so the tests for end and for an object must come
    // before it in that condition.
    const auto number = [&frame](const char* key) {
        const auto member = frame->find(key);
        return member != frame->end() && member->is_number() ? member->get<float>() : -1.0f;
    };
    if (frame == frames->end() || !frame->is_object() || number("w") <= 0 || number("h") <= 0) {
        why =
            fmt::format("the atlas \"{}\" has no sprite \"{}\"", parsed.Value().key, parsed.Value().subAsset);
        return std::nullopt;
    }
    // A frame of 250 by 120 pixels gives 2.5 by 1.2 units.
    return engine::Vec2{number("w") / kPixelsPerUnit, number("h") / kPixelsPerUnit};
}

}  // namespace MapExporter
