// Writes sounds as RIFF WAVE files of 16-bit PCM, mono, the plainest kind that
// every sound loader reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pelun3::sounds {

std::string EncodeWave(const std::vector<int16_t>& samples, int sample_rate);

// Throws std::runtime_error when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const std::vector<int16_t>& samples,
               int sample_rate);

}  // namespace pelun3::sounds
