#pragma once
// What the local clients share for input scripts: the persistent object a script calls
// (`call LocalSocialAnswers.Next "login"`), and the queueing of a scripted answer on the installed
// client, logged when the text is no answer or no local client of that kind is installed.
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brisolo::Services {

template <class Handle>
void PlaceScriptHandle(engine::Engine& engine) {
    engine::SceneObject& handle = engine.CreateObject(Handle::StaticType().Name());
    handle.AddComponent<Handle>();
    engine.MarkPersistent(handle);
}

template <class Client, class Answer>
void QueueScriptAnswer(Client* client, std::optional<Answer> parsed, std::string_view text,
                       std::string_view who, std::string_view choices) {
    if (!parsed) {
        engine::Log::Error("{}: \"{}\" is not an answer ({})", who, text, choices);
        return;
    }
    if (!client) {
        engine::Log::Error("{}: no local client is installed; \"{}\" is ignored", who, text);
        return;
    }
    client->QueueAnswer(*parsed);
}

}  // namespace Brisolo::Services
