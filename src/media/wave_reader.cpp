// The RIFF size is held against the file's length and every chunk against the
// RIFF size before a sample is taken, so a truncated file is refused instead
// of being played with whatever follows its end (SDL_LoadWAV plays it).
#include "media/wave_reader.h"

#include <cstdint>

namespace pelun3 {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;
// The extensible format's subformat for PCM after its first two bytes, the
// tag: KSDATAFORMAT_SUBTYPE_PCM.
constexpr std::string_view kPcmGuidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71",
                                        14);

[[noreturn]] void Damaged(const char* why) { throw DamagedWaveError(why); }

uint32_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}
uint32_t U32(std::string_view bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

PcmWave ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16) Damaged("the format chunk is too short");
  const uint32_t tag = U16(chunk, 0);
  PcmWave wave;
  wave.channels = static_cast<int>(U16(chunk, 2));
  const uint32_t rate = U32(chunk, 4);
  const uint32_t block = U16(chunk, 12);
  wave.bits = static_cast<int>(U16(chunk, 14));
  if (tag == kExtensible) {
    if (chunk.size() < 40 || U16(chunk, 16) < 22)
      Damaged("the extensible format chunk is too short");
    const uint32_t valid_bits = U16(chunk, 18);
    if (U16(chunk, 24) != kPcm || chunk.substr(26, kPcmGuidTail.size()) != kPcmGuidTail) {
      Damaged("the samples are not uncompressed PCM");
    }
    if (valid_bits == 0 || valid_bits > static_cast<uint32_t>(wave.bits))
      Damaged("the valid bits do not fit the sample");
  } else if (tag != kPcm) {
    Damaged("the samples are not uncompressed PCM");
  }
  if (wave.channels != 1 && wave.channels != 2) Damaged("the mixer plays mono and stereo sounds");
  if (wave.bits != 8 && wave.bits != 16 && wave.bits != 24 && wave.bits != 32)
    Damaged("the sample size is not 8, 16, 24 or 32 bits");
  if (rate < kMinWaveRate || rate > kMaxWaveRate) Damaged("the sample rate is out of range");
  wave.rate = static_cast<int>(rate);
  // The byte rate is left unchecked: nothing is read by it.
  if (block != static_cast<uint32_t>(wave.channels * wave.bits / 8))
    Damaged("the frame size does not fit the format");
  return wave;
}

}  // namespace

PcmWave ReadWave(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    Damaged("the file is no RIFF WAVE");
  }
  const uint64_t riff_size = U32(file, 4);
  if (riff_size + 8 > file.size()) Damaged("the file is shorter than its RIFF header says");
  // Bytes after the RIFF chunk are no part of the sound.
  const std::string_view riff = file.substr(0, riff_size + 8);
  bool have_format = false;
  PcmWave wave;
  for (std::size_t at = 12; at < riff.size();) {
    if (riff.size() - at < 8) Damaged("the file ends inside a chunk header");
    const std::string_view id = riff.substr(at, 4);
    const uint64_t size = U32(riff, at + 4);
    at += 8;
    if (size > riff.size() - at) Damaged("a chunk is longer than the file holds");
    const std::string_view body = riff.substr(at, size);
    if (id == "fmt ") {
      if (have_format) Damaged("the file has two format chunks");
      wave = ReadFormat(body);
      have_format = true;
    } else if (id == "data") {
      if (!have_format) Damaged("the samples come before their format");
      const uint64_t frame_bytes = static_cast<uint64_t>(wave.channels * wave.bits / 8);
      if (size % frame_bytes != 0) Damaged("the samples end inside a frame");
      if (size / frame_bytes > static_cast<uint64_t>(wave.rate) * kMaxWaveSeconds) {
        Damaged("the sound is longer than a minute");
      }
      wave.samples = body;
      return wave;
    }
    // Chunks are padded to an even length; the pad of the last may be missing.
    at += size + size % 2;
  }
  Damaged(have_format ? "the file holds no samples" : "the file has no format chunk");
}

}  // namespace pelun3
