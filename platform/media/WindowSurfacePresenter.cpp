/*
 * Copies a picture to the window through SDL's window surface, which Show fetches afresh on each
 * call because a resize invalidates the old one. When size and pixel format fit, the conversion
 * writes straight into it; otherwise picture32_, kept between calls and remade on a size change,
 * holds the converted picture for a scaled blit.
 */
#include "platform/media/WindowSurfacePresenter.hpp"

#include <SDL.h>

#include <cstdint>

namespace platform::display {

void WindowSurfacePresenter::SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

namespace {

bool Is32BitRgb(const SDL_Surface& s) {
    return s.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           s.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool WindowSurfacePresenter::Show(const SurfaceView& picture, const ArgbTable& table, bool clear) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return false;
    const int32_t w = picture.width();
    const int32_t h = picture.height();
    if (target->w == w && target->h == h && Is32BitRgb(*target)) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
        ConvertToArgb(picture, table, static_cast<uint32_t*>(target->pixels), target->pitch);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        return SDL_UpdateWindowSurface(window_) == 0;
    }
    if (!picture32_ || picture32_->w != w || picture32_->h != h) {
        picture32_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888));
        if (!picture32_) return false;
        SDL_SetSurfaceBlendMode(picture32_.get(), SDL_BLENDMODE_NONE);
    }
    ConvertToArgb(picture, table, static_cast<uint32_t*>(picture32_->pixels), picture32_->pitch);
    // The largest rectangle of the picture's shape that fits, centred.
    SDL_Rect place{0, 0, target->w, target->h};
    // Cross products compare the shapes without rounding: a 1920 × 1080 target with a 640 × 480
    // picture gives 921600 > 691200, so the width becomes 1440 and x 240.
    if (int64_t{target->w} * h > int64_t{target->h} * w) {
        place.w = static_cast<int>(int64_t{target->h} * w / h);
    } else {
        place.h = static_cast<int>(int64_t{target->w} * h / w);
    }
    place.x = (target->w - place.w) / 2;
    place.y = (target->h - place.h) / 2;
    const bool letterboxed = place.w != target->w || place.h != target->h;
    // The blit writes inside place only, so old pixels would stay in the bars.
    if (clear || letterboxed) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(picture32_.get(), nullptr, target, &place);
    return SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace platform::display
