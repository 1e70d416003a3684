#pragma once
// Builds scene objects from scene and prefab documents:
//   object:    {"name", "active", "position": [x,y(,z)], "rotation", "scale": [x,y],
//               "components": [{"type": "T", <fields>...}], "children": [object...]}
//   instance:  {"prefab": "prefabs/Key", "name"?, "active"?, "position"?, ...,
//               "overrides": {"Child/Path:Type": {<fields>}}}   ("" or ":Type" is the prefab root)
//   reference: {"ref": "Root/Child"} or {"ref": "Root/Child:Type"}, paths from the document's top
//              objects (a prefab's top object is its root), resolved after the whole document is built.
// Every problem (unknown type or field, bad value, broken reference) is collected, never thrown.
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Scene;

struct BuildResult {
    std::vector<SceneObject*> roots;
    std::vector<std::string> problems;
};

class ObjectBuilder {
public:
    explicit ObjectBuilder(DocumentSource* source) : source_(source) {}

    // Builds the document's "objects" into `scene` (or under `parent`). The caller wakes them.
    BuildResult BuildScene(const Json& document, Scene& scene);
    // Builds one prefab document ({"root": object}) under `parent` or as a root of `scene`.
    BuildResult BuildPrefab(const Json& document, Scene& scene, SceneObject* parent);

private:
    DocumentSource* source_;
};

}  // namespace engine
