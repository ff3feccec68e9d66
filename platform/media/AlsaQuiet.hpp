// SDL's ALSA audio driver opens the device through libasound, which prints lines of its own on
// stderr when it cannot (no sound card, a configuration that names none). The sound device tells
// a missing device itself, once; these keep libasound quiet.
#pragma once

namespace platform::media {

// Gives the libasound that SDL has loaded (if any) an error handler that prints nothing.
void QuietenAlsa();

}  // namespace platform::media
