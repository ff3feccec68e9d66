/*
 * Turns mono samples into an Ogg Vorbis stream in memory and tags it with a hash, so a later run
 * can tell from the head of a file whether it already holds the same music. The hash covers the
 * encoder's quality and rate as well as the recipe, so changing either setting also changes the
 * tag. Writing and checking meet in the tag's text, which must have the same form on both sides.
 */
#include "tools/assetgen/DiscTrackOgg.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace assetgen::disc {

namespace {

constexpr float kVorbisQuality = -0.1f;  // -0.1 (smallest) to 1.0
constexpr const char* kFingerprintTag = "LUMIVAR_MUSIC";
// The comment header follows the identification header on the file's second page, well inside
// this many bytes.
constexpr size_t kHeaderBytes = 8192;

// Owns the libvorbis and libogg state for one stream. Later members are built on earlier ones, so
// the destructor clears them in reverse.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool ready = false;

    VorbisEncoder(int rate, int serial) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        // On refusal only info and comment have been initialised; ready stays false so that the
        // destructor leaves the other three alone.
        if (vorbis_encode_init_vbr(&info, 1, rate, kVorbisQuality) != 0) return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
        ready = true;
    }
    ~VorbisEncoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

std::string Marker(const std::string& fingerprint) {
    return std::string(kFingerprintTag) + "=" + fingerprint;
}

}  // namespace

std::string Fingerprint(std::span<const uint8_t> recipe, int rate) {
    // FNV-1a over the encoder's settings and the recipe.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    mix(&kVorbisQuality, sizeof kVorbisQuality);
    mix(&rate, sizeof rate);
    mix(recipe.data(), recipe.size());
    // Sixteen hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::vector<uint8_t> EncodeOgg(std::span<const float> samples, int rate, int serial,
                               const std::string& fingerprint) {
    VorbisEncoder e(rate, serial);
    std::vector<uint8_t> out;
    if (!e.ready) return out;
    vorbis_comment_add_tag(&e.comment, kFingerprintTag, fingerprint.c_str());
    ogg_packet header, comments, codebooks;
    // The three header packets must come first and in this order; flushing them ends their page,
    // so audio starts on a fresh one as Vorbis requires.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);

    // Moves every block the encoder can complete so far into pages. Pageout yields only pages that
    // are full enough, so a remainder waits in the stream for the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(out, page);
            }
        }
    };
    constexpr size_t kChunk = 8192;
    // 20000 samples go in as 8192, 8192 and 3616.
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain();
    }
    // A count of zero declares the end of the input, which releases the last blocks and marks the
    // final packet as the stream's end.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain();
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);
    return out;
}

bool HoldsFingerprint(const std::filesystem::path& file, const std::string& fingerprint) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer leaves it partly filled; only the bytes read are searched.
    head.resize(static_cast<size_t>(in.gcount()));
    // Comment headers store tags as plain NAME=value text, so a byte search finds the marker
    // without decoding.
    return head.starts_with("OggS") && head.find(Marker(fingerprint)) != std::string::npos;
}

}  // namespace assetgen::disc
