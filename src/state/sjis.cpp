#include "state/sjis.h"

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include <iconv.h>

namespace pelun3 {

namespace {

// One iconv descriptor per direction and thread, opened on first use and
// reset before every conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("iconv cannot convert to CP932");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can: returns 0 when all input was taken, else the
  // errno that stopped it (EILSEQ or EINVAL); `in` then points at the fault.
  int Convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[256];
    while (!in.empty()) {
      char* in_ptr = const_cast<char*>(in.data());
      size_t in_left = in.size();
      char* out_ptr = buffer;
      size_t out_left = sizeof buffer;
      const size_t result = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      const int error = errno;
      out.append(buffer, static_cast<size_t>(out_ptr - buffer));
      in.remove_prefix(in.size() - in_left);
      if (result == static_cast<size_t>(-1) && error != E2BIG) return error;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

Converter& ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

size_t Utf8Characters(std::string_view utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

size_t Cp932Characters(std::string_view sjis) {
  size_t count = 0;
  for (size_t i = 0; i < sjis.size(); ++count) {
    const auto lead = static_cast<unsigned char>(sjis[i]);
    i += IsCp932LeadByte(lead) ? 2 : 1;
  }
  return count;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  const size_t characters = Utf8Characters(utf8);
  std::string out;
  if (ToCp932().Convert(utf8, out) != 0) return std::nullopt;
  // glibc turns the tag characters U+E0000..U+E007F into no bytes at all; a
  // character that vanishes is refused like one without a CP932 form.
  if (Cp932Characters(out) != characters) return std::nullopt;
  return out;
}

namespace {
// Looks a literal up without building a string first.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace

const std::string& Sjis(std::string_view utf8_literal) {
  static std::mutex mutex;
  // Node-based, so a returned reference stays valid while the map grows.
  static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> converted;
  const std::lock_guard lock(mutex);
  auto it = converted.find(utf8_literal);
  if (it == converted.end()) {
    auto bytes = Utf8ToCp932(utf8_literal);
    if (!bytes) throw std::logic_error("text without a CP932 form: " + std::string(utf8_literal));
    it = converted.emplace(std::string(utf8_literal), std::move(*bytes)).first;
  }
  return it->second;
}

std::string Cp932ToUtf8(std::string_view sjis) {
  // A CR (or CR LF) is the game's line break. Neither byte can be the second
  // byte of a two-byte character, so it is safe to turn them into LF first.
  std::string text;
  text.reserve(sjis.size());
  for (size_t i = 0; i < sjis.size(); ++i) {
    if (sjis[i] == '\r') {
      text.push_back('\n');
      if (i + 1 < sjis.size() && sjis[i + 1] == '\n') ++i;
    } else {
      text.push_back(sjis[i]);
    }
  }
  std::string out;
  out.reserve(text.size() * 3 / 2);
  std::string_view rest(text);
  while (!rest.empty()) {
    const int error = FromCp932().Convert(rest, out);
    if (error == EILSEQ || (error == EINVAL && rest.size() > 1)) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      rest.remove_prefix(1);
    } else if (error != 0) {
      break;  // an incomplete character at the very end is dropped
    }
  }
  return out;
}

}  // namespace pelun3
