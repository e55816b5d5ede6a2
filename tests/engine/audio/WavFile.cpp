/*
 * Synthesizes a sine at 0.4 of full scale and stores it as an audio file. The WAV path computes
 * its sizes first and writes header and samples in one pass, while the Ogg path feeds blocks of
 * samples through the Vorbis encoder and writes the pages that come out. Without RR_HAVE_VORBISENC
 * the Ogg path is a stub that returns false, so callers must check the result.
 */
#include "tests/engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#ifdef RR_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace rrtest {

void writeWav(const std::filesystem::path& file, int rate, int channels, int bits, float seconds) {
  const uint32_t frames = static_cast<uint32_t>(std::lround(rate * seconds));
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  // For 22050 Hz, mono, 16 bits and 0.3 s this is 6615 frames of 2 bytes, 13230 in all.
  const uint32_t dataSize = frames * block;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Counts what follows this field: 4 for WAVE, 12 for the LIST chunk, 24 for the fmt chunk, 8 for
  // the data header, then the samples.
  u32(36 + 8 + 4 + dataSize);
  out.write("WAVE", 4);
  out.write("LIST", 4);  // an extra chunk the reader must skip
  u32(4);
  out.write("INFO", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * block);
  u16(static_cast<uint16_t>(block));
  u16(static_cast<uint16_t>(bits));
  out.write("data", 4);
  u32(dataSize);
  for (uint32_t i = 0; i < frames; ++i) {
    double s = std::sin(2 * 3.14159265358979 * 440.0 * i / rate) * 0.4;
    for (int c = 0; c < channels; ++c) {
      // 8-bit WAV samples are unsigned around 128, so the tone spans 77 to 178; 16-bit ones are
      // signed around 0. Pass 8 or 16 for bits, because other values still write 2 bytes a sample
      // and no longer match block.
      if (bits == 8) {
        out.put(static_cast<char>(static_cast<uint8_t>(128 + s * 127)));
      } else {
        int16_t v = static_cast<int16_t>(s * 32767);
        out.write(reinterpret_cast<const char*>(&v), 2);
      }
    }
  }
}

#ifdef RR_HAVE_VORBISENC
bool writeOgg(const std::filesystem::path& file, int rate, int channels, float seconds) {
  std::ofstream out(file, std::ios::binary);
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return false;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet head, comm, code, op;
  ogg_page og;
  vorbis_analysis_headerout(&vd, &vc, &head, &comm, &code);
  // Vorbis wants these three headers in this order ahead of the audio; the flush below closes
  // their page so that audio starts on a new one.
  ogg_stream_packetin(&os, &head);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  auto page = [&] {
    out.write(reinterpret_cast<const char*>(og.header), og.header_len);
    out.write(reinterpret_cast<const char*>(og.body), og.body_len);
  };
  while (ogg_stream_flush(&os, &og)) page();
  const long frames = std::lround(rate * seconds);
  // The <= gives one extra pass with n == 0, which tells the encoder that the stream has ended.
  // With 6615 frames, six passes take 1024 each, the next takes 471, and the last writes 0 and
  // moves done to 6616.
  for (long done = 0; done <= frames;) {
    long n = std::min(1024L, frames - done);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
          buf[c][i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 440.0 * (done + i) / rate) * 0.4);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    done += n > 0 ? n : 1;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) page();
      }
    }
  }
  while (ogg_stream_flush(&os, &og)) page();
  // Teardown runs from the users to what they use: the block and the encoder state go before the
  // info they were set up from.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}
#else
bool writeOgg(const std::filesystem::path&, int, int, float) { return false; }
#endif

}  // namespace rrtest
