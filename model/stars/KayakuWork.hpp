// One gunpowder layer of a star.
#pragma once

#include <cstdint>

namespace model {

class TKayakuWork {
  public:
    int32_t kind = 0;        // 0 flame, 1 spark
    int32_t colour = 0;      // TKayakuColor value
    int32_t brightness = 0;  // 明るさ, slider 0-9
    int32_t blink = 0;       // 点滅, slider 0-9
    int32_t burn = 0;        // 燃焼速度, slider 0-9
    int32_t position = 0;    // position in the star workshop (set and read by the workshop only)
    int32_t state = 0;       // editing state 0-3 in the star workshop

    // A new layer: brightness 5, blink 0, burn 5, position and state 0.
    static TKayakuWork Create(int32_t kind, int32_t colour) {
        TKayakuWork w;
        w.kind = kind;
        w.colour = colour;
        w.brightness = 5;
        w.burn = 5;
        return w;
    }

    void SetBrightness(int32_t v) { brightness = v; }
    void SetBlink(int32_t v) { blink = v; }
    void SetBurn(int32_t v) { burn = v; }
    void SetPosition(int32_t v) { position = v; }
    void SetState(int32_t v) { state = v; }
    [[nodiscard]] int32_t GetPosition() const { return position; }

    // Copies kind, colour, brightness, blink and burn; position and state stay.
    void Assign(const TKayakuWork& source) {
        kind = source.kind;
        colour = source.colour;
        brightness = source.brightness;
        blink = source.blink;
        burn = source.burn;
    }

    friend bool operator==(const TKayakuWork&, const TKayakuWork&) = default;
};

}  // namespace model
