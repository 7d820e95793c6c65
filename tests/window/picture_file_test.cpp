// The picture loader: a bitmap that decodes whole is shown as Qt's own reader
// shows it, in every layout a bitmap may have; a damaged one fails with the
// picture rule's box text exactly as a missing file does, never with a
// picture partly made of garbage.
#include "window/picture_file.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "media/file_bytes.h"
#include "state/game_error.h"
#include "state/path_text.h"
#include "state/sjis.h"
#include "window/qt_text.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

// Appends the low `bytes` bytes of the value, lowest first, as bitmap files store numbers: 40 in
// four bytes becomes 28 00 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The parts of a bitmap file, put together by Bytes(); a test changes the
// field it is about.
struct Bitmap {
  // The defaults describe a 24-bit picture of 5 by 3. Its rows hold 15 bytes of colour, padded to
  // 16, so it needs 48 bytes of pixels.
  int32_t width = 5;
  int32_t height = 3;
  uint16_t bits = 24;
  uint32_t compression = 0;
  std::string palette = {};  // four bytes an entry
  std::string masks = {};    // after the info header, for bit fields
  std::string pixels = {};
  // Counts the fixed 40 bytes and header_tail together, so a larger value needs a tail of exactly
  // header_size - 40 bytes or the pixel offset will be wrong.
  uint32_t header_size = 40;
  std::string header_tail = {};  // the rest of a V4 or V5 header
  // Zero stands for the full palette of the depth, such as 16 entries at four bits.
  uint32_t colours_used = 0;

  // Sizes and offset are worked out from the parts, so a test that changes a part still gets a
  // file that agrees with itself. Plain24 gives an offset of 54 and 102 bytes in all. The order of
  // the fields is fixed by the format, and the damaged rows count on it: file size at byte 2,
  // pixel offset at 10, image size at 34.
  std::string Bytes() const {
    const auto offset = static_cast<uint32_t>(14 + header_size + masks.size() + palette.size());
    std::string out = "BM";
    Put(out, offset + static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, header_size, 4);
    Put(out, static_cast<uint32_t>(width), 4);
    // A negative height keeps its two's complement bits, so -3 is written as FD FF FF FF, which
    // marks a picture stored from the top row down.
    Put(out, static_cast<uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, bits, 2);
    Put(out, compression, 4);
    Put(out, static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, colours_used, 4);
    Put(out, 0, 4);
    out += header_tail;
    return out + masks + palette + pixels;
  }
};

// Rows of `stride` bytes that differ from row to row and byte to byte.
std::string Rows(int rows, int stride, int wrap = 256) {
  std::string out;
  // `wrap` bounds the byte values, which keeps them inside a small palette when they serve as
  // indices. With a stride of 16, byte 16 is 16 * 37 + 11 = 603, or 91 after the wrap.
  for (int i = 0; i < rows * stride; ++i)
    out.push_back(static_cast<char>((i * 37 + i / stride * 11) % wrap));
  return out;
}

std::string Palette(int entries) {
  std::string out;
  // Each entry is blue, green, red and a zero byte. Entry 0 is 0x102030, stored as 30 20 10 00,
  // and entry 1 is 0x1B3D37; no entry used here is black, so a palette colour can't pass for an
  // unpainted pixel.
  for (int i = 0; i < entries; ++i)
    Put(out, static_cast<uint32_t>(i * 0x0B1D07 + 0x102030) & 0xFFFFFF, 4);
  return out;
}

Bitmap Plain24() { return {.pixels = Rows(3, 16)}; }

// Three rows of direct pixels whose colours lie where `masks` say.
Bitmap BitFields(int32_t width, uint16_t bits, std::initializer_list<uint32_t> masks) {
  std::string mask_bytes;
  for (const uint32_t mask : masks) Put(mask_bytes, mask, 4);
  // Rows are rounded up to whole groups of 32 bits: two pixels of 16 bits take 4 bytes, two of 32
  // bits take 8.
  const int stride = (width * bits + 31) / 32 * 4;
  return {.width = width,
          .bits = bits,
          .compression = 3,
          .masks = mask_bytes,
          .pixels = Rows(3, stride)};
}

// Every pixel painted: runs, literal indices (padded to a 16-bit boundary) and
// line ends.
Bitmap RunLengths8() {
  // Codes come in pairs, a count and an index. A count of 0 introduces a literal stretch, the end
  // of a line (00 00) or the end of the picture (00 01), and lines run from the bottom up. The
  // length is passed explicitly because the data holds zero bytes, at which a plain string literal
  // would be cut off.
  return {.width = 6,
          .bits = 8,
          .compression = 1,
          .palette = Palette(8),
          .pixels = std::string("\x03\x01\x00\x03\x02\x03\x04\x00\x00\x00"   // 1 1 1 2 3 4
                                "\x06\x02\x00\x00"                           // 2 2 2 2 2 2
                                "\x02\x05\x00\x04\x07\x06\x05\x04\x00\x01",  // 5 5 7 6 5 4
                                24),
          .colours_used = 8};
}

Bitmap RunLengths4() {
  // Here each index takes half a byte: a run alternates between the two halves of its second byte,
  // so 06 12 paints 1 2 1 2 1 2. A literal stretch of five takes three bytes and one of padding;
  // one of three fills two bytes and needs none.
  return {.width = 6,
          .bits = 4,
          .compression = 2,
          .palette = Palette(16),
          .pixels = std::string("\x06\x12\x00\x00"                          // 1 2 1 2 1 2
                                "\x00\x05\x34\x56\x70\x00\x01\x0F\x00\x00"  // 3 4 5 6 7 f
                                "\x00\x03\xAB\xC0\x03\x9D\x00\x01",         // a b c 9 d 9
                                22)};
}

// The bytes come from a function, so a row's file is put together when its test runs and not when
// the tests are registered.
struct PictureRow {
  const char* name;
  std::function<std::string()> bytes;
};

std::string NamedAfterTheRow(const ::testing::TestParamInfo<PictureRow>& row) {
  return row.param.name;
}
void PrintTo(const PictureRow& row, std::ostream* out) { *out << row.name; }

// Where two pictures differ first, or "" when they are the same.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
  // Sizes are compared first because the loops below read both pictures at the same coordinates.
  if (shown.size() != expected.size()) {
    return "a picture of " + std::to_string(shown.width()) + " x " +
           std::to_string(shown.height()) + " for one of " + std::to_string(expected.width()) +
           " x " + std::to_string(expected.height());
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != expected.pixel(x, y)) {
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
               QString::number(shown.pixel(x, y), 16).toStdString() + " for " +
               QString::number(expected.pixel(x, y), 16).toStdString();
      }
    }
  }
  return "";
}

// Writes a row's bytes to a file in a temporary folder that lasts as long as the test. The two
// suites below are aliases of this one fixture, and their different names keep the sound files and
// the damaged ones in separate lists.
class PictureFileTest : public ::testing::TestWithParam<PictureRow> {
 protected:
  fs::path Write(const std::string& bytes) const {
    const fs::path file = fs::path(dir_.path().toStdString()) / "picture.bmp";
    WriteBytes(file, bytes);
    return file;
  }

 private:
  QTemporaryDir dir_;
};

using DecodesAsQtDoes = PictureFileTest;

TEST_P(DecodesAsQtDoes, EveryPixelIsQtsOwn) {
  const fs::path file = Write(GetParam().bytes());
  QImageReader reader(QString::fromStdString(file.string()));
  // Converted to the 32-bit format without alpha, so that indexed and direct layouts can be
  // compared colour by colour.
  const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
  // Makes sure the row itself is a bitmap Qt can read; otherwise there would be nothing to hold
  // the loader against.
  ASSERT_FALSE(expected.isNull()) << reader.errorString().toStdString();

  EXPECT_EQ(FirstDifference(LoadPictureFile(file), expected), "");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DecodesAsQtDoes,
    ::testing::Values(
        PictureRow{"TwentyFourBitsBottomUp", [] { return Plain24().Bytes(); }},
        PictureRow{"TwentyFourBitsTopDown",
                   [] {
                     Bitmap b = Plain24();
                     // The same bytes as the row before, but now the first stored row is the top
                     // one.
                     b.height = -3;
                     return b.Bytes();
                   }},
        PictureRow{"ThirtyTwoBits",
                   [] { return Bitmap{.width = 3, .bits = 32, .pixels = Rows(3, 12)}.Bytes(); }},
        PictureRow{"SixteenBitsFiveFiveFive",
                   [] { return Bitmap{.width = 3, .bits = 16, .pixels = Rows(3, 8)}.Bytes(); }},
        PictureRow{"SixteenBitsFiveSixFiveInBitFields",
                   [] {
                     // Five bits of red, six of green and five of blue, with the masks placed
                     // after the 40-byte header.
                     return BitFields(2, 16, {0xF800, 0x07E0, 0x001F}).Bytes();
                   }},
        PictureRow{"EightBitsIndexed",
                   [] {
                     // The rows are wrapped at 16, so every index lies within the 16 colours the
                     // header announces.
                     return Bitmap{.width = 4,
                                   .bits = 8,
                                   .palette = Palette(16),
                                   .pixels = Rows(3, 4, 16),
                                   .colours_used = 16}
                         .Bytes();
                   }},
        PictureRow{"FourBitsIndexed",
                   [] {
                     return Bitmap{
                         .width = 7, .bits = 4, .palette = Palette(16), .pixels = Rows(3, 4)}
                         .Bytes();
                   }},
        PictureRow{"OneBitIndexed",
                   [] {
                     // Nine pixels need two bytes, padded to four, so the last pixel is the top
                     // bit of the second byte.
                     return Bitmap{
                         .width = 9, .bits = 1, .palette = Palette(2), .pixels = Rows(3, 4)}
                         .Bytes();
                   }},
        PictureRow{"RunLengthsOfEightBits", [] { return RunLengths8().Bytes(); }},
        PictureRow{"RunLengthsOfFourBits", [] { return RunLengths4().Bytes(); }},
        PictureRow{"VersionFiveHeader",
                   [] {
                     std::string tail;
                     // In this header the masks are part of the header itself, so they go into the
                     // tail and `masks` stays empty. They take 16 of the tail's 84 bytes; the rest
                     // is zero.
                     for (const uint32_t mask : {0xFF0000u, 0xFF00u, 0xFFu, 0u}) Put(tail, mask, 4);
                     tail.resize(124 - 40, '\0');
                     return Bitmap{.width = 2,
                                   .bits = 32,
                                   .compression = 3,
                                   .pixels = Rows(3, 8),
                                   .header_size = 124,
                                   .header_tail = tail}
                         .Bytes();
                   }}),
    NamedAfterTheRow);

// Qt leaves what a jump skips black in one place and the palette's first
// colour in another; the game leaves it black everywhere, as Windows does.
TEST(RunLengthPictures, WhatAJumpSkipsStaysBlack) {
  // Keeps the palette and the width of 6 and replaces only the codes. The first two pixels end at
  // x = 2, so the jump lands on x = 3 of the middle line.
  Bitmap jumping = RunLengths8();
  // Two of index 3, then a jump of one to the right and one line up, one of index 4.
  jumping.pixels = std::string("\x02\x03\x00\x02\x01\x01\x01\x04\x00\x01", 10);
  const QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "jump.bmp";
  WriteBytes(file, jumping.Bytes());

  const QImage shown = LoadPictureFile(file);
  // By the formula of Palette(), entry 3 is 0x317745 and entry 4 is 0x3C944C, both made opaque as
  // QImage gives them.
  const QRgb palette3 = 0xFF000000u | ((3 * 0x0B1D07 + 0x102030) & 0xFFFFFF);
  const QRgb palette4 = 0xFF000000u | ((4 * 0x0B1D07 + 0x102030) & 0xFFFFFF);
  // Palette entry 0 is 0x102030, so a loader that filled the skipped pixels with the first colour
  // would fail here.
  const QRgb black = 0xFF000000u;
  const std::vector<std::vector<QRgb>> expected = {
      {black, black, black, black, black, black},         // never reached
      {black, black, black, palette4, black, black},      // reached by the jump
      {palette3, palette3, black, black, black, black}};  // the bottom line, first in the file
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(shown.pixel(x, y), expected[y][x]) << x << ", " << y;
  }
}

using Damaged = PictureFileTest;

TEST_P(Damaged, FailsAsAMissingFileDoes) {
  const fs::path file = Write(GetParam().bytes());
  try {
    const QImage shown = LoadPictureFile(file);
    // Reached only when the loader returns a picture. The size in the message shows how much of
    // the damaged file it accepted.
    ADD_FAILURE() << "a damaged picture loaded as " << shown.width() << " x " << shown.height();
  } catch (const GameError& error) {
    // The whole text is compared, path included, so the player gets the same box whatever is wrong
    // with the file.
    EXPECT_EQ(error.Text(), Sjis("ﾌｧｲﾙ ") + PathForMessage(file) + Sjis(" は開けません."));
  }
}

// Each row damages a whole file in one way.
INSTANTIATE_TEST_SUITE_P(
    Files, Damaged,
    ::testing::Values(
        PictureRow{"CutInsideThePixels", [] { return Plain24().Bytes().substr(0, 14 + 40 + 30); }},
        PictureRow{"CutInsideTheHeaders", [] { return Plain24().Bytes().substr(0, 30); }},
        PictureRow{"CutWhereTheHeaderGivesNoSize",
                   [] {
                     std::string bytes = Plain24().Bytes();
                     // With the file size and the image size both zero, the shortage can be found
                     // only by comparing the rows with the bytes: 43 of the 48 pixel bytes are
                     // left.
                     bytes.replace(2, 4, std::string(4, '\0'));
                     bytes.replace(34, 4, std::string(4, '\0'));
                     return bytes.substr(0, bytes.size() - 5);
                   }},
        PictureRow{"FileSizePromisesMore",
                   [] {
                     std::string bytes = Plain24().Bytes();
                     // This is the second byte of the file size, which turns 102 into 32614.
                     bytes[3] = '\x7F';
                     return bytes;
                   }},
        PictureRow{"ImageSizePromisesMore",
                   [] {
                     std::string bytes = Plain24().Bytes();
                     // This is the second byte of the image size, which turns 48 into 32560 while
                     // the file size stays right.
                     bytes[35] = '\x7F';
                     return bytes;
                   }},
        PictureRow{"PixelsSaidToLieBeyondTheEnd",
                   [] {
                     std::string bytes = Plain24().Bytes();
                     // This is the second byte of the pixel offset, which turns 54 into 32566, far
                     // past the 102 bytes there are.
                     bytes[11] = '\x7F';
                     return bytes;
                   }},
        PictureRow{"RunLengthsWithoutTheirEndMark",
                   [] {
                     Bitmap b = RunLengths8();
                     // Takes off the closing 00 01. Bytes() then writes sizes that fit the shorter
                     // data, and every pixel is still painted, so the missing mark is the one
                     // thing wrong.
                     b.pixels.resize(b.pixels.size() - 2);
                     return b.Bytes();
                   }},
        PictureRow{"RunPastTheEndOfItsRow",
                   [] {
                     Bitmap b = RunLengths8();
                     // The first run becomes nine pixels long in a row of six.
                     b.pixels[0] = '\x09';
                     return b.Bytes();
                   }},
        PictureRow{"IndexOutsideThePalette",
                   [] {
                     Bitmap b = RunLengths8();
                     // The palette holds entries 0 to 7, so index 8 is the first one outside it.
                     b.pixels[1] = '\x08';
                     return b.Bytes();
                   }},
        PictureRow{"PaletteRunningIntoThePixels",
                   [] {
                     Bitmap b = RunLengths8();
                     // 200 entries would reach to byte 854, but the pixels start at byte 86, after
                     // the eight entries really there.
                     b.colours_used = 200;
                     return b.Bytes();
                   }},
        PictureRow{"ColourMasksSharingBits",
                   [] {
                     // The red and green masks both contain the bit 0x0800.
                     return BitFields(2, 16, {0xF800, 0x0FE0, 0x001F}).Bytes();
                   }},
        PictureRow{"ColourMaskInPieces",
                   [] {
                     // These masks share no bits, but each consists of two groups with a gap
                     // between them, so the gap alone must be enough to refuse the file.
                     return BitFields(2, 32, {0xF00F00, 0x00F0F0, 0x0F000F}).Bytes();
                   }},
        PictureRow{"NoPixelsAtAll",
                   [] {
                     Bitmap b = Plain24();
                     // The pixel bytes are still in the file; only the header says that there are
                     // no rows.
                     b.height = 0;
                     return b.Bytes();
                   }}),
    NamedAfterTheRow);

// A FIFO or a device in a picture's place is told as a missing picture, at
// once: the reader never waits for a writer nor reads a device without end.
// Sounds come through the same reader.
TEST(PictureFiles, AFifoOrADeviceIsAMissingPicture) {
  QTemporaryDir dir;
  const fs::path fifo = fs::path(dir.path().toStdString()) / "fifo.bmp";
  const fs::path zero = fs::path(dir.path().toStdString()) / "zero.bmp";
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does so
  // here, so a reader that waited would hang the test.
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  // Reached through a link, so the reader must judge what the link points to and not the link
  // itself.
  fs::create_symlink("/dev/zero", zero);
  for (const fs::path& file : {fifo, zero}) {
    try {
      LoadPictureFile(file);
      ADD_FAILURE() << file;
    } catch (const GameError& error) {
      EXPECT_EQ(error.Text(), Sjis("ﾌｧｲﾙ ") + PathForMessage(file) + Sjis(" は開けません."));
    }
    // The byte reader reports the failure as an empty optional; the exception with the box text
    // belongs to the picture loader.
    EXPECT_FALSE(ReadFileBytes(file).has_value()) << file;
  }
}

TEST(GamePictures, EveryPictureOfTheGameFolderDecodesAsQtDecodesIt) {
  int pictures = 0;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(PELUN3_GAME_DIR) / "cg")) {
    // The comparison is exact, so a file ending in .BMP would be passed over.
    if (entry.path().extension() != ".bmp") continue;
    ++pictures;
    const QImage expected =
        QImage(QString::fromStdString(entry.path().string())).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(FirstDifference(LoadPictureFile(entry.path()), expected), "") << entry.path();
  }
  // Without this the test would pass on a folder that holds no bitmaps, having compared nothing.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace pelun3::testing
