/*
 * Turns JSON documents into scene objects in two phases: the whole tree is built first, while
 * references are only collected, and then each reference is looked up by path and assigned. One
 * DocumentBuild handles one document. A prefab instance gets a nested build with its own top
 * objects and references, which is finished before the outer document applies its overrides, name
 * and transform. Problems from every depth go into the one list of the result, and building goes
 * on with the next entry.
 */
#include "engine/core/ObjectBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Documents at depths 0 to 15 may place prefabs and one at depth 16 may not, which also ends a
// prefab that contains itself.
constexpr int kMaxPrefabDepth = 16;

// Builds one document's objects and resolves its references against its own top objects.
class DocumentBuild {
public:
    DocumentBuild(DocumentSource* source, std::vector<std::string>& problems, int depth)
        : source_(source), problems_(problems), depth_(depth) {}

    SceneObject* Build(const Json& json, Scene& scene, SceneObject* parent) {
        if (!json.is_object()) {
            problems_.push_back("an object entry is not a JSON object");
            return nullptr;
        }
        return BuildTop(json, scene, parent, parent == nullptr);
    }

    // A document's own root is one of its tops even when it is built under a parent (a prefab placed
    // as a child): its paths start there.
    SceneObject* BuildTop(const Json& json, Scene& scene, SceneObject* parent, bool isTop) {
        // The mere presence of the "prefab" key makes the entry an instance.
        SceneObject* object =
            json.contains("prefab") ? BuildInstance(json, scene, parent) : BuildPlain(json, scene, parent);
        // Only tops are starting points for paths; a child is reached through its top. An instance
        // placed as a top is listed here as well as in its own nested build.
        if (object && isTop) tops_.push_back(object);
        return object;
    }

    // Call this once the whole document is built, since a reference may name an object that comes
    // later in it. A failed one is reported and the rest still go on.
    void ResolveReferences() {
        for (const PendingReference& pending : references_) {
            Object* target = Resolve(pending.path);
            if (!target) {
                problems_.push_back(pending.owner + ": broken reference \"" + pending.path + "\"");
            } else if (!pending.target->Assign(target)) {
                problems_.push_back(pending.owner + ": reference \"" + pending.path +
                                    "\" has the wrong type");
            }
        }
        references_.clear();
    }

    // "Top/Child:Type" from the document's top objects.
    Object* Resolve(const std::string& path) const {
        // "Menu/Panel:Label" splits into the object path "Menu/Panel", the top name "Menu", the
        // rest "Panel" and the type "Label". Without a colon or slash, find gives npos and
        // substr(0, npos) keeps the whole text.
        const auto colon = path.find(':');
        const std::string objectPath = path.substr(0, colon);
        SceneObject* object = nullptr;
        const auto slash = objectPath.find('/');
        const std::string topName = objectPath.substr(0, slash);
        for (SceneObject* top : tops_) {
            if (top->Name() == topName) {
                object = slash == std::string::npos ? top : top->FindPath(objectPath.substr(slash + 1));
                // Tops may share a name: if the path is not found below this one, the next of that
                // name is tried, so the first full match wins.
                if (object) break;
            }
        }
        if (!object || colon == std::string::npos) return object;
        const TypeInfo* type = ComponentRegistry::Instance().Find(path.substr(colon + 1));
        if (!type) return nullptr;
        for (const auto& component : object->Components()) {
            // A derived type matches too, so the path may name a base type; the first match in
            // component order is taken.
            if (component->GetType().IsA(*type)) return component.get();
        }
        return nullptr;
    }

    const std::vector<SceneObject*>& Tops() const { return tops_; }

private:
    // A key that is absent leaves its value alone. BuildInstance relies on this to lay an
    // instance's few settings over those the prefab's root already has.
    static void ReadTransform(const Json& json, SceneObject& object, std::vector<std::string>& problems) {
        if (auto it = json.find("position"); it != json.end()) {
            float v[3] = {0, 0, 0};
            if (JsonFieldReader::ParseVec(*it, v, 3))
                object.transform.localPosition = {v[0], v[1], v[2]};
            else
                problems.push_back(object.Path() + ": bad position");
        }
        if (auto it = json.find("scale"); it != json.end()) {
            float v[2] = {1, 1};
            if (JsonFieldReader::ParseVec(*it, v, 2))
                object.transform.localScale = {v[0], v[1]};
            else
                problems.push_back(object.Path() + ": bad scale");
        }
        if (auto it = json.find("rotation"); it != json.end() && it->is_number()) {
            object.transform.localRotation = it->get<float>();
        }
        if (auto it = json.find("active"); it != json.end() && it->is_boolean())
            object.SetActive(it->get<bool>());
    }

    SceneObject& CreateObject(std::string name, Scene& scene, SceneObject* parent) {
        Engine& engine = Engine::Current();
        return parent ? engine.CreateObject(std::move(name), parent)
                      : engine.CreateObjectIn(scene, std::move(name));
    }

    void ReadComponents(const Json& json, SceneObject& object) {
        auto it = json.find("components");
        if (it == json.end()) return;
        if (!it->is_array()) {
            problems_.push_back(object.Path() + ": \"components\" is not a list");
            return;
        }
        for (const Json& entry : *it) {
            const std::string typeName =
                entry.is_object() ? entry.value("type", std::string{}) : std::string{};
            const TypeInfo* type = ComponentRegistry::Instance().Find(typeName);
            if (!type || !type->CanCreate()) {
                problems_.push_back(object.Path() + ": unknown component type \"" + typeName + "\"");
                continue;
            }
            // The component is attached before its fields are read, because ApplyFields asks it
            // for its object to name the source of a problem.
            Component* component = object.AddComponent(type->Create());
            ApplyFields(entry, *component);
        }
    }

    void ApplyFields(const Json& entry, Component& component) {
        // References found by the reader land in this build's references_, so they resolve against
        // this document's tops, whichever build made the component.
        JsonFieldReader reader(entry,
                               component.GetType().Name() + " on '" + component.gameObject().Path() + "'",
                               references_, problems_);
        component.VisitFields(reader);
        // This has to follow the visit: only then is it known which keys no field asked for.
        reader.ReportUnread();
    }

    SceneObject* BuildPlain(const Json& json, Scene& scene, SceneObject* parent) {
        SceneObject& object = CreateObject(json.value("name", std::string("GameObject")), scene, parent);
        ReadTransform(json, object, problems_);
        ReadComponents(json, object);
        if (auto it = json.find("children"); it != json.end() && it->is_array()) {
            // Passing a parent keeps the child out of tops_.
            for (const Json& child : *it) Build(child, scene, &object);
        }
        return &object;
    }

    SceneObject* BuildInstance(const Json& json, Scene& scene, SceneObject* parent) {
        const std::string key = json.value("prefab", std::string{});
        // Checked before loading, so a prefab that is nested too deeply is not fetched at all.
        if (depth_ >= kMaxPrefabDepth) {
            problems_.push_back("prefab \"" + key + "\" nests too deeply");
            return nullptr;
        }
        std::string error;
        // The shared pointer is held to the end of the method, as root points into this document
        // while it is being built.
        std::shared_ptr<const Json> document = source_ ? source_->LoadDocument(key, error) : nullptr;
        if (!document) {
            problems_.push_back("prefab \"" + key + "\": " + (source_ ? error : "no document source"));
            return nullptr;
        }
        auto root = document->find("root");
        if (root == document->end()) {
            problems_.push_back("prefab \"" + key + "\" has no \"root\"");
            return nullptr;
        }
        // The prefab's own references resolve inside the prefab.
        DocumentBuild inner(source_, problems_, depth_ + 1);
        SceneObject* object = inner.BuildTop(*root, scene, parent, true);
        if (!object) return nullptr;
        // This must come before the instance's name is set below, since paths inside the prefab
        // start with the root's own name. Override references wait in the outer build and are
        // assigned later, so they replace the prefab's.
        inner.ResolveReferences();
        ApplyOverrides(json, inner, *object);
        if (auto it = json.find("name"); it != json.end() && it->is_string())
            object->SetName(it->get<std::string>());
        // Runs after the prefab's own values were read, so the instance's position, scale,
        // rotation and active state win.
        ReadTransform(json, *object, problems_);
        return object;
    }

    void ApplyOverrides(const Json& json, const DocumentBuild& inner, SceneObject& root) {
        auto overrides = json.find("overrides");
        if (overrides == json.end()) return;
        if (!overrides->is_object()) {
            problems_.push_back(root.Path() + ": \"overrides\" is not an object");
            return;
        }
        for (const auto& [path, fields] : overrides->items()) {
            // Paths are relative to the prefab root: "" or ":Type" for the root itself.
            std::string full = root.Name();
            if (!path.empty() && path[0] != ':') full += "/";
            full += path;
            Object* target = inner.Resolve(full);
            // dynamic_cast of null is null, so a path that leads nowhere shares the report below
            // with one that ends at something other than a component.
            auto* component = dynamic_cast<Component*>(target);
            if (!component) {
                problems_.push_back(root.Path() + ": override target \"" + path + "\" is not a component");
                continue;
            }
            ApplyFields(fields, *component);  // its references resolve in the outer document
        }
    }

    DocumentSource* source_;
    std::vector<std::string>& problems_;
    int depth_;
    std::vector<SceneObject*> tops_;
    std::vector<PendingReference> references_;
};

}  // namespace

BuildResult ObjectBuilder::BuildScene(const Json& document, Scene& scene) {
    BuildResult result;
    DocumentBuild build(source_, result.problems, 0);
    auto objects = document.find("objects");
    // A document without "objects" gives no roots and no problem; only a value that is not a list
    // is reported.
    if (objects != document.end() && objects->is_array()) {
        for (const Json& json : *objects) build.Build(json, scene, nullptr);
    } else if (objects != document.end()) {
        result.problems.push_back("\"objects\" is not a list");
    }
    // Waits for all the top objects, so that one may refer to another in either direction.
    build.ResolveReferences();
    result.roots = build.Tops();
    return result;
}

BuildResult ObjectBuilder::BuildPrefab(const Json& document, Scene& scene, SceneObject* parent) {
    BuildResult result;
    DocumentBuild build(source_, result.problems, 0);
    auto root = document.find("root");
    if (root == document.end()) {
        result.problems.push_back("prefab has no \"root\"");
        return result;
    }
    // Built without a parent even when one is given, because Build records an object as a top only
    // then, and with no tops no reference would resolve. The object starts as a root of the scene
    // and is moved under its parent afterwards.
    SceneObject* object = build.Build(*root, scene, nullptr);
    if (object) {
        build.ResolveReferences();
        if (parent) object->SetParent(parent);
        result.roots.push_back(object);
    }
    return result;
}

}  // namespace engine
