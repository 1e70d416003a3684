#pragma once
// A fresh engine with a window size, the input, the UI and the tween system, a screen canvas, and
// helpers to build rectangles and to press the window like a finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui_test {

class UiFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60;

    explicit UiFixture(int width = 1920, int height = 1080) {
        engine.SetService(std::make_shared<Screen>()).Set(width, height, 160);
        UiSystem::Install(engine);
        TweenSystem::Install(engine);
        canvasObject = &engine.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    void SetWindow(int width, int height) {
        engine.Service<Screen>()->Set(width, height, 160);
        Canvas::ForceUpdateCanvases();
    }

    RectTransform& AddRect(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                           Vec2 pivot, Vec2 position, Vec2 size) {
        SceneObject& object = engine.CreateObject(name, &parent);
        auto* rect = object.AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *rect;
    }
    // A fixed-size rectangle centred on its anchor point.
    RectTransform& AddBox(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size) {
        return AddRect(parent, name, anchor, anchor, {0.5f, 0.5f}, position, size);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(kStep);
    }
    void Push(RawPointerEvent::Kind kind, Vec2 pixel, std::int64_t pointer = 0) {
        engine.Service<RawInputQueue>()->Push({kind, pointer, pixel});
    }
    // Down, a frame held, up: a finger's tap at a window point.
    void Tap(Vec2 pixel) {
        Push(RawPointerEvent::Kind::Down, pixel);
        Frames(2);
        Push(RawPointerEvent::Kind::Up, pixel);
        Frames(1);
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        Push(RawPointerEvent::Kind::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Push(RawPointerEvent::Kind::Move,
                 from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Push(RawPointerEvent::Kind::Up, to);
        Frames(1);
    }
    // The centre of a rectangle on the window.
    static Vec2 Centre(const RectTransform& rect) {
        const Rect r = rect.ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    Engine engine;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui_test
