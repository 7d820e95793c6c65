// The ranking as one HTML page, rendered on the server: UTF-8, readable on a
// phone, no script and nothing fetched from elsewhere, every name escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/boards.h"
#include "server/storage.h"

namespace pelun3::ranking {

struct RankingView {
  Board board = Board::kAll;
  int64_t offset = 0;
  int64_t limit = 50;
  int64_t total = 0;              // entries on the board
  std::vector<RunEntry> entries;  // from place offset + 1 on
};

std::string RenderRankingPage(const RankingView& view);

// A short page for a refused query (a board or an offset of no meaning).
std::string RenderErrorPage(std::string_view message);

// Text made safe for an HTML element's content or a quoted attribute.
std::string HtmlEscape(std::string_view utf8);

}  // namespace pelun3::ranking
