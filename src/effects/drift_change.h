#pragma once
// A value of the snow (its wind or its gravity) that moves to a new target
// in even steps over 72 ticks.

namespace game {

class DriftChange {
public:
    static constexpr int kTicks = 72;

    explicit DriftChange(double value) : value_(value), start_(value), target_(value) {}

    double value() const { return value_; }
    // Starts a change from the value now to `target`.
    void aimAt(double target) {
        start_ = value_;
        target_ = target;
        done_ = 0;
    }
    // One tick of a change that runs; on the last the value is the target.
    void advance() {
        if (done_ >= kTicks) return;
        ++done_;
        value_ = done_ == kTicks ? target_ : start_ + (double(done_) / kTicks) * (target_ - start_);
    }

private:
    double value_;
    double start_;
    double target_;
    int done_ = kTicks;
};

}  // namespace game
