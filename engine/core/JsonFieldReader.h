#pragma once
// Reads a component's fields from its JSON entry. References are collected to be resolved later;
// members that no field takes are reported.
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

struct PendingReference {
    RefBase* target;
    std::string path;
    std::string owner;  // for messages: "Type on 'Object'"
};

class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const Json& entry, std::string owner, std::vector<PendingReference>& references,
                    std::vector<std::string>& problems);
    // Members of the entry that no field read, except the reserved "type".
    void ReportUnread();

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, std::int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, RefBase& value) override;
    void Visit(std::string_view name, RefListBase& value) override;
    void Visit(std::string_view name, JsonField& value) override;

    static bool ParseVec(const Json& json, float* out, int count);
    static bool ParseColor(const Json& json, Color& out);

private:
    const Json* Member(std::string_view name);
    void Problem(std::string_view name, const std::string& what);
    template <class T>
    void ReadPlain(std::string_view name, T& value);
    void ReadReference(std::string_view name, const Json& json, RefBase& target);

    const Json& entry_;
    std::string owner_;
    std::vector<PendingReference>& references_;
    std::vector<std::string>& problems_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine
