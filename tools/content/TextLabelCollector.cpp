/*
 * Walks a layout's element tree and finds the text label belonging to each object with the wanted
 * name. Collect searches for the name and calls FirstLabel at each match; both descend through
 * ForEachChild, which extends the slash-separated path.
 */
#include "tools/content/TextLabelCollector.h"

namespace tools {
namespace {

std::string TextOf(const engine::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const engine::Json* ComponentOf(const engine::Json& element, std::string_view type) {
    const auto components = element.find("components");
    if (components == element.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components)
        if (component.is_object() && TextOf(component, "type") == type) return &component;
    return nullptr;
}

// Only an explicit boolean false makes an element inactive.
bool IsActive(const engine::Json& element) {
    const auto active = element.find("active");
    return active == element.end() || !active->is_boolean() || active->get<bool>();
}

template <class Visit>
void ForEachChild(const engine::Json& element, const std::string& path, Visit&& visit) {
    const auto children = element.find("children");
    if (children == element.end() || !children->is_array()) return;
    // A child "Title" under "Root/Panel" is visited as "Root/Panel/Title".
    for (const auto& child : *children)
        if (child.is_object()) visit(child, path + "/" + TextOf(child, "name"));
}

// Depth-first search in which an element's own Text wins over its children's, even if that text is
// empty. The starting element's active flag is not consulted.
std::optional<TextLabel> FirstLabel(const engine::Json& element, const std::string& path) {
    if (const auto* text = ComponentOf(element, "Text")) {
        const auto* localization = ComponentOf(element, "LocalizationComponent");
        return TextLabel{path, TextOf(*text, "text"), localization ? TextOf(*localization, "_key") : ""};
    }
    std::optional<TextLabel> found;
    ForEachChild(element, path, [&](const engine::Json& child, const std::string& childPath) {
        // The visitor cannot stop the loop, so testing found keeps later siblings from replacing
        // the first label.
        if (!found && IsActive(child)) found = FirstLabel(child, childPath);
    });
    return found;
}

void Collect(const engine::Json& element, const std::string& path, std::string_view objectsIn,
             std::vector<std::optional<TextLabel>>& labels) {
    // A match without a label still adds an empty optional, so the result has one entry per
    // matching object, parents before their descendants. Inactive objects are matched too.
    if (TextOf(element, "name") == objectsIn) labels.push_back(FirstLabel(element, path));
    ForEachChild(element, path, [&](const engine::Json& child, const std::string& childPath) {
        Collect(child, childPath, objectsIn, labels);
    });
}

}  // namespace

std::vector<std::optional<TextLabel>> FindTextLabels(const engine::Json& layout, std::string_view objectsIn) {
    std::vector<std::optional<TextLabel>> labels;
    const auto root = layout.is_object() ? layout.find("root") : layout.end();
    if (root != layout.end() && root->is_object()) Collect(*root, TextOf(*root, "name"), objectsIn, labels);
    return labels;
}

}  // namespace tools
