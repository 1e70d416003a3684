/*
 * Collects pointer events once a frame and shares the resulting touches. OnFrameBegin lets the
 * simulator add its due events to the raw queue, drains the queue into the touch model, then tells
 * the listeners and last the colliders. The polling methods read the same model, with the first
 * touch standing in for the mouse button.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/input/RawInput.h"
#include "engine/input/SimulatedPointer.h"

namespace engine {

Input::Input(Engine& engine)
    : engine_(engine),
      simulator_(std::make_shared<SimulatedPointer>(engine)),
      listeners_(std::make_shared<std::vector<TouchListener*>>()) {
    engine_.AddFrameSystem(*this);
}

Input::~Input() {
    engine_.RemoveFrameSystem(*this);
}

Input& Input::Install(Engine& engine) {
    if (Input* existing = engine.Service<Input>()) return *existing;
    // An already installed queue is kept, so events waiting in it aren't lost.
    if (!engine.Service<RawInputQueue>()) engine.SetService(std::make_shared<RawInputQueue>());
    Input& input = engine.SetService(std::make_shared<Input>(engine));
    engine.SetService<PointerSimulator>(input.simulator_);
    return input;
}

Input* Input::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Service<Input>() : nullptr;
}

const Touch& Input::GetTouch(int index) const {
    // Static because a reference is returned; a bad index is logged and reads as an ended touch.
    static const Touch kNone{0, 0, {}, {}, TouchPhase::Ended};
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input::GetTouch({}) with {} touch(es)", index, TouchCount());
        return kNone;
    }
    return model_.Touches()[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown() const {
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}

bool Input::GetMouseButton() const {
    return TouchCount() > 0 && GetTouch(0).phase != TouchPhase::Ended;
}

bool Input::GetMouseButtonUp() const {
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Ended;
}

Subscription Input::AddListener(TouchListener& listener) {
    listeners_->push_back(&listener);
    // The token holds the list only weakly, so it may outlive this Input; ending it then does
    // nothing.
    std::weak_ptr<std::vector<TouchListener*>> weak = listeners_;
    return Subscription([weak, raw = &listener] {
        if (auto listeners = weak.lock()) std::erase(*listeners, raw);
    });
}

void Input::OnFrameBegin() {
    std::vector<RawPointerEvent> events;
    if (RawInputQueue* queue = engine_.Service<RawInputQueue>()) {
        // Must come before TakeAll, or simulated events would wait a frame.
        simulator_->EmitDue(*queue);
        events = queue->TakeAll();
    }
    model_.Advance(events);
    // With no touches the last position stays as it was.
    if (TouchCount() > 0) lastPosition_ = GetTouch(0).position;
    // A copy, so listeners may subscribe or unsubscribe while the loop runs; one added now is
    // first called next frame.
    const std::vector<TouchListener*> listeners = *listeners_;
    for (TouchListener* listener : listeners) {
        // One removed by an earlier listener of this frame hears nothing more.
        if (std::find(listeners_->begin(), listeners_->end(), listener) == listeners_->end()) continue;
        Contain("a touch listener", [&] { listener->OnTouches(model_.Touches()); });
    }
    colliders_.Dispatch(model_.Touches());
}

}  // namespace engine
