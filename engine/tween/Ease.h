#pragma once

namespace engine {

// Easing curves: how an animation's progress (0 to 1) maps to the share of the change applied.
// `Unset` stands for the service's default curve (OutQuad). The order is the one scene data
// may also write as numbers.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve everything uses unless it names another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace detail {
float Curve(Ease ease, float t);
}

// The eased share at progress `t`, clamped to [0, 1]. Exactly 0 at 0 and 1 at 1 for every
// curve; back and elastic curves overshoot in between. Inline for the curves most animations
// use: tweens call it every frame.
inline float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::Linear:
            return t;
        default:
            return detail::Curve(ease, t);
    }
}

}  // namespace engine
