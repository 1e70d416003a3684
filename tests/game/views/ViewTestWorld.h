#pragma once
// A small world for view tests: an engine with a main camera, a view manager that keeps the pop-up
// sounds it plays, a shown hub display that counts its arrivals at the lobby, and
// controllers built with a content panel, a button and a fader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"

namespace Brisolo::views_test {

// Records its hooks in order.
class RecordingView : public ViewController {
    ENGINE_COMPONENT(RecordingView, ViewController)
public:
    std::vector<std::string> calls;
    int* destroyHooks = nullptr;  // counts the destroy step, which outlives the view

    void OnStart() override { calls.push_back("OnStart"); }
    void OnAwake() override { calls.push_back("OnAwake"); }
    void OnOpen() override { calls.push_back("OnOpen"); }
    void OnClose() override { calls.push_back("OnClose"); }
    void OnStartOpenAnimation() override { calls.push_back("OnStartOpenAnimation"); }
    void OnAnimationEnd() override { calls.push_back("OnAnimationEnd"); }
    void OnStartCloseAnimation() override { calls.push_back("OnStartCloseAnimation"); }
    void OnControllerDestroy() override {
        if (destroyHooks) ++*destroyHooks;
    }
};

class ViewsTestA : public RecordingView {
    ENGINE_COMPONENT(ViewsTestA, RecordingView)
};
class ViewsTestB : public RecordingView {
    ENGINE_COMPONENT(ViewsTestB, RecordingView)
};
class ViewsTestC : public RecordingView {
    ENGINE_COMPONENT(ViewsTestC, RecordingView)
};

// A view manager that keeps the pop-up sounds it plays.
class RecordingViewManager : public ViewManager {
    ENGINE_COMPONENT(RecordingViewManager, ViewManager)
public:
    std::vector<std::string> played;
    int Count(const std::string& soundId) const;

protected:
    void PlaySound(const std::string& soundId) override;
};

class ViewWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* kIn = "kSFXPopupIn";
    static constexpr const char* kOut = "kSFXPopupOut";

    ViewWorld();

    void Frames(int count);
    void RunFor(double seconds);

    struct Options {
        std::string faderName = "Fader";
        engine::Vec2 contentPosition{100, 50};
        engine::Vec2 contentSize{800, 600};
        UITweenDirection direction = UITweenDirection::Left;
        engine::Scene* scene = nullptr;
    };
    // A controller on a new root object with a "Content" panel holding a button, and a fader child.
    template <class T>
    T& MakeView(const std::string& name) {
        return MakeView<T>(name, Options{});
    }
    template <class T>
    T& MakeView(const std::string& name, const Options& options) {
        T* view = nullptr;
        {
            engine::Engine::WakeBatch batch(engine);
            engine::SceneObject& root = BuildViewObjects(name, options);
            view = root.AddComponent<T>();
            view->viewContent = root.FindChild("Content");
            view->tweenDirection = options.direction;
            batch.AddRoot(root);
        }
        return *view;
    }
    engine::Button& ContentButton(ViewController& view) const;

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    RecordingViewManager* manager = nullptr;
    UI::HUDView* hud = nullptr;
    int arrivals = 0;

private:
    engine::SceneObject& BuildViewObjects(const std::string& name, const Options& options);
};

}  // namespace Brisolo::views_test
