/*
 * Fills a component's fields from one JSON entry, one Visit per field, and collects bad values as
 * messages so that the remaining fields are still read. Each Visit finds its member through
 * Member, which also marks the name as read; an absent member leaves the field as it was.
 * Reference paths go to a shared list for the caller to resolve. ReportUnread belongs after all
 * fields have been visited, or it would name members that were still to be read.
 */
#include "engine/core/JsonFieldReader.h"

#include <cstdlib>

namespace engine {

// The entry and both lists are held by reference and must outlive the reader; only the owner text
// is its own.
JsonFieldReader::JsonFieldReader(const Json& entry, std::string owner,
                                 std::vector<PendingReference>& references,
                                 std::vector<std::string>& problems)
    : entry_(entry), owner_(std::move(owner)), references_(references), problems_(problems) {}

const Json* JsonFieldReader::Member(std::string_view name) {
    auto it = entry_.find(name);
    if (it == entry_.end()) return nullptr;
    // Marked before the value is checked, so a field with a bad value is not also reported as
    // unknown.
    read_.emplace(name);
    return &*it;
}

void JsonFieldReader::Problem(std::string_view name, const std::string& what) {
    problems_.push_back(owner_ + ": field \"" + std::string(name) + "\" " + what);
}

void JsonFieldReader::ReportUnread() {
    for (const auto& [key, value] : entry_.items()) {
        if (key != "type" && !read_.count(key))
            problems_.push_back(owner_ + ": unknown field \"" + key + "\"");
    }
}

template <class T>
void JsonFieldReader::ReadPlain(std::string_view name, T& value) {
    const Json* json = Member(name);
    if (!json) return;
    try {
        // The kind is checked before converting, so true for an int field is refused as "not a
        // number". After any exception the field keeps its old value.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json->is_boolean()) throw std::invalid_argument("not a boolean");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json->is_string()) throw std::invalid_argument("not a text");
        } else {
            if (!json->is_number()) throw std::invalid_argument("not a number");
        }
        value = json->get<T>();
    } catch (const std::exception& e) {
        Problem(name, std::string("has a bad value: ") + e.what());
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    ReadPlain(name, value);
}
void JsonFieldReader::Visit(std::string_view name, int& value) {
    ReadPlain(name, value);
}
void JsonFieldReader::Visit(std::string_view name, std::int64_t& value) {
    ReadPlain(name, value);
}
void JsonFieldReader::Visit(std::string_view name, float& value) {
    ReadPlain(name, value);
}
void JsonFieldReader::Visit(std::string_view name, double& value) {
    ReadPlain(name, value);
}
void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    ReadPlain(name, value);
}

// On entry out must hold the current values, because absent parts are not written: with count 3,
// [1, 2] over (0, 0, 5) gives (1, 2, 5). An object may name just some of the parts. After a false
// result out may be partly written, so the Visit methods pass a scratch array.
bool JsonFieldReader::ParseVec(const Json& json, float* out, int count) {
    if (json.is_array()) {
        if (json.size() < 2 || static_cast<int>(json.size()) > count) return false;
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) return false;
            out[i] = json[i].get<float>();
        }
        return true;
    }
    if (json.is_object()) {
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < count; ++i) {
            auto it = json.find(names[i]);
            if (it != json.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

bool JsonFieldReader::ParseColor(const Json& json, Color& out) {
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        if (text.size() != 7 && text.size() != 9) return false;
        if (text[0] != '#') return false;
        char* end = nullptr;
        unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
        // A character that strtoul cannot use leaves end short of the terminator, which rejects
        // the text.
        if (*end != '\0') return false;
        // Six digits get full alpha appended: "#FF8000" is read as 0xFF8000, becomes 0xFF8000FF
        // and gives 1, about 0.5, 0 and 1.
        if (text.size() == 7) value = (value << 8) | 0xFF;
        out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
               ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
        return true;
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Three numbers leave alpha at 1. Array parts are taken as given, without the division by
        // 255.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) return false;
            c[i] = json[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

void JsonFieldReader::Visit(std::string_view name, Vec2& value) {
    const Json* json = Member(name);
    if (!json) return;
    float v[2] = {value.x, value.y};
    if (!ParseVec(*json, v, 2)) return Problem(name, "is not a 2D vector");
    value = {v[0], v[1]};
}

void JsonFieldReader::Visit(std::string_view name, Vec3& value) {
    const Json* json = Member(name);
    if (!json) return;
    float v[3] = {value.x, value.y, value.z};
    if (!ParseVec(*json, v, 3)) return Problem(name, "is not a vector");
    value = {v[0], v[1], v[2]};
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    const Json* json = Member(name);
    if (!json) return;
    // ParseColor writes its output only on success, so the field can be passed directly.
    if (!ParseColor(*json, value)) Problem(name, "is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r,g,b,a])");
}

void JsonFieldReader::ReadReference(std::string_view name, const Json& json, RefBase& target) {
    if (json.is_null()) {
        target.Assign(nullptr);
        return;
    }
    auto it = json.is_object() ? json.find("ref") : json.end();
    if (it == json.end() || !it->is_string()) return Problem(name, "is not a reference {\"ref\": \"path\"}");
    // The target's address is stored, so it must stay where it is until the path is resolved; it
    // keeps its old value until then.
    references_.push_back({&target, it->get<std::string>(), owner_ + "." + std::string(name)});
}

void JsonFieldReader::Visit(std::string_view name, RefBase& value) {
    if (const Json* json = Member(name)) ReadReference(name, *json, value);
}

void JsonFieldReader::Visit(std::string_view name, RefListBase& value) {
    const Json* json = Member(name);
    if (!json) return;
    if (!json->is_array()) return Problem(name, "is not a list of references");
    // Sized once, before ReadReference stores the address of any slot. A bad element is reported
    // and the others are still read.
    value.Resize(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) ReadReference(name, (*json)[i], value.At(i));
}

void JsonFieldReader::Visit(std::string_view name, JsonField& value) {
    const Json* json = Member(name);
    if (!json) return;
    try {
        value.write(*json);
    } catch (const std::exception& e) {
        Problem(name, std::string("has a bad value: ") + e.what());
    }
}

}  // namespace engine
