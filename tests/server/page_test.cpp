// The ranking page as a browser gets it from the running server.
#include <gtest/gtest.h>

#include "running_server.h"
#include "server/ranking_page.h"
#include "state/sjis.h"

namespace pelun3::ranking::testing {
namespace {

class PageTest : public ::testing::Test {
 protected:
  // A failed ASSERT returns only from this helper, not from the test that called it, so the test
  // goes on after the failure is recorded.
  void SendRun(const std::string& replay, const std::string& name_utf8, int32_t score) {
    server_.table().Add(replay, RecordRun(replay, *Utf8ToCp932(name_utf8), score));
    auto answer = server_.Send(replay);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 201);
  }
  httplib::Result Page(const std::string& query = "") { return server_.Client()->Get("/" + query); }
  RunningServer server_;
};

TEST_F(PageTest, NamesAreEscapedTextInUtf8) {
  SendRun("markup", "<i>x</i>", 300);
  SendRun("quote", "\"><b>&", 200);
  SendRun("kana", "ﾍﾟﾙﾝ", 100);
  auto page = Page();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page->body.find("&lt;i&gt;x&lt;/i&gt;"), std::string::npos);
  // The whole page is searched, so the page's own markup must not use <i> or <b> either, or this
  // test can no longer tell a name's markup from it.
  EXPECT_EQ(page->body.find("<i>"), std::string::npos);
  EXPECT_NE(page->body.find("&quot;&gt;&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(page->body.find("<b>"), std::string::npos);
  EXPECT_NE(page->body.find("ﾍﾟﾙﾝ"), std::string::npos);
}

TEST_F(PageTest, HasNoScriptAndNothingFromElsewhere) {
  SendRun("a", "a", 1);
  auto page = Page();
  ASSERT_TRUE(page);
  // These strings are searched for in the whole page, text included, so a name or a note on the
  // page that holds one of them would fail the test too.
  for (const char* absent : {"<script", "src=", "http://", "https://", "@import", "url("}) {
    EXPECT_EQ(page->body.find(absent), std::string::npos) << absent;
  }
  const std::string policy = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
  // In a Content-Security-Policy, scripts fall back to default-src when script-src is absent, so
  // 'none' covers them as long as no script-src is added.
  EXPECT_EQ(policy.find("script-src"), std::string::npos);
  EXPECT_NE(page->body.find("name=\"viewport\""), std::string::npos);
}

TEST_F(PageTest, EachRowLinksItsReplayAndTellsHowToWatchIt) {
  SendRun("a", "a", 12345);
  auto page = Page();
  ASSERT_TRUE(page);
  // The first run in a fresh database is expected to have the id 1.
  EXPECT_NE(page->body.find("<a href=\"/runs/1.replay\">"), std::string::npos);
  EXPECT_NE(page->body.find("pelun3 --replay"), std::string::npos);
  // Scores are grouped by ten thousands: 12345 is one 万 and 2345.
  EXPECT_NE(page->body.find("1万2345"), std::string::npos);
}

TEST_F(PageTest, TheBoardsAreLinksAndTheChosenOneIsMarked) {
  auto page = Page("?board=week");
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("<a href=\"/?board=week\" aria-current=\"page\">"), std::string::npos);
  // The closing bracket straight after the address shows that the board not chosen has no
  // aria-current mark.
  EXPECT_NE(page->body.find("<a href=\"/?board=all\">"), std::string::npos);
  EXPECT_NE(page->body.find("まだ記録がありません"), std::string::npos);
}

TEST_F(PageTest, ALongBoardIsPaged) {
  // Scores fall from 1000 to 946, so the ranks follow the order of sending. With 50 rows to a
  // page, the first page links to offset 50, and the second starts at rank 51 and links back to
  // offset 0.
  for (int i = 0; i < 55; ++i) SendRun("r" + std::to_string(i), "n" + std::to_string(i), 1000 - i);
  auto first = Page();
  ASSERT_TRUE(first);
  EXPECT_NE(first->body.find("href=\"/?board=all&amp;offset=50\""), std::string::npos);
  auto second = Page("?offset=50");
  ASSERT_TRUE(second);
  EXPECT_NE(second->body.find(">51</td>"), std::string::npos);
  EXPECT_NE(second->body.find("href=\"/?board=all&amp;offset=0\""), std::string::npos);
}

TEST_F(PageTest, AQueryOfNoMeaningIsAnEscapedErrorPage) {
  // The query decodes to <script>, so an error page that repeated the value unescaped would
  // contain the tag.
  auto page = Page("?board=%3Cscript%3E");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 400);
  EXPECT_EQ(page->body.find("<script"), std::string::npos);
  EXPECT_NE(page->body.find("board is all, month or week"), std::string::npos);
}

TEST(HtmlEscape, EscapesEveryCharacterThatEndsTextOrAnAttribute) {
  // Each character is escaped just once: < must become &lt;, not &amp;lt;, which is what escaping
  // the ampersand last would give.
  EXPECT_EQ(HtmlEscape("a<b>&\"'c"), "a&lt;b&gt;&amp;&quot;&#39;c");
  EXPECT_EQ(HtmlEscape("ペルン"), "ペルン");
}

}  // namespace
}  // namespace pelun3::ranking::testing
