// Mp3Encoder: turns rendered samples into MP3 bytes with libmp3lame. Constant
// bit rate, no ID3 tag, and a LAME "Info" frame carrying the encoder delay and
// padding, so decoders that honour it (mpg123 in SDL2_mixer, minimp3) return
// exactly the rendered samples: effects start at once and music loops without
// a gap. Same samples, same bytes.
#pragma once

#include "Dsp.h"

#include <cstdint>
#include <vector>

namespace soundgen {

// Encodes a mono signal at `kbps` (constant bit rate). Empty on failure (logged).
std::vector<std::uint8_t> encodeMp3(const Mono& signal, int kbps);
// Encodes a stereo signal (joint stereo) at `kbps`. Empty on failure (logged).
std::vector<std::uint8_t> encodeMp3(const Stereo& signal, int kbps);

} // namespace soundgen
