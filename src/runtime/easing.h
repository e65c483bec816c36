#pragma once
// Easing curves of the tweening facility: t in 0..1 to progress.

namespace rt {

enum class Ease { QuadOut, BackOut, Linear };

constexpr float kBackOvershoot = 1.70158f;

inline float ease(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::BackOut: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::QuadOut: break;
    }
    return t * (2 - t);
}

}  // namespace rt
