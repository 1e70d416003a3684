// The gallery scene as the executable shows it: built from the shipped files into an offscreen SDL
// window (the software renderer needs no display), checked by coarse properties of the frame, never
// exact pixels, and by what its button, tween and animator do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/app/EngineServices.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/gallery/ClipPlayer.h"
#include "engine/app/gallery/LoopingTween.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FramePixels.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

constexpr Rgba8 kCream{0xFB, 0xE8, 0xCC, 255};
constexpr Rgba8 kLightCream{0xFF, 0xF6, 0xE8, 255};
constexpr Rgba8 kMint{0x5B, 0xBF, 0x8A, 255};

using test_support::Near;
using test_support::Share;

bool IsBackground(const Rgba8& p) {
    return Near(p, kCream) || Near(p, kLightCream);
}
bool IsDark(const Rgba8& p) {
    return p.r < 110 && p.g < 100 && p.b < 90;
}
bool IsColourful(const Rgba8& p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 70;
}

class GallerySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        platform = SdlPlatform::Create(engine, WindowSize{}, error);
        if (!platform) GTEST_SKIP() << "no SDL video: " << error;
        auto backend = SdlRenderBackend::CreateForWindow(platform->Window(), error);
        ASSERT_TRUE(backend) << error;

        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex);
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        EngineServiceSetup setup;
        setup.headless = true;  // the null sound device, which still runs voice clocks
        setup.clock =
            std::make_shared<FakeClock>(DateTime(2026, 3, 4, 9, 0, 0, DateTimeKind::Utc), TimeSpan{});
        setup.authoredAssets = BRISOLO_SOURCE_ASSETS;
        setup.builtAssets = BRISOLO_BUILT_ASSETS;
        setup.dataDir = dataDir.Path();
        setup.renderBackend = std::move(backend);
        InstallEngineServices(engine, setup);
        platform->UpdateScreen();

        auto load = engine.Service<SceneSystem>()->LoadSceneAsync("gallery", LoadSceneMode::Single);
        // The scene arrives on the next frame, its sprites and clip a frame or two later.
        for (int frame = 0; frame < 40; ++frame) engine.Step(1.0 / 60);
        ASSERT_TRUE(load->Succeeded()) << load->Error();
    }

    void TearDown() override {
        if (listener) Log::RemoveListener(listener);
        // The window's renderer goes before the window does.
        if (auto* renderer = engine.Service<Renderer>())
            renderer->ReplaceBackend(std::make_unique<NullRenderBackend>());
    }

    Bitmap Capture() {
        Bitmap frame;
        std::string error;
        EXPECT_TRUE(engine.Service<Renderer>()->CaptureFrame(frame, error)) << error;
        return frame;
    }

    // A world rectangle about `centre`, in window pixels.
    static Rect WorldBox(Vec2 centre, Vec2 halfSize) {
        const Camera& camera = *Camera::Main();
        const Vec2 topLeft = camera.WorldToScreen({centre.x - halfSize.x, centre.y + halfSize.y});
        const Vec2 bottomRight = camera.WorldToScreen({centre.x + halfSize.x, centre.y - halfSize.y});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    template <class T>
    T& Get(std::string_view path) {
        SceneObject* object = engine.Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no component on " + std::string(path));
        return *component;
    }

    test_support::TempDir dataDir;
    Engine engine;
    std::unique_ptr<SdlPlatform> platform;  // the window; TearDown lets its renderer go first
    std::uint64_t listener = 0;
    std::mutex mutex;
    std::vector<std::string> problems;
};

TEST_F(GallerySceneTest, LoadsCleanlyAndShowsItsPartsWhereTheyAre) {
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(problems.empty()) << "first: " << problems.front();
    }
    const Bitmap frame = Capture();
    ASSERT_GT(frame.Width(), 0);
    const float w = static_cast<float>(frame.Width()), h = static_cast<float>(frame.Height());

    // Cream everywhere between the parts, and most of the screen is one of the two creams.
    EXPECT_GT(Share(frame, {0, 0, w, h}, IsBackground), 0.5);
    EXPECT_GT(
        Share(frame, {0, h * 0.3f, w * 0.015f, h * 0.4f}, [](const Rgba8& p) { return Near(p, kCream); }),
        0.95);

    // The title has dark letters; the strip under it (above the stage) has none.
    const Rect title = Get<RectTransform>("Showcase/GalleryHud/Title").ScreenRect();
    const double ink = Share(frame, title, IsDark);
    EXPECT_GT(ink, 0.05);
    EXPECT_LT(ink, 0.6);

    // Sprites from the atlases drew over the stage: the cook, the counter, the coffee machine, a dish.
    for (const char* path : {"Showcase/Cook/Head", "Showcase/Kitchen/Counter",
                             "Showcase/Kitchen/CoffeeMachine", "Showcase/Food/Sushi"}) {
        const SceneObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        const Rect box = WorldBox(object->WorldPosition(), {0.3f, 0.3f});
        EXPECT_LT(Share(frame, box, IsBackground), 0.5) << path;
    }

    // The primary button is mint with a light label; the rich-text panel has coloured words and icons.
    const Rect button = Get<RectTransform>("Showcase/Gallery/Panel/PlayButton").ScreenRect();
    EXPECT_GT(Share(frame, button, [](const Rgba8& p) { return Near(p, kMint, 30); }), 0.4);
    const Rect sample = Get<RectTransform>("Showcase/GalleryHud/RichText/Sample").ScreenRect();
    EXPECT_GT(Share(frame, sample, IsColourful), 0.01);
    EXPECT_GT(Share(frame, sample, IsDark), 0.02);

    // The world-space bubble: light paper with dark words, where the main camera puts it.
    const Rect bubble = Get<RectTransform>("Showcase/BubbleAnchor/Bubble").ScreenRect();
    EXPECT_GT(bubble.width, w * 0.05f);
    EXPECT_GT(Share(frame, bubble, IsDark), 0.03);
    EXPECT_GT(Share(frame, bubble, [](const Rgba8& p) { return p.r > 200 && p.g > 200 && p.b > 180; }), 0.4);
}

TEST_F(GallerySceneTest, ThePlayButtonSoundsAndBurstsWhileTheLoopsRun) {
    auto& source = Get<AudioSource>("Showcase/Sound");
    ASSERT_TRUE(Get<ClipPlayer>("Showcase/Sound").IsLoaded());
    EXPECT_GT(source.ClipLength(), 0);
    auto& sparkles = Get<ParticleEmitter>("Showcase/Kitchen/Sparkles");
    const std::size_t before = sparkles.Particles().size();

    Get<Button>("Showcase/Gallery/Panel/PlayButton").Click();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GE(sparkles.Particles().size(), before + 24);
    for (int frame = 0; frame < 30; ++frame) engine.Step(1.0 / 60);
    EXPECT_FALSE(source.IsPlaying());  // a short click, not a loop

    // The burger bobs about where it was authored, and goes back there when it is switched off.
    SceneObject& burger = *engine.Find("Showcase/Food/Burger");
    const Vec3 rest{5.4f, 0, 0};
    EXPECT_TRUE(Get<LoopingTween>("Showcase/Food/Burger").IsPlaying());
    EXPECT_GT(burger.transform.localPosition.y, rest.y + 0.01f);
    EXPECT_LE(burger.transform.localPosition.y, rest.y + 0.35f + 1e-4f);
    burger.SetActive(false);
    EXPECT_EQ(burger.transform.localPosition, rest);

    // The cook idles through its animator, moving its head.
    const float headY = engine.Find("Showcase/Cook/Head")->transform.localPosition.y;
    for (int frame = 0; frame < 20; ++frame) engine.Step(1.0 / 60);
    EXPECT_EQ(Get<Animator>("Showcase/Cook").CurrentStateName(), "idle1");
    EXPECT_NE(engine.Find("Showcase/Cook/Head")->transform.localPosition.y, headY);
}

}  // namespace
}  // namespace engine
