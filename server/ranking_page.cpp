/*
 * Builds the ranking's HTML by joining strings, with no state beyond the view passed in.
 * RenderRankingPage assembles the board links, the table and the links to neighbouring pages, and
 * Document wraps that body in the page shell with its inline style. Names and titles arrive as
 * CP932 bytes, so they are converted to UTF-8 first and escaped after that.
 */
#include "server/ranking_page.h"

#include <algorithm>

#include "adventure/score.h"
#include "state/sjis.h"

namespace pelun3::ranking {
namespace {

// On narrow screens the "wide" class hides the level and date columns; header and row cells must
// carry it alike, or the columns no longer line up.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:0 auto;max-width:48rem;padding:0 .75rem;"
    "background:#fffaf0;color:#222}"
    "h1{font-size:1.4rem;margin:1rem 0 .5rem}"
    "nav a{display:inline-block;margin:0 .5rem .5rem 0;padding:.3rem .7rem;border:1px solid #c06;"
    "border-radius:1rem;color:#c06;text-decoration:none}"
    "nav a[aria-current]{background:#c06;color:#fff}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{padding:.35rem .3rem;border-bottom:1px solid #eadfcf;text-align:left;"
    "vertical-align:top}"
    ".n{text-align:right;white-space:nowrap}"
    ".titles{font-size:.8rem;color:#666}"
    "@media (max-width:34rem){.wide{display:none}}"
    "footer{font-size:.85rem;color:#555;margin:1rem 0 2rem}"
    "code{background:#f1e7d6;padding:0 .2rem;white-space:nowrap}";

// The link carries no offset, so changing boards starts at the first place. The aria-current
// attribute marks the open board and is also what the style sheet selects on.
std::string BoardLink(Board board, Board current, const char* label) {
  std::string link = "<a href=\"/?board=" + std::string(BoardName(board)) + "\"";
  if (board == current) link += " aria-current=\"page\"";
  return link + ">" + label + "</a>";
}

std::string PageLink(const RankingView& view, int64_t offset, const char* label) {
  return "<a href=\"/?board=" + std::string(BoardName(view.board)) +
         "&amp;offset=" + std::to_string(offset) + "\">" + label + "</a>";
}

// The cells must keep the order of the table head in RenderRankingPage. FormatScore gives CP932
// text as well, so the score takes the same conversion as the name.
std::string Row(const RunEntry& entry, int64_t rank) {
  const std::string id = std::to_string(entry.id);
  return "<tr><td class=\"n\">" + std::to_string(rank) + "</td><td>" +
         HtmlEscape(Cp932ToUtf8(entry.name)) + "<div class=\"titles\">" +
         HtmlEscape(Cp932ToUtf8(entry.titles)) + "</div></td><td class=\"n\">" +
         HtmlEscape(Cp932ToUtf8(FormatScore(entry.score))) + "</td><td class=\"n wide\">" +
         std::to_string(entry.level) + "</td><td class=\"n wide\">" + ShortDate(entry.received_us) +
         "</td><td><a href=\"/runs/" + id + ".replay\">" + id + ".replay</a></td></tr>\n";
}

// Escapes the title but inserts the body as it is, so callers must pass finished HTML.
std::string Document(std::string_view title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" +
         HtmlEscape(title) + "</title><style>" + kStyle + "</style></head><body>\n" + body +
         "</body></html>\n";
}

}  // namespace

// Working byte by byte is enough: in UTF-8 every byte of a multi-byte character is 0x80 or above
// and can't match one of these five ASCII characters.
std::string HtmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Expects view.entries to begin at view.offset, since places are counted from there and not read
// from the entries.
std::string RenderRankingPage(const RankingView& view) {
  std::string body = "<h1>ペルン3 インターネットランキング</h1>\n<nav>" +
                     BoardLink(Board::kAll, view.board, "総合") +
                     BoardLink(Board::kMonth, view.board, "30日間") +
                     BoardLink(Board::kWeek, view.board, "7日間") + "</nav>\n";
  if (view.entries.empty()) {
    body += "<p>まだ記録がありません。</p>\n";
  } else {
    body +=
        "<table><thead><tr><th class=\"n\">順位</th><th>名前</th><th class=\"n\">スコア</th>"
        "<th class=\"n wide\">LV</th><th class=\"n wide\">日時 (UTC)</th><th>リプレイ</th>"
        "</tr></thead><tbody>\n";
    for (size_t i = 0; i < view.entries.size(); ++i) {
      // The index starts at 0 and places at 1: the first entry at offset 50 is place 51.
      body += Row(view.entries[i], view.offset + static_cast<int64_t>(i) + 1);
    }
    body += "</tbody></table>\n";
  }
  std::string pages;
  // Clamped at 0 for offsets that are no multiple of the limit: offset 30 with limit 50 would
  // otherwise lead to -20.
  if (view.offset > 0)
    pages += PageLink(view, std::max<int64_t>(view.offset - view.limit, 0), "← 前へ");
  // With offset 50 and limit 50, a total of 100 gives no further link, while 101 gives one to
  // offset 100.
  if (view.offset + view.limit < view.total)
    pages += PageLink(view, view.offset + view.limit, "次へ →");
  if (!pages.empty()) body += "<nav>" + pages + "</nav>\n";
  body +=
      "<footer><p>すべての記録はサーバーがリプレイを再生して確かめたものです。"
      "リプレイを保存して <code>pelun3 --replay ファイル名</code> で再生できます。</p>"
      "<p>Every run here was replayed by the server before it was listed. Save a replay and "
      "watch it with <code>pelun3 --replay FILE</code>.</p></footer>\n";
  return Document("ペルン3 ランキング", body);
}

// The message is plain text and is escaped here, so callers must not escape it beforehand.
std::string RenderErrorPage(std::string_view message) {
  return Document("ペルン3 ランキング", "<h1>ペルン3 ランキング</h1>\n<p>" + HtmlEscape(message) +
                                            "</p>\n<p><a href=\"/\">ランキングへ</a></p>\n");
}

}  // namespace pelun3::ranking
