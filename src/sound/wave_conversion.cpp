// A wave's conversion to the output rate: SDL's own conversion, run on one
// piece of the wave at a time, with the neighbours that make each piece's
// samples those of a conversion of the whole wave.
#include "sound/wave_conversion.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string_view>

#include "sound/sound_mixer.h"

namespace pelun3 {
namespace {

// SDL's name for the samples the reader found. SDL has no 24-bit format, so
// those are widened to 32 bits first.
SDL_AudioFormat SdlFormat(int bits) {
  switch (bits) {
    case 8:
      return AUDIO_U8;
    case 16:
      return AUDIO_S16LSB;
    default:
      return AUDIO_S32LSB;
  }
}

// The bytes of a sample as SDL is handed it.
std::size_t SdlSampleBytes(int bits) { return bits == 24 ? 4 : static_cast<std::size_t>(bits / 8); }

// Copies the samples to `room` as SDL is handed them: 24-bit samples as the
// top three bytes of 32-bit ones.
void CopyForSdl(std::string_view samples, int bits, std::span<float> room) {
  auto* const to = reinterpret_cast<unsigned char*>(room.data());
  if (bits != 24) {
    std::copy(samples.begin(), samples.end(), to);
    return;
  }
  for (std::size_t at = 0, out = 0; at + 3 <= samples.size(); at += 3, out += 4) {
    to[out] = 0;
    std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
              samples.begin() + static_cast<std::ptrdiff_t>(at + 3), to + out + 1);
  }
}

// Float samples narrowed to 16 bits as SDL's vector code narrows them:
// clamped to -1..1, scaled by 32767 and rounded to the nearest, ties to
// even. (SDL's plain code, which it runs on the last few samples of a
// buffer, truncates instead, so that a sample would depend on where its
// buffer ends.) Adding and taking away 1.5 * 2^23 rounds a float this small
// so, in a loop the compiler turns into vector code.
void Narrow(const float* samples, std::size_t count, int16_t* out) {
  constexpr float kRounder = 12582912.0f;
  for (std::size_t at = 0; at < count; ++at) {
    const float scaled = std::clamp(samples[at], -1.0f, 1.0f) * 32767.0f;
    out[at] = static_cast<int16_t>((scaled + kRounder) - kRounder);
  }
}

std::size_t RoundedUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

// Output frames a piece comes out as (186 ms; 4096 input frames of the
// game's 22050 Hz sounds), and frames of its neighbours on either side
// converted with it for the resampler to see across the cut.
constexpr std::size_t kPieceOutputFrames = 8192;
constexpr std::size_t kNeighbourFrames = 16;

}  // namespace

// SDL's own resampler makes each output frame from the input frames within
// six of it, and pads a buffer's two ends with silence; libsamplerate, which
// a player's SDL_AUDIO_RESAMPLING_MODE may choose, keeps a longer memory.
bool ResamplerAllowsPieces() {
  const char* mode = SDL_GetHint(SDL_HINT_AUDIO_RESAMPLING_MODE);
  return mode == nullptr || std::string_view(mode) == "0" || SDL_strcasecmp(mode, "default") == 0;
}

// Each piece starts where an output frame falls on an input frame and is
// converted with its neighbours, which start so too; only the output frames
// of the piece itself are kept, so every output frame is made of the same
// input frames in the same order as in a conversion of the whole wave, and
// comes out bit for bit the same. Resampling costs in proportion to the
// channels, so the wave keeps its own channel count (the queue makes a mono
// wave stereo as it plays) and is resampled in SDL's own float format, then
// narrowed to 16 bits: the samples SDL gives for the output format, in half
// the time and, for a mono wave, half the memory. (SDL_AudioStream would
// drop the last few frames of a resampled sound.)
PieceConverter::PieceConverter(const HeldSamples& wave, bool whole)
    : wave_(wave),
      frame_bytes_(static_cast<std::size_t>(wave.channels * wave.bits / 8)),
      frames_(wave.samples.size() / frame_bytes_) {
  if (frames_ == 0) return;  // SDL_ConvertAudio refuses an empty buffer.
  const auto in_rate = static_cast<std::size_t>(wave.rate);
  const auto out_rate = static_cast<std::size_t>(SoundMixer::kOutputRate);
  const std::size_t step = in_rate / std::gcd(in_rate, out_rate);
  piece_ = whole
               ? frames_
               : RoundedUp(std::max<std::size_t>(1, kPieceOutputFrames * in_rate / out_rate), step);
  neighbours_ = whole || in_rate == out_rate ? 0 : RoundedUp(kNeighbourFrames, step);
  pieces_ = (frames_ + piece_ - 1) / piece_;
  const auto channels = static_cast<Uint8>(wave.channels);
  if (SDL_BuildAudioCVT(&conversion_, SdlFormat(wave.bits), channels, wave.rate, AUDIO_F32SYS,
                        channels, SoundMixer::kOutputRate) < 0) {
    throw SoundError(SDL_GetError());
  }
  const std::size_t input_bytes =
      std::min(frames_, piece_ + 2 * neighbours_) * channels * SdlSampleBytes(wave.bits);
  if (input_bytes > static_cast<std::size_t>(INT_MAX / conversion_.len_mult)) {
    throw SoundError("The wave is too long to convert");
  }
  room_floats_ =
      (input_bytes * static_cast<std::size_t>(conversion_.len_mult) + sizeof(float) - 1) /
      sizeof(float);
  most_samples_ = OutputFrame(std::min(piece_, frames_)) * channels;
}

std::size_t PieceConverter::OutputFrame(std::size_t frame) const {
  return frame * static_cast<std::size_t>(SoundMixer::kOutputRate) /
         static_cast<std::size_t>(wave_.rate);
}

std::optional<std::size_t> PieceConverter::Convert(std::size_t index, std::span<float> room,
                                                   std::span<int16_t> output) const {
  const std::size_t start = index * piece_;
  const std::size_t end = std::min(frames_, start + piece_);
  const std::size_t first = start - std::min(start, neighbours_);
  const std::size_t last = std::min(frames_, end + neighbours_);
  const std::string_view samples =
      std::string_view(wave_.samples).substr(first * frame_bytes_, (last - first) * frame_bytes_);
  CopyForSdl(samples, wave_.bits, room);
  SDL_AudioCVT conversion = conversion_;
  conversion.buf = reinterpret_cast<Uint8*>(room.data());
  const auto channels = static_cast<std::size_t>(wave_.channels);
  conversion.len = static_cast<int>((last - first) * channels * SdlSampleBytes(wave_.bits));
  if (SDL_ConvertAudio(&conversion) < 0) return std::nullopt;
  const std::size_t converted_frames =
      static_cast<std::size_t>(conversion.len_cvt) / sizeof(float) / channels;
  const std::size_t skipped = std::min(converted_frames, OutputFrame(start) - OutputFrame(first));
  const std::size_t kept =
      std::min(converted_frames - skipped, OutputFrame(end) - OutputFrame(start));
  Narrow(room.data() + skipped * channels, kept * channels, output.data());
  return kept * channels;
}

WaveSamples ConvertedWhole(const HeldSamples& wave) {
  const PieceConverter converter(wave, /*whole=*/true);
  WaveSamples converted{wave.channels, std::vector<int16_t>(converter.MostSamples())};
  if (converter.Pieces() == 0) return converted;
  std::vector<float> room(converter.RoomFloats());
  const std::optional<std::size_t> samples = converter.Convert(0, room, converted.samples);
  if (!samples) throw SoundError(SDL_GetError());
  converted.samples.resize(*samples);
  return converted;
}

}  // namespace pelun3
