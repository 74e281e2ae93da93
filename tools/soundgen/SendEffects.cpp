// SendEffects: reverb and echo processed around the loop.
#include "SendEffects.h"

#include <array>
#include <vector>

namespace soundgen {

namespace {

// Comb filter with a damped feedback path.
class Comb {
  public:
    Comb(std::size_t length, float feedback, float damping)
        : line_(length), feedback_(feedback), damping_(damping) {}
    float process(float in) {
        float out = line_.read();
        store_ = out * (1.0f - damping_) + store_ * damping_;
        line_.write(in + store_ * feedback_);
        return out;
    }

  private:
    DelayLine line_;  // the comb's delay
    float feedback_;  // feedback gain
    float damping_;   // one-pole damping in the loop
    float store_ = 0; // damping filter state
};

// Schroeder all-pass diffuser.
class AllPass {
  public:
    explicit AllPass(std::size_t length) : line_(length) {}
    float process(float in) {
        float delayed = line_.read();
        float out = delayed - in;
        line_.write(in + delayed * 0.5f);
        return out;
    }

  private:
    DelayLine line_; // the diffuser's delay
};

// One channel of the reverb: eight parallel combs into four all-passes.
class ReverbChannel {
  public:
    ReverbChannel(std::size_t spread, const ReverbSettings& s) {
        // Classic tunings at 44.1 kHz, mutually prime so the echoes do not pile up.
        const std::array<std::size_t, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        const std::array<std::size_t, 4> passes{556, 441, 341, 225};
        float feedback = 0.7f + 0.28f * s.roomSize;
        for (std::size_t c : combs)
            combs_.emplace_back(c + spread, feedback, s.damping * 0.4f);
        for (std::size_t p : passes)
            passes_.emplace_back(p + spread);
    }
    float process(float in) {
        float sum = 0.0f;
        for (Comb& c : combs_)
            sum += c.process(in);
        for (AllPass& a : passes_)
            sum = a.process(sum);
        return sum;
    }

  private:
    std::vector<Comb> combs_;     // parallel combs
    std::vector<AllPass> passes_; // series diffusers
};

} // namespace

Stereo reverbAroundLoop(const Mono& send, const ReverbSettings& settings) {
    ReverbChannel left(0, settings), right(23, settings);
    Stereo wet{Mono(send.size(), 0.0f), Mono(send.size(), 0.0f)};
    // Input level keeps the eight summed combs in range.
    constexpr float kInput = 0.015f;
    float same = 0.5f + 0.5f * settings.width;
    float cross = 0.5f - 0.5f * settings.width;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < send.size(); ++i) {
            float l = left.process(send[i] * kInput);
            float r = right.process(send[i] * kInput);
            if (pass == 1) {
                wet.left[i] = l * same + r * cross;
                wet.right[i] = r * same + l * cross;
            }
        }
    }
    return wet;
}

Stereo echoAroundLoop(const Mono& send, float delaySeconds, float feedback, float toneHz) {
    std::size_t length = samplesFor(delaySeconds);
    DelayLine toLeft(length), toRight(length);
    OnePole toneL, toneR;
    toneL.set(toneHz);
    toneR.set(toneHz);
    Stereo wet{Mono(send.size(), 0.0f), Mono(send.size(), 0.0f)};
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < send.size(); ++i) {
            // The first repeat comes from the left, the next from the right, and so on.
            float l = toLeft.read();
            float r = toRight.read();
            toLeft.write(send[i] + toneR.low(r) * feedback);
            toRight.write(toneL.low(l) * feedback);
            if (pass == 1) {
                wet.left[i] = l;
                wet.right[i] = r;
            }
        }
    }
    return wet;
}

} // namespace soundgen
