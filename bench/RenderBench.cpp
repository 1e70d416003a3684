// Drawing costs with SDL's software renderer (no display needed): a busy frame of sprites and
// labels, with the labels' text fixed (cached textures) or changing every frame, and the parse and
// layout of one long rich-text label.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/KitchenRun.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/render/text/TextBlock.h"

namespace engine {
namespace {

// Measures whole frames and separate text steps with the same fonts. RunBusyFrame builds its own
// engine, screen, renderer, sprites and labels once, then times engine steps, with or without new
// label text before each. The rich-text benchmarks need no engine: each makes a TextSystem and
// times one stage on kLongLabel, either parsing with layout, fitting a size, or rasterizing.
constexpr int kWidth = 1280, kHeight = 720;
const std::filesystem::path kFonts = std::filesystem::path(BRISOLO_BUILT_ASSETS) / "fonts";

// A label of about 200 characters with the usual markup: colours, bold, a size change, an icon and an emoji.
const char* kLongLabel =
    "Serve <b>3 burgers</b> and <color=#E8553D>2 sodas</color> before the timer ends to earn "
    "<sprite index=0> <size=120%>250</size> coins and a <color=orange>star</color> \xF0\x9F\x8D\x94 "
    "in <b><color=#5BBF8A>Burger Shop</color></b>!";

// Four coloured squares in one texture, as an atlas would hold them.
std::vector<std::shared_ptr<const Sprite>> MakeSprites() {
    Bitmap pixels(128, 128);
    const Rgba8 colours[4] = {
        {232, 85, 61, 255}, {91, 191, 138, 255}, {90, 169, 230, 255}, {247, 197, 72, 255}};
    for (int y = 0; y < 128; ++y) {
        // Row times 2 plus column picks the colour: pixel (70, 10) gives 0 * 2 + 1 = 1, the green,
        // and (10, 70) gives 1 * 2 + 0 = 2, the blue.
        for (int x = 0; x < 128; ++x) pixels.At(x, y) = colours[(y / 64) * 2 + x / 64];
    }
    auto texture = std::make_shared<const Texture>(std::move(pixels));
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        auto sprite = std::make_shared<Sprite>();
        // The four sprites share ownership of one texture and differ only in their rectangle, so
        // it lives as long as the last of them.
        sprite->texture = texture;
        // Follows the order of the colours: i = 3 is column 1, row 1, so its rectangle starts at
        // (64, 64).
        sprite->rect = {static_cast<float>((i % 2) * 64), static_cast<float>((i / 2) * 64), 64, 64};
        sprites.push_back(sprite);
    }
    return sprites;
}

// 500 sprites over the view at mixed orders and 200 labels in a screen pass.
void RunBusyFrame(benchmark::State& state, bool changeText) {
    Brisolo::Gameplay::bench::EndRun();  // one engine at a time
    Engine engine;
    engine.SetService(std::make_shared<Screen>()).Set(kWidth, kHeight, 96);
    std::string error;
    auto backend = SdlRenderBackend::CreateSoftware(kWidth, kHeight, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer renderer(engine, std::move(backend), kFonts);
    engine.CreateObject("Camera").AddComponent<Camera>()->orthographicSize = 3.6f;

    const auto sprites = MakeSprites();
    for (int i = 0; i < 500; ++i) {
        SceneObject& object = engine.CreateObject("Sprite");
        // A grid of 25 columns and 20 rows, with x from -6 to 6 and y from -3.4 to 3.25. Sprite
        // 499 is column 24, row 19, at (6, 3.25).
        object.transform.localPosition = {static_cast<float>(i % 25) * 0.5f - 6,
                                          static_cast<float>(i / 25) * 0.35f - 3.4f, 0};
        // Gives neighbours different angles and wraps below 360: i = 52 gives 364 % 360 = 4.
        object.transform.localRotation = static_cast<float>(i * 7 % 360);
        auto* sprite = object.AddComponent<SpriteRenderer>();
        sprite->sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        // Orders repeat every 7 sprites and pictures every 4; as the two share no factor, all 28
        // pairs of picture and order occur.
        sprite->sortingOrder = i % 7;
    }
    std::vector<TextBlock> labels(200);
    TextStyle style;
    style.size = 22;
    style.color = {0.23f, 0.16f, 0.125f, 1};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].SetStyle(style);
        labels[i].SetText("Table " + std::to_string(i) + ": <b>" + std::to_string(i * 3) + "</b> coins");
    }
    // The callback holds labels by reference, so labels must outlive the frames drawn. Being
    // declared last, pass is destroyed first, before labels and the renderer.
    Subscription pass = renderer.AddDrawPass(100, "labels", [&labels](Renderer& r) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Eight columns of 160 fill the 1280 width, and 25 rows of 28 take 700 of the 720
            // height. Label 199 is column 7, row 24, at (1120, 672).
            const Rect box{static_cast<float>(i % 8) * 160, static_cast<float>(i / 8) * 28, 160, 28};
            labels[i].Draw(r, box, 1);
        }
    });

    int frame = 0;
    for (auto _ : state) {
        if (changeText) {
            for (std::size_t i = 0; i < labels.size(); ++i) {
                // The frame counter in the text makes each label's string differ from one
                // iteration to the next, and setting it is part of the timed work.
                labels[i].SetText("Table " + std::to_string(i) + ": <b>" + std::to_string(frame) +
                                  "</b> coins");
            }
        }
        engine.Step(1.0 / 60);
        ++frame;
    }
    // Taken from the last frame drawn, not averaged over the iterations.
    state.counters["meshes"] = renderer.LastFrameStats().meshes;
}

void BM_FrameOf500SpritesAnd200Labels(benchmark::State& state) {
    RunBusyFrame(state, false);
}
void BM_FrameOf500SpritesAnd200ChangingLabels(benchmark::State& state) {
    RunBusyFrame(state, true);
}

void BM_RichTextLayout200Characters(benchmark::State& state) {
    TextSystem text(kFonts);
    TextLayoutSettings settings;
    settings.family = text.FamilyIndex("DejaVuSans");
    settings.size = 36;
    settings.width = 900;
    settings.spriteAspects = {1.0f};
    for (auto _ : state) {
        // Parsed inside the loop, so the time covers parsing and layout together.
        const RichText parsed = ParseRichText(kLongLabel, {true, 1});
        // Keeps the compiler from dropping the unused result and the work behind it.
        benchmark::DoNotOptimize(TextLayout::Build(parsed, settings, text));
    }
}

void BM_RichTextAutoSize200Characters(benchmark::State& state) {
    TextSystem text(kFonts);
    TextLayoutSettings settings;
    settings.size = 36;
    settings.width = 600;
    settings.height = 120;
    settings.spriteAspects = {1.0f};
    // Parsed once before the loop, so only the size fitting is timed.
    const RichText parsed = ParseRichText(kLongLabel, {true, 1});
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::FitSize(parsed, settings, text, 12, 72));
}

void BM_RichTextRasterize200Characters(benchmark::State& state) {
    TextSystem text(kFonts);
    TextLayoutSettings settings;
    settings.size = 36;
    settings.width = 900;
    settings.spriteAspects = {1.0f};
    // The layout is built once up front, which leaves only the rasterizing in the loop.
    const TextLayout layout = TextLayout::Build(ParseRichText(kLongLabel, {true, 1}), settings, text);
    for (auto _ : state) benchmark::DoNotOptimize(text.Rasterize(layout));
}

BENCHMARK(BM_FrameOf500SpritesAnd200Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOf500SpritesAnd200ChangingLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichTextLayout200Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextAutoSize200Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextRasterize200Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
