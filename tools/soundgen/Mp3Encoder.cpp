// Mp3Encoder: libmp3lame wrapper.
#include "Mp3Encoder.h"

#include "engine/base/Log.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>

namespace soundgen {

namespace {

// LAME's speed/quality trade-off: 0 best and slowest, 9 fastest. 5 is its default.
constexpr int kLameQuality = 5;
// Samples handed to LAME per call.
constexpr std::size_t kChunk = 8192;

std::vector<std::uint8_t> encode(const float* left, const float* right, std::size_t count, int channels,
                                 int kbps) {
    std::vector<std::uint8_t> out;
    lame_t lame = lame_init();
    if (lame == nullptr) {
        engine::log("soundgen: lame_init failed");
        return out;
    }
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, kLameQuality);
    // The Info frame holds the delay and padding for gapless decoding; no ID3 tag.
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        engine::log("soundgen: lame_init_params failed (%d channels, %d kbps)", channels, kbps);
        lame_close(lame);
        return out;
    }
    // LAME's worst case per call: 1.25 × samples + 7200 bytes.
    std::vector<unsigned char> chunk(kChunk * 5 / 4 + 7200);
    for (std::size_t pos = 0; pos < count; pos += kChunk) {
        int n = static_cast<int>(std::min(kChunk, count - pos));
        int bytes = lame_encode_buffer_ieee_float(lame, left + pos, (right ? right : left) + pos, n,
                                                  chunk.data(), static_cast<int>(chunk.size()));
        if (bytes < 0) {
            engine::log("soundgen: lame_encode_buffer_ieee_float failed (%d)", bytes);
            lame_close(lame);
            return {};
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + bytes);
    }
    int bytes = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
    if (bytes > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + bytes);
    // The first frame of the stream was reserved for the Info frame: fill it in.
    std::vector<unsigned char> tag(4096);
    std::size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag.data(), tagSize);
    lame_close(lame);
    return out;
}

} // namespace

std::vector<std::uint8_t> encodeMp3(const Mono& signal, int kbps) {
    return encode(signal.data(), nullptr, signal.size(), 1, kbps);
}

std::vector<std::uint8_t> encodeMp3(const Stereo& signal, int kbps) {
    std::size_t count = std::min(signal.left.size(), signal.right.size());
    return encode(signal.left.data(), signal.right.data(), count, 2, kbps);
}

} // namespace soundgen
