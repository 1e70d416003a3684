/*
 * Opens an SDL window, measures it for the Screen service and turns its events into pointer input,
 * pauses and a quit flag. Creation either returns a platform owning both the window and its SDL
 * subsystems, or undoes what it started and reports an error. The game area computed at
 * construction and on each resize is shared state: the Screen service gets its size, and the event
 * pump subtracts its origin from pointer positions. Pumping only records a quit request; acting on
 * it is left to whoever reads the flag.
 */
#include "engine/app/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/GameArea.h"
#include "engine/device/Screen.h"
#include "engine/input/RawInput.h"

namespace engine {

std::unique_ptr<Platform> CreateWindowPlatform(Engine& engine, WindowSize size, std::string& error) {
    return SdlPlatform::Create(engine, size, error);
}

// SDL counts subsystem starts, so each failure after the first successful call must give back its
// own start before returning. On success that duty passes to the destructor.
std::unique_ptr<SdlPlatform> SdlPlatform::Create(Engine& engine, WindowSize size, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL quietly falls back to its offscreen driver when there is no display; that only counts as a
    // window when someone asked for it (pixel tests set SDL_VIDEODRIVER=offscreen).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // With both translations off, SDL does not invent a mouse event for a touch or a touch for a
    // click. Otherwise one press could be queued twice, under two pointer ids.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* window =
        SDL_CreateWindow("Brisolo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("the window could not be created (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(engine, window);
}

// Takes ownership of the window. The first measurement happens here, so the game area is set
// before any event is pumped.
SdlPlatform::SdlPlatform(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {
    frameStart_ = SDL_GetPerformanceCounter();
    UpdateScreen();
}

// The window goes first, while the video subsystem it belongs to is still running.
SdlPlatform::~SdlPlatform() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Measures in pixels, not window units, which differ on high-density displays. A display that
// reports no usable density counts as 96 dpi, and the area is stored even when no Screen service
// is installed.
void SdlPlatform::UpdateScreen() {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        dpi = 96;
    area_ = GameAreaOf(width, height);
    if (Screen* screen = engine_.Service<Screen>()) screen->Set(area_.width, area_.height, dpi);
}

void SdlPlatform::PumpEvents() {
    RawInputQueue* input = engine_.Service<RawInputQueue>();
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetWindowSizeInPixels(window_, &pixelW, &pixelH);
    // Mouse events come in window units but the game area is in pixels. A window 800 units wide
    // with 1600 pixels gives a scale of 2, so a click at x = 100 lands on pixel 200; with the area
    // starting at pixel 50, the queue receives 150. The fallback to 1 avoids dividing by a zero
    // size.
    const float scaleX = static_cast<float>(pixelW) / static_cast<float>(windowW > 0 ? windowW : 1);
    const float scaleY = static_cast<float>(pixelH) / static_cast<float>(windowH > 0 ? windowH : 1);
    // Window pixels to the game area's.
    auto push = [&](RawPointerEvent::Kind kind, std::int64_t id, float x, float y) {
        if (input)
            input->Push({kind, id, {x - static_cast<float>(area_.x), y - static_cast<float>(area_.y)}});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Minimising a window can bring both a minimise and a focus-loss event.
                        // Checking the state first means the engine is told once per change, and
                        // the same holds for resuming below.
                        if (!engine_.IsApplicationPaused()) engine_.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (engine_.IsApplicationPaused()) engine_.SetApplicationPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreen();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    push(RawPointerEvent::Kind::Down, 0, event.button.x * scaleX, event.button.y * scaleY);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    push(RawPointerEvent::Kind::Up, 0, event.button.x * scaleX, event.button.y * scaleY);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering queues nothing and
                // a mouse Move belongs to a press.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    push(RawPointerEvent::Kind::Move, 0, event.motion.x * scaleX, event.motion.y * scaleY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // the pixel size directly instead of by the mouse scale: 0.5 across 1600 pixels is
                // 800.
                const auto kind = event.type == SDL_FINGERDOWN ? RawPointerEvent::Kind::Down
                                  : event.type == SDL_FINGERUP ? RawPointerEvent::Kind::Up
                                                               : RawPointerEvent::Kind::Move;
                // Finger ids never collide with the mouse's 0.
                push(kind, static_cast<std::int64_t>(event.tfinger.fingerId) + 1, event.tfinger.x * pixelW,
                     event.tfinger.y * pixelH);
                break;
            }
            default:
                break;
        }
    }
}

void SdlPlatform::PaceFrame() {
    // About 60 frames a second when the renderer does not wait for the display itself.
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    // The target is one sixtieth of a second in counter ticks. At a billion ticks a second that is
    // 16,666,666; after 4,000,000 ticks of work the remainder is 12.67 ms, which the integer
    // division cuts to a 12 ms delay.
    const std::uint64_t target = frequency / 60;
    const std::uint64_t elapsed = SDL_GetPerformanceCounter() - frameStart_;
    if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000 / frequency));
    // Read again after the delay, so the next frame is measured from here and a slow frame is not
    // made up for by shorter ones.
    frameStart_ = SDL_GetPerformanceCounter();
}

// Reading pixels back needs the renderer's callback; until one is installed the call fails with a
// message instead of invoking an empty function.
bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!screenshot_) {
        error = "nothing draws into the window yet";
        return false;
    }
    return screenshot_(file, error);
}

}  // namespace engine
