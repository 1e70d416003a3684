#pragma once
// Per-type storage for the game's static events and queues, owned by the engine and dropped with it,
// so every test that builds a fresh engine starts from clean statics.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Statics {
public:
    template <class T>
    T& Get() {
        auto it = store_.find(std::type_index(typeid(T)));
        if (it == store_.end()) {
            it = store_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::make_shared<T>()))
                     .first;
        }
        return *static_cast<T*>(it->second.get());
    }
    void Clear() { store_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> store_;
};

}  // namespace engine
