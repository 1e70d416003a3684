/*
 * Copies a live subtree in two passes and builds prefabs from JSON, both inside a WakeBatch so
 * that no new component wakes half filled. The first pass creates the objects and components and
 * records each original with its copy. The second reads a component's fields into a list and plays
 * that list back into the copy, redirecting references found in the table. The table must be
 * complete before the first reference is mapped, so the passes cannot be merged.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>
#include <variant>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"

namespace engine {
namespace {

using FieldValue = std::variant<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Color,
                                Object*, std::vector<Object*>, Json>;

// Reads every field of a component in visit order.
class FieldCollector final : public FieldVisitor {
public:
    // One entry per visited field, without names: position alone ties a value to its field.
    std::vector<FieldValue> values;
    void Visit(std::string_view, bool& v) override { values.emplace_back(v); }
    void Visit(std::string_view, int& v) override { values.emplace_back(v); }
    void Visit(std::string_view, std::int64_t& v) override { values.emplace_back(v); }
    void Visit(std::string_view, float& v) override { values.emplace_back(v); }
    void Visit(std::string_view, double& v) override { values.emplace_back(v); }
    void Visit(std::string_view, std::string& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Vec2& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Vec3& v) override { values.emplace_back(v); }
    void Visit(std::string_view, Color& v) override { values.emplace_back(v); }
    // Kept as a plain object pointer; FieldApplier decides later whether it moves to a copy.
    void Visit(std::string_view, RefBase& v) override { values.emplace_back(v.GetObject()); }
    void Visit(std::string_view, RefListBase& v) override {
        std::vector<Object*> list;
        for (std::size_t i = 0; i < v.Size(); ++i) list.push_back(v.At(i).GetObject());
        values.emplace_back(std::move(list));
    }
    void Visit(std::string_view, JsonField& v) override { values.emplace_back(v.read()); }
};

// Writes them, in the same order, into the copy, mapping references through the copy table.
class FieldApplier final : public FieldVisitor {
public:
    // Both arguments are held by reference and must outlive the applier.
    FieldApplier(std::vector<FieldValue>& values, const std::unordered_map<Object*, Object*>& copies)
        : values_(values), copies_(copies) {}
    void Visit(std::string_view, bool& v) override { v = Next<bool>(); }
    void Visit(std::string_view, int& v) override { v = Next<int>(); }
    void Visit(std::string_view, std::int64_t& v) override { v = Next<std::int64_t>(); }
    void Visit(std::string_view, float& v) override { v = Next<float>(); }
    void Visit(std::string_view, double& v) override { v = Next<double>(); }
    void Visit(std::string_view, std::string& v) override { v = Next<std::string>(); }
    void Visit(std::string_view, Vec2& v) override { v = Next<Vec2>(); }
    void Visit(std::string_view, Vec3& v) override { v = Next<Vec3>(); }
    void Visit(std::string_view, Color& v) override { v = Next<Color>(); }
    void Visit(std::string_view, RefBase& v) override { v.Assign(Map(Next<Object*>())); }
    void Visit(std::string_view, RefListBase& v) override {
        auto list = Next<std::vector<Object*>>();
        v.Resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) v.At(i).Assign(Map(list[i]));
    }
    void Visit(std::string_view, JsonField& v) override { v.write(Next<Json>()); }

private:
    template <class T>
    T Next() {
        // This relies on the copy visiting the same fields in the same order as the original.
        // Another type at this position makes std::get throw; a different field of the same type
        // would silently take the wrong value.
        return std::get<T>(values_[index_++]);
    }
    Object* Map(Object* original) const {
        // Null and objects outside the subtree are not in the table and come back unchanged.
        auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }
    std::vector<FieldValue>& values_;
    const std::unordered_map<Object*, Object*>& copies_;
    std::size_t index_ = 0;
};

// State of one Instantiate call: the original-to-copy table, for objects and components alike, and
// the component pairs whose fields are still to be copied.
struct CopyJob {
    std::unordered_map<Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;

    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        Engine& engine = Engine::Current();
        SceneObject& copy = engine.CreateObject(original.Name(), parent);
        copy.transform = original.transform;
        if (!original.activeSelf()) copy.SetActive(false);
        copies[const_cast<SceneObject*>(&original)] = &copy;
        for (const auto& component : original.Components()) {
            if (component->IsDestroying()) continue;
            std::unique_ptr<Component> created = component->GetType().Create();
            // Without a factory the component enters neither table, so references to it keep
            // pointing at the original.
            if (!created) {
                Log::Error("Instantiate: {} on '{}' cannot be copied (no factory)",
                           component->GetType().Name(), original.Path());
                continue;
            }
            Component* raw = copy.AddComponent(std::move(created));
            copies[component.get()] = raw;
            components.emplace_back(component.get(), raw);
        }
        // Each call passes its own copy as the parent, which repeats the original's shape, less
        // anything already being destroyed.
        for (const auto& child : original.Children()) {
            if (!child->IsDestroying()) CopyTree(*child, &copy);
        }
        return copy;
    }
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    Engine& engine = Engine::Current();
    // Declared first so that its destructor, which wakes the added root, runs after the fields are
    // filled.
    Engine::WakeBatch batch(engine);
    CopyJob job;
    SceneObject& copy = job.CopyTree(original, parent);
    for (auto& [source, target] : job.components) {
        FieldCollector collector;
        source->VisitFields(collector);
        FieldApplier applier(collector.values, job.copies);
        target->VisitFields(applier);
    }
    batch.AddRoot(copy);
    return copy;
}

SceneObject* InstantiatePrefab(const Json& prefab, SceneObject* parent) {
    Engine& engine = Engine::Current();
    Engine::WakeBatch batch(engine);
    ObjectBuilder builder(engine.Service<DocumentSource>());
    // A missing parent, or one without a scene, falls back to the active scene.
    Scene& scene = parent && parent->GetScene() ? *parent->GetScene() : engine.ActiveScene();
    BuildResult result = builder.BuildPrefab(prefab, scene, parent);
    for (const std::string& problem : result.problems) Log::Error("Prefab: {}", problem);
    // Logged problems alone do not mean failure; only a build without roots returns null.
    if (result.roots.empty()) return nullptr;
    batch.AddRoot(*result.roots.front());
    return result.roots.front();
}

}  // namespace engine
