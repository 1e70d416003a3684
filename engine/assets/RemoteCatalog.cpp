/*
 * Turns the remote catalog's JSON into packs whose names, file lists and assets have been checked
 * against each other. ReadRemoteCatalog loads the text, ParseRemoteCatalog walks the packs, and
 * ParsePack handles each one with ParseFile for its files and the shared fragment parser for its
 * assets. Parsing is all or nothing: the first problem is returned as an error and no packs are
 * answered. PackTransfer builds paths from these names and compares files with these sizes and
 * hashes, so the checks here are its preconditions.
 */
#include "engine/assets/RemoteCatalog.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/assets/CatalogFragment.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// 16 MiB, or 16777216 bytes.
constexpr std::size_t kMaxCatalogBytes = std::size_t{16} << 20;

using Packs = Result<RemoteCatalog>;

// The name becomes a folder directly under both the remote root and the cache. Without '/' or '.',
// it cannot climb out with "..", nor equal another pack's "<name>.partial" folder.
bool IsPackName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Also rewrites the text to lower case in place, "AB3F" becoming "ab3f", because PackTransfer
// compares hashes as plain strings. After a false answer the text may be partly rewritten.
bool IsSha256Hex(std::string& text) {
    if (text.size() != 64) return false;
    for (char& c : text) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Result<RemoteFile> ParseFile(const Json& item) {
    using R = Result<RemoteFile>;
    if (!item.is_object()) return R::Failure("a file is not an object");
    RemoteFile file;
    // Members are accepted by name and type together, so a negative or fractional size ends in the
    // error branch like an unknown member does.
    for (const auto& [name, value] : item.items()) {
        if (name == "path" && value.is_string()) {
            file.path = value.get<std::string>();
        } else if (name == "size" && value.is_number_unsigned()) {
            file.size = value.get<std::uint64_t>();
        } else if (name == "sha256" && value.is_string()) {
            file.sha256 = value.get<std::string>();
        } else {
            return R::Failure(fmt::format("file member \"{}\" is unknown or of the wrong type", name));
        }
    }
    // A missing path is caught here too, since it is still empty and an empty path is refused.
    if (!IsContainedRelativePath(file.path))
        return R::Failure("file path \"" + file.path + "\" leaves its pack");
    // Absence has to be asked of the JSON: 0 is a valid size, so the field's value cannot tell an
    // empty file from a missing member.
    if (!item.contains("size")) return R::Failure("file \"" + file.path + "\" has no size");
    if (!IsSha256Hex(file.sha256)) return R::Failure("file \"" + file.path + "\" has no valid sha256");
    return R::Success(std::move(file));
}

// The cache folder is needed because asset paths are made absolute at the place the pack will
// occupy once downloaded, before any of its files exist there.
Result<RemotePack> ParsePack(const Json& item, const std::filesystem::path& cacheDir) {
    using R = Result<RemotePack>;
    if (!item.is_object()) return R::Failure("a pack is not an object");
    for (const auto& [name, value] : item.items()) {
        if (name != "name" && name != "files" && name != "assets")
            return R::Failure(fmt::format("unknown pack member \"{}\"", name));
    }
    RemotePack pack;
    // A missing or non-string name leaves the field empty, which the name check then refuses.
    if (auto name = item.find("name"); name != item.end() && name->is_string())
        pack.name = name->get<std::string>();
    if (!IsPackName(pack.name)) return R::Failure("a pack name must be letters, digits, '_' or '-'");
    const auto fail = [&pack](const std::string& why) {
        return R::Failure("pack " + pack.name + ": " + why);
    };
    auto files = item.find("files");
    if (files == item.end() || !files->is_array()) return fail("no \"files\" list");
    // Normalized paths, so "img/a.png" and "img/./a.png" count as the same file.
    std::set<std::filesystem::path> paths;
    for (const Json& fileJson : *files) {
        auto file = ParseFile(fileJson);
        if (!file) return fail(file.Error());
        if (!paths.insert(std::filesystem::path(file.Value().path).lexically_normal()).second)
            return fail("file \"" + file.Value().path + "\" listed twice");
        pack.files.push_back(std::move(file).Value());
    }
    const std::filesystem::path packDir = (cacheDir / pack.name).lexically_normal();
    // A pack without "assets" gets an empty list and is still valid.
    Json fragment = {{"assets", item.value("assets", Json::array())}};
    auto assets =
        ParseCatalogFragment(fragment, "pack " + pack.name, FragmentRoots{{{"pack", packDir}}, "pack"});
    if (!assets) return R::Failure(assets.Error());
    for (const AssetLocation& asset : assets.Value()) {
        // Ties each asset to a file that has a listed size and hash: with the pack in
        // "/cache/food", "/cache/food/img/a.png" becomes "img/a.png", which must be among the
        // listed files.
        if (!paths.count(asset.path.lexically_relative(packDir)))
            return fail("asset \"" + asset.address + "\" names a file the pack does not list");
    }
    pack.assets = std::move(assets).Value();
    return R::Success(std::move(pack));
}

}  // namespace

std::uint64_t RemotePack::Size() const {
    std::uint64_t total = 0;
    for (const RemoteFile& file : files) total += file.size;
    return total;
}

bool RemotePack::Holds(std::string_view keyOrLabel) const {
    return std::any_of(assets.begin(), assets.end(), [keyOrLabel](const AssetLocation& asset) {
        // Without the empty test, an empty query would match every asset that has no GUID.
        return asset.address == keyOrLabel || (!asset.guid.empty() && asset.guid == keyOrLabel) ||
               std::find(asset.labels.begin(), asset.labels.end(), keyOrLabel) != asset.labels.end();
    });
}

Packs ParseRemoteCatalog(const Json& json, const std::filesystem::path& cacheDir) {
    if (!json.is_object() || !json.contains("packs") || !json["packs"].is_array())
        return Packs::Failure("the remote catalog has no \"packs\" list");
    for (const auto& [name, value] : json.items()) {
        if (name != "packs") return Packs::Failure("unknown member \"" + name + "\" in the remote catalog");
    }
    RemoteCatalog catalog;
    std::set<std::string> names;
    // Spans all packs, so an address leads to a single pack. A repeat inside one pack has already
    // failed in the fragment parser.
    std::set<std::string> addresses;
    for (const Json& item : json["packs"]) {
        auto pack = ParsePack(item, cacheDir);
        if (!pack) return Packs::Failure(pack.Error());
        if (!names.insert(pack.Value().name).second)
            return Packs::Failure("pack " + pack.Value().name + " listed twice");
        for (const AssetLocation& asset : pack.Value().assets) {
            if (!addresses.insert(asset.address).second)
                return Packs::Failure("asset \"" + asset.address + "\" is in more than one pack");
        }
        catalog.packs.push_back(std::move(pack).Value());
    }
    return Packs::Success(std::move(catalog));
}

Packs ReadRemoteCatalog(const std::filesystem::path& file, const std::filesystem::path& cacheDir) {
    auto text = ReadFileBounded(file, kMaxCatalogBytes);
    if (!text) return Packs::Failure(text.Error());
    // Repeated keys must be refused during parsing; afterwards the object no longer shows that a
    // member was written twice.
    auto json = ParseJson(text.Value(), ParseOptions{.rejectDuplicateKeys = true});
    if (!json) return Packs::Failure(file.string() + ": " + json.Error());
    return ParseRemoteCatalog(json.Value(), cacheDir);
}

}  // namespace engine
