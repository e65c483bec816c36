#include "render/software_canvas.h"

namespace render {

namespace {

// Box filter: each output pixel is the mean of its n x n drawn pixels, per
// 8-bit channel of the packed value.
void averageDown(const Pixels& from, Pixels& to, int n) {
    const std::uint32_t count = static_cast<std::uint32_t>(n * n), half = count / 2;
    for (int y = 0; y < to.height(); ++y) {
        std::uint32_t* out = to.row(y);
        for (int x = 0; x < to.width(); ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j) {
                const std::uint32_t* in = from.row(y * n + j) + x * n;
                for (int i = 0; i < n; ++i)
                    for (int k = 0; k < 4; ++k) sum[k] += (in[i] >> (8 * k)) & 0xFF;
            }
            std::uint32_t packed = 0;
            for (int k = 0; k < 4; ++k) packed |= ((sum[k] + half) / count) << (8 * k);
            out[x] = packed;
        }
    }
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, int samples)
    : samples_(samples < 1 ? 1 : samples), drawn_(width * samples_, height * samples_) {
    if (samples_ > 1) output_.emplace(width, height);
}

void SoftwareCanvas::resolve() {
    if (output_) averageDown(drawn_, *output_, samples_);
}

}  // namespace render
