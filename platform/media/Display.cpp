#include "platform/media/Display.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Blit.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/DisplayEvents.hpp"
#include "platform/media/PaletteConvert.hpp"
#include "platform/media/RendererChoice.hpp"
#include "platform/media/SdlSubsystem.hpp"
#include "platform/media/Window.hpp"
#include "platform/media/WindowSurfacePresenter.hpp"
#include "platform/media/X11Probe.hpp"

namespace platform::display {
namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

struct Display::Impl {
    input::Hwnd window = input::Hwnd::None;
    WindowMode mode = WindowMode::Windowed;
    std::unique_ptr<media::SdlSubsystem> video;
    std::unique_ptr<SDL_Window, WindowDeleter> sdlWindow;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    // With the software renderer's choice the pictures go straight into the window's own
    // framebuffer instead (no renderer, no texture).
    std::unique_ptr<WindowSurfacePresenter> framebuffer;
    uint32_t sdlWindowId = 0;
    uint32_t pumpSource = 0;
    // A message box shown during the show hands the front and the focus back to the show window.
    bool keepsFront = false;
    // Headless nothing is seen: a frame is converted and shown only when it is captured.
    bool headless = false;
    // The picture does not cover the whole output (black bars around it), or the window changed
    // and its old content must go: only then is the output cleared before the picture is copied.
    bool letterboxed = false;
    bool clearPending = true;

    Surface back{kScreenWidth, kScreenHeight};
    Surface shown{kScreenWidth, kScreenHeight};
    Palette palette{};
    ArgbTable table = MakeArgbTable(Palette{});
    bool tableStale = false;
    uint64_t frames = 0;

    std::optional<CaptureConfig> capture;
    bool captureFailed = false;
    std::optional<input::InputScriptPlayer> script;

    ~Impl() {
        if (keepsFront) dialog::SetAfterBoxHook({});
        if (pumpSource != 0) input::RemovePumpSource(pumpSource);
        if (sdlWindow) {
            SDL_ShowCursor(SDL_ENABLE);
            SDL_EnableScreenSaver();
        }
    }

    void Pump() {
        SDL_Event event;
        bool redraw = false;
        while (SDL_PollEvent(&event) != 0) {
            redraw = detail::TranslateSdlEvent(event, window, sdlWindowId) || redraw;
        }
        if (redraw && !headless) {
            // Shown again as the last present showed it (a palette change waits for the next).
            clearPending = true;
            if (!framebuffer) CheckLetterbox();
            Draw(false);
        }
        if (script) script->Deliver(window, frames, clock::Milliseconds());
    }

    void CheckLetterbox() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0) {
            letterboxed = true;
            return;
        }
        letterboxed = int64_t{w} * kScreenHeight != int64_t{h} * kScreenWidth;
    }

    void Render() {
        if (letterboxed || clearPending) {
            SDL_RenderClear(renderer.get());
            clearPending = false;
        }
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }

    // The shown picture through the palette, written straight into the texture.
    void Convert() {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0) {
            ConvertToArgb(shown.view(), table, static_cast<uint32_t*>(pixels), pitch);
            SDL_UnlockTexture(texture.get());
        }
    }

    // Shows the picture through the table: into the window's framebuffer, or through the
    // texture, converted anew when `convert` is set (else the texture shows what it holds).
    void Draw(bool convert) {
        if (framebuffer) {
            framebuffer->Show(shown.view(), table, clearPending);
            clearPending = false;
            return;
        }
        if (convert) Convert();
        Render();
    }

    void Show() {
        ++frames;
        if (!headless || (capture && capture->frames.contains(frames))) {
            if (tableStale) {
                table = MakeArgbTable(palette);
                tableStale = false;
            }
            Draw(true);
        }
        if (capture && !CaptureFrameIfListed(*capture, frames, shown.view(), palette) &&
            !captureFailed) {
            captureFailed = true;
            std::fprintf(stderr, "lumivar: cannot write frame capture to %s\n",
                         capture->folder.string().c_str());
        }
    }

    // The software renderer where OpenGL would run without hardware (see RendererChoice.hpp);
    // at normal priority, so SDL's own environment variables still decide when they are set.
    // True for the software renderer's choice.
    bool ChooseRendererHints() {
        if (headless) return true;
        media::RendererFacts facts;
        facts.setting = Environment("LUMIVAR_RENDERER");
        const char* driver = SDL_GetCurrentVideoDriver();
        facts.videoDriver = driver != nullptr ? driver : "";
        facts.displayName = Environment("DISPLAY");
        if (facts.videoDriver == "x11" && facts.setting != "software" &&
            facts.setting != "accelerated")
            facts.directRendering = media::XServerHasDirectRendering(sdlWindow.get());
        if (media::ChooseRenderer(facts) == media::RendererKind::Software) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            return true;
        }
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        return false;
    }

    std::string OpenRenderer() {
        renderer.reset(SDL_CreateRenderer(sdlWindow.get(), -1, 0));
        if (!renderer)
            renderer.reset(SDL_CreateRenderer(sdlWindow.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) return SdlError("renderer");
        SDL_RenderSetLogicalSize(renderer.get(), kScreenWidth, kScreenHeight);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        CheckLetterbox();
        // Opaque pixels copied as they are: no alpha to read, no blending.
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
        if (!texture) return SdlError("texture");
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        return {};
    }

    std::string Open(WindowMode windowMode) {
        mode = windowMode;
        std::string error;
        capture = CaptureConfigFromEnvironment(&error);
        if (!error.empty()) return error;
        if (const char* file = std::getenv("LUMIVAR_INPUT_SCRIPT"); file != nullptr && *file) {
            input::ScriptParseResult parsed = input::LoadInputScript(file);
            if (!parsed.ok()) return "LUMIVAR_INPUT_SCRIPT: " + parsed.error;
            script.emplace(std::move(parsed.events), clock::Milliseconds());
        }

        video = std::make_unique<media::SdlSubsystem>(SDL_INIT_VIDEO);
        if (!video->ok()) return "video: " + video->error();
        // No screen saver during a show, also when the program keeps the video system started.
        SDL_DisableScreenSaver();
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest pixel: keep pixels sharp
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // Headless there is nothing to accelerate; the software renderer also keeps the GL
        // drivers (and their start-up time) out of test runs.
        headless = media::IsHeadless();
        if (headless) {
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        }

        const std::string title = input::WindowTitle(window);
        const bool full = mode == WindowMode::FullScreen;
        // A full-screen window is made with the screen's place and size, so it covers the screen
        // even where no window manager resizes it.
        SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
        if (SDL_Rect bounds; full && SDL_GetDisplayBounds(0, &bounds) == 0) place = bounds;
        sdlWindow.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                         full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!sdlWindow) return SdlError("window");
        sdlWindowId = SDL_GetWindowID(sdlWindow.get());
        // Software: the window's framebuffer, unless SDL_RENDER_DRIVER asks for another renderer.
        const std::string_view sdlDriver = Environment("SDL_RENDER_DRIVER");
        if (ChooseRendererHints() && (headless || sdlDriver.empty() || sdlDriver == "software")) {
            framebuffer = std::make_unique<WindowSurfacePresenter>(sdlWindow.get());
        } else if (std::string problem = OpenRenderer(); !problem.empty()) {
            return problem;
        }
        SDL_ShowCursor(SDL_DISABLE);
        pumpSource = input::AddPumpSource([this] { Pump(); });
        if (!headless) {
            // Closing a box activates the window the box belonged to, which would then cover the
            // show.
            dialog::SetAfterBoxHook([this] { SDL_RaiseWindow(sdlWindow.get()); });
            keepsFront = true;
        }
        return {};
    }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Display::~Display() = default;

std::unique_ptr<Display> Display::Open(input::Hwnd window, WindowMode mode, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    const std::string problem = impl->Open(mode);
    if (!problem.empty()) {
        if (error != nullptr) *error = problem;
        return nullptr;
    }
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

Surface& Display::backBuffer() { return impl_->back; }
const Surface& Display::screen() const { return impl_->shown; }
const Palette& Display::palette() const { return impl_->palette; }

void Display::SetPalette(const Palette& palette) {
    impl_->palette = palette;
    impl_->tableStale = true;
}

void Display::SetPaletteEntries(int32_t first, std::span<const Rgb> colours) {
    for (size_t i = 0; i < colours.size(); ++i) {
        const int64_t index = first + static_cast<int64_t>(i);
        if (index < 0) continue;
        if (index > 255) break;
        impl_->palette[static_cast<size_t>(index)] = colours[i];
    }
    impl_->tableStale = true;
}

void Display::Present() {
    const SurfaceView back = impl_->back.view();
    std::copy_n(back.pixels(), static_cast<size_t>(kScreenWidth) * kScreenHeight,
                impl_->shown.pixels());
    impl_->Show();
}

void Display::PresentRegion(const Rect& srcRect, int32_t x, int32_t y) {
    BlitCopy(impl_->shown.view(), x, y, impl_->back.view(), srcRect);
    impl_->Show();
}

uint64_t Display::presentedFrames() const { return impl_->frames; }
WindowMode Display::mode() const { return impl_->mode; }
input::Hwnd Display::window() const { return impl_->window; }

void Display::SetInputScript(std::vector<input::ScriptEvent> events) {
    impl_->script.emplace(std::move(events), clock::Milliseconds());
}

}  // namespace platform::display
