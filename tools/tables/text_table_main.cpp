// Converts a UTF-8 table source into the game's Shift_JIS file with CR LF
// after every line: pelun3_text_table SOURCE OUTPUT LINE_COUNT. Exits non-zero,
// failing the build, when the source cannot become that file.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "state/file_writing.h"
#include "state/text_lines.h"
#include "tables/table_source.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE OUTPUT LINE_COUNT\n", argv[0]);
    return 2;
  }
  try {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the source");
    std::ostringstream source;
    source << file.rdbuf();
    pelun3::TextLineWriter writer;
    for (const std::string& line :
         pelun3::tables::ConvertTableSource(source.str(), std::stoul(argv[3])))
      writer.Line(line);
    pelun3::WriteFileAtomically(argv[2], writer.Bytes());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
}
