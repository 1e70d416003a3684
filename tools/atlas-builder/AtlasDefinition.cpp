/*
 * Turns JSON text into a checked AtlasDefinition, stopping at the first error.
 * ParseAtlasDefinition checks the name, padding and maximum width, then sends each list entry
 * through ParseSprite, which hands single fields to smaller parsers. Those throw through Fail or
 * as std::invalid_argument, which ParseSprite rethrows as std::runtime_error with the atlas and
 * sprite in front. ParseCodepoints and EncodeUtf8 are the two halves of the emoji path: hex text
 * to scalar values, then scalar values to UTF-8 bytes for the font renderer.
 */
#include "tools/atlas-builder/AtlasDefinition.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tools::atlas {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

Treatment ParseTreatment(const std::string& where, const std::string& text) {
    static const std::pair<const char*, Treatment> kNames[] = {
        {"none", Treatment::None},   {"raw", Treatment::Raw}, {"cooked", Treatment::Cooked},
        {"burnt", Treatment::Burnt}, {"cut", Treatment::Cut}, {"filled", Treatment::Filled}};
    for (const auto& [name, value] : kNames)
        if (text == name) return value;
    Fail(where, "unknown treatment \"" + text + "\" (none, raw, cooked, burnt, cut, filled)");
}

// The range is checked as long long, so a value too large for int is rejected before the narrowing
// get<int>. A number written as 64.0 is rejected too, since the JSON library stores it as a float.
int PositiveInt(const std::string& where, const json& value, const char* field) {
    if (!value.is_number_integer() || value.get<long long>() <= 0 || value.get<long long>() > 4096)
        Fail(where, std::string("\"") + field + "\" must be a whole number from 1 to 4096");
    return value.get<int>();
}

void ParseSize(const std::string& where, const json& size, SpriteDefinition& sprite) {
    if (size.is_array() && size.size() == 2) {
        sprite.width = PositiveInt(where, size[0], "size");
        sprite.height = PositiveInt(where, size[1], "size");
    } else {
        sprite.width = sprite.height = PositiveInt(where, size, "size");
    }
}

void ParseBorder(const std::string& where, const json& border, SpriteDefinition& sprite) {
    if (!border.is_array() || border.size() != 4)
        Fail(where, "\"border\" must be [left, top, right, bottom]");
    std::array<int, 4> values{};
    for (size_t i = 0; i < 4; ++i) {
        if (!border[i].is_number_integer() || border[i].get<int>() < 0)
            Fail(where, "\"border\" values must be whole numbers, 0 or more");
        values[i] = border[i].get<int>();
    }
    // At least one pixel must remain between opposite borders: a sprite 64 wide takes left 32 and
    // right 31, but not 32 and 32.
    if (values[0] + values[2] >= sprite.width || values[1] + values[3] >= sprite.height)
        Fail(where, "\"border\" leaves no middle to stretch");
    sprite.border = values;
}

SpriteDefinition ParseSprite(const std::string& atlas, const json& entry, size_t index) {
    std::string where = "atlas \"" + atlas + "\" sprite #" + std::to_string(index);
    if (!entry.is_object()) Fail(where, "must be an object");
    SpriteDefinition sprite;
    // Reading a missing key from a const json object is undefined, so contains comes before the
    // lookup.
    if (!entry.contains("name") || !entry["name"].is_string()) Fail(where, "has no \"name\"");
    sprite.name = entry["name"].get<std::string>();
    where = "atlas \"" + atlas + "\" sprite \"" + sprite.name + "\"";
    if (!IsLowerSnakeCase(sprite.name)) Fail(where, "name must be lower_snake_case");

    static const std::set<std::string> kKnown = {"name",      "emoji", "svg",        "size",    "flip",
                                                 "treatment", "tint",  "tintAmount", "overlay", "border"};
    // A misspelt optional field would otherwise be silently ignored and its default used.
    for (const auto& [key, value] : entry.items())
        if (!kKnown.count(key)) Fail(where, "unknown field \"" + key + "\"");

    const bool hasEmoji = entry.contains("emoji");
    const bool hasSvg = entry.contains("svg");
    if (hasEmoji == hasSvg) Fail(where, "needs exactly one of \"emoji\" and \"svg\"");
    // Fail throws std::runtime_error, which neither handler below catches, so its messages pass
    // through without a second prefix.
    try {
        if (hasEmoji) sprite.emoji = ParseCodepoints(entry["emoji"].get<std::string>());
        if (hasSvg) sprite.svg = entry["svg"].get<std::string>();
        // RenderSprite picks the emoji path when svg is empty, so an empty string here would send
        // it to the font with no code points.
        if (hasSvg && sprite.svg.empty()) Fail(where, "\"svg\" is empty");
        if (entry.contains("overlay")) sprite.overlay = entry["overlay"].get<std::string>();
        if (entry.contains("treatment"))
            sprite.treatment = ParseTreatment(where, entry["treatment"].get<std::string>());
        if (entry.contains("tint")) sprite.tint = ParseHexColor(entry["tint"].get<std::string>().c_str());
        if (entry.contains("tintAmount")) sprite.tintAmount = entry["tintAmount"].get<float>();
        if (entry.contains("flip")) {
            const std::string flip = entry["flip"].get<std::string>();
            if (flip != "x" && flip != "y" && flip != "xy")
                Fail(where, "\"flip\" must be \"x\", \"y\" or \"xy\"");
            sprite.flipX = flip.find('x') != std::string::npos;
            sprite.flipY = flip.find('y') != std::string::npos;
        }
    } catch (const json::exception& e) {
        Fail(where, std::string("a field has the wrong type (") + e.what() + ")");
    } catch (const std::invalid_argument& e) {
        Fail(where, e.what());
    }
    // Size comes before border, because ParseBorder compares the borders with the width and
    // height.
    if (!entry.contains("size")) Fail(where, "has no \"size\"");
    ParseSize(where, entry["size"], sprite);
    if (entry.contains("border")) ParseBorder(where, entry["border"], sprite);
    if (sprite.tintAmount < 0 || sprite.tintAmount > 1) Fail(where, "\"tintAmount\" must be from 0 to 1");
    return sprite;
}

}  // namespace

bool IsLowerSnakeCase(const std::string& name) {
    if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::vector<char32_t> ParseCodepoints(const std::string& text) {
    std::istringstream in(text);
    std::vector<char32_t> out;
    std::string token;
    while (in >> token) {
        size_t used = 0;
        unsigned long value = 0;
        try {
            // stoul stops at the first character that is not hex, so "1F35G" leaves used at 4 of 5
            // and fails the check below.
            value = std::stoul(token, &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        // Zero is refused along with surrogates and values past the last code point. EncodeUtf8
        // has no check of its own, and a zero would end the C string given to the font.
        if (used != token.size() || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            throw std::invalid_argument("\"" + token + "\" is not a hex Unicode code point");
        out.push_back(static_cast<char32_t>(value));
    }
    if (out.empty()) throw std::invalid_argument("\"emoji\" names no code point");
    return out;
}

// Picks the sequence length by range, puts the top bits in the lead byte and six bits in each byte
// after it. 2615 becomes E2 98 95, and 1F354 becomes F0 9F 8D 94.
std::string EncodeUtf8(const std::vector<char32_t>& codepoints) {
    std::string out;
    for (char32_t c : codepoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

AtlasDefinition ParseAtlasDefinition(const std::string& jsonText) {
    // With exceptions turned off, malformed text yields a discarded value, reported below like any
    // other non-object.
    const json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw std::runtime_error("atlas definition is not a JSON object");
    AtlasDefinition atlas;
    if (!root.contains("name") || !root["name"].is_string() ||
        !IsLowerSnakeCase(root["name"].get<std::string>()))
        throw std::runtime_error("atlas definition needs a lower_snake_case \"name\"");
    atlas.name = root["name"].get<std::string>();
    const std::string where = "atlas \"" + atlas.name + "\"";
    if (root.contains("padding")) {
        if (!root["padding"].is_number_integer() || root["padding"].get<int>() < 0 ||
            root["padding"].get<int>() > 64)
            Fail(where, "\"padding\" must be a whole number from 0 to 64");
        atlas.padding = root["padding"].get<int>();
    }
    // Padding and maxWidth are settled before the sprites, since each sprite's width is checked
    // against both.
    if (root.contains("maxWidth")) atlas.maxWidth = PositiveInt(where, root["maxWidth"], "maxWidth");
    if (!root.contains("sprites") || !root["sprites"].is_array() || root["sprites"].empty())
        Fail(where, "needs a non-empty \"sprites\" list");
    std::set<std::string> names;
    for (size_t i = 0; i < root["sprites"].size(); ++i) {
        SpriteDefinition sprite = ParseSprite(atlas.name, root["sprites"][i], i);
        // The frame index is keyed by sprite name, so a duplicate would overwrite the earlier
        // frame.
        if (!names.insert(sprite.name).second) Fail(where, "sprite \"" + sprite.name + "\" is defined twice");
        // Padding counts on both sides: with the defaults of 2 and 2048, the widest sprite allowed
        // is 2044.
        if (sprite.width + 2 * atlas.padding > atlas.maxWidth)
            Fail(where, "sprite \"" + sprite.name + "\" is wider than the atlas");
        atlas.sprites.push_back(std::move(sprite));
    }
    return atlas;
}

}  // namespace tools::atlas
