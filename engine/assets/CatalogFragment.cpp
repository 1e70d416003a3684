/*
 * Turns one parsed fragment into a list of asset locations, or into a single error text naming the
 * fragment. ParseCatalogFragment checks the outer object and passes each item to ParseEntry, which
 * checks its members and joins the path to a named root. It is all or nothing: the first bad entry
 * fails the whole fragment, and the entries parsed before it are dropped. Paths are handled as
 * text only, so a listed file may not exist.
 */
#include "engine/assets/CatalogFragment.h"

#include <set>

#include <fmt/format.h>

namespace engine {
namespace {

using Entries = std::vector<AssetLocation>;

// Tells a missing member from one that is empty or of the wrong kind, so the message fits the
// mistake.
Result<std::string> RequiredText(const Json& item, const char* member) {
    auto it = item.find(member);
    if (it == item.end()) return Result<std::string>::Failure(fmt::format("no \"{}\"", member));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        return Result<std::string>::Failure(fmt::format("\"{}\" must be a non-empty text", member));
    return Result<std::string>::Success(it->get<std::string>());
}

Result<AssetLocation> ParseEntry(const Json& item, std::string_view origin, const FragmentRoots& roots) {
    using R = Result<AssetLocation>;
    if (!item.is_object()) return R::Failure("an entry is not an object");
    static const std::set<std::string, std::less<>> known = {"address", "type", "path",
                                                             "root",    "guid", "labels"};
    for (const auto& [name, value] : item.items()) {
        // Refusing unknown names makes a typo such as "label" an error instead of a silently
        // ignored member.
        if (!known.count(name)) return R::Failure(fmt::format("unknown member \"{}\"", name));
    }
    AssetLocation entry;
    entry.origin = std::string(origin);
    auto address = RequiredText(item, "address");
    if (!address) return R::Failure(address.Error());
    entry.address = address.Value();
    // The catalog reads "atlases/food[tomato]" as sub-asset tomato of atlases/food, so an address
    // with brackets of its own would be ambiguous.
    if (entry.address.find_first_of("[]") != std::string::npos)
        return R::Failure(
            fmt::format("address \"{}\" has a bracket (reserved for sub-assets)", entry.address));
    // Useful only once entry.address is set, since it puts the address in front of the reason; the
    // failures above return their text without it.
    const auto where = [&entry](const std::string& why) {
        return R::Failure("\"" + entry.address + "\": " + why);
    };
    auto type = RequiredText(item, "type");
    if (!type) return where(type.Error());
    entry.type = type.Value();
    auto path = RequiredText(item, "path");
    if (!path) return where(path.Error());
    if (!IsContainedRelativePath(path.Value())) return where("path \"" + path.Value() + "\" leaves its root");
    std::string rootName = roots.defaultRoot;
    if (auto it = item.find("root"); it != item.end()) {
        if (!it->is_string()) return where("\"root\" must be a text");
        rootName = it->get<std::string>();
    }
    auto root = roots.roots.find(rootName);
    if (root == roots.roots.end()) return where("unknown root \"" + rootName + "\"");
    // A root at /data and the path "ui/./a.json" give /data/ui/a.json, so code that compares or
    // caches by path sees one spelling.
    entry.path = (root->second / path.Value()).lexically_normal();
    if (auto it = item.find("guid"); it != item.end()) {
        if (!it->is_string()) return where("\"guid\" must be a text");
        entry.guid = it->get<std::string>();
    }
    if (auto it = item.find("labels"); it != item.end()) {
        if (!it->is_array()) return where("\"labels\" must be a list of texts");
        for (const Json& label : *it) {
            if (!label.is_string() || label.get_ref<const std::string&>().empty())
                return where("\"labels\" must be a list of non-empty texts");
            entry.labels.push_back(label.get<std::string>());
        }
    }
    return R::Success(std::move(entry));
}

}  // namespace

bool IsContainedRelativePath(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
        // Whole components are compared, so "food/../a.json" is refused even though it would stay
        // inside, while "food..json" passes.
        if (part == "..") return false;
    }
    return true;
}

Result<Entries> ParseCatalogFragment(const Json& json, std::string_view origin, const FragmentRoots& roots) {
    const auto fail = [origin](const std::string& why) {
        return Result<Entries>::Failure(fmt::format("catalog fragment {}: {}", origin, why));
    };
    if (!json.is_object()) return fail("not an object");
    for (const auto& [name, value] : json.items()) {
        if (name != "assets") return fail("unknown member \"" + name + "\"");
    }
    auto assets = json.find("assets");
    if (assets == json.end() || !assets->is_array()) return fail("no \"assets\" list");
    Entries entries;
    std::set<std::string, std::less<>> addresses;
    for (const Json& item : *assets) {
        auto entry = ParseEntry(item, origin, roots);
        if (!entry) return fail(entry.Error());
        // The set sees this fragment only; repeats across fragments are left to the catalog that
        // merges them.
        if (!addresses.insert(entry.Value().address).second)
            return fail("address \"" + entry.Value().address + "\" listed twice");
        entries.push_back(std::move(entry).Value());
    }
    return Result<Entries>::Success(std::move(entries));
}

}  // namespace engine
