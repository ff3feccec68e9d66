/*
 * Turns interleaved 16-bit samples into audio files: a sine generator supplies the samples, one
 * writer stores them as PCM in a RIFF container, and the other encodes them with libvorbis and
 * libogg. The WAV path emits a 44-byte header and then the samples, low byte first whatever the
 * host. The Ogg path is a pipeline in which float samples enter the analysis state, blocks come
 * out, blocks become packets, packets become pages and pages go to the file. Its set-up, header,
 * audio, end-of-stream and clean-up steps must keep their order.
 */
#include "TrackWriter.hpp"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace testtracks {
namespace {

void Put16(std::ofstream& out, uint32_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

std::vector<int16_t> Sine(int32_t channels, int32_t rate, int64_t frames, double hz) {
    std::vector<int16_t> s;
    for (int64_t n = 0; n < frames; ++n) {
        const double v = 12000.0 * std::sin(2.0 * std::numbers::pi * hz * n / rate);
        for (int c = 0; c < channels; ++c) s.push_back(static_cast<int16_t>(std::lround(v)));
    }
    return s;
}

void WriteWav(const std::filesystem::path& path, int32_t channels, int32_t rate,
              const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's own header make 36.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (int16_t v : samples) Put16(out, static_cast<uint16_t>(v));
}

void WriteOgg(const std::filesystem::path& path, int32_t channels, int32_t rate,
              const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, 0.4f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The flush forces out even a part-filled page, so the first audio packet starts on a new
    // page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) WritePage(out, page);

    // Moves on whatever the encoder has ready. It must run after each vorbis_analysis_wrote;
    // pageout gives up full pages, so a part-filled one waits for later packets or the final
    // flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) WritePage(out, page);
            }
        }
    };
    // Counts whole frames, so a trailing partial frame is dropped: 5 stereo samples give 2 frames.
    // The channel count must not be 0.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < frames; at += kChunk) {
        const size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] =
                    samples[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] /
                    32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // A count of 0 marks the end of the stream, which lets the encoder release its last blocks to
    // the drain below.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) WritePage(out, page);

    // Tear down in reverse order of set-up: the block and the analysis state refer to vi, so vi
    // goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

}  // namespace testtracks
