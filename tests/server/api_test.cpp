// The JSON API against the running server, on the engine the test program
// was built for (the same tests run on SQLite and on PostgreSQL).
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "running_server.h"
#include "state/sjis.h"

namespace pelun3::ranking::testing {
namespace {

// The server's clock counts microseconds, and a day of them (86,400,000,000) does not fit in 32
// bits, so the first factor is made int64_t to have the whole product computed in 64 bits.
constexpr int64_t kDayUs = int64_t{86400} * 1000 * 1000;

// GoogleTest builds a new fixture object for each test, so each one starts with its own server, an
// empty database and the clock at its starting value. Nothing stored by one test can change the
// ranks or totals another expects.
class ApiTest : public ::testing::Test {
 protected:
  // Registers a record run and sends it.
  httplib::Result SendRun(const std::string& replay, const std::string& name_utf8, int32_t score) {
    // The table checker must know the replay before it is posted, or it reports the bytes as an
    // invalid replay. The conversion's result is used unchecked, so a test may only pass names
    // that CP932 can hold.
    server_.table().Add(replay, RecordRun(replay, *Utf8ToCp932(name_utf8), score));
    return server_.Send(replay);
  }
  std::string Ranking(const std::string& query) {
    auto answer = server_.Client()->Get("/api/ranking" + query);
    EXPECT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    return answer->body;
  }
  RunningServer server_;
};

TEST_F(ApiTest, AValidRecordRunIsStoredAndRanked) {
  auto answer = SendRun("run-a", "ペルン", 1234);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(JsonField(answer->body, "rank"), "1");
  EXPECT_EQ(JsonField(answer->body, "score"), "1234");
  EXPECT_EQ(JsonField(answer->body, "name"), "ペルン");
  EXPECT_FALSE(JsonField(answer->body, "id").empty());
}

TEST_F(ApiTest, TheSameReplayAgainIsTheSameEntry) {
  auto first = SendRun("run-a", "ペルン", 1234);
  // With the clock moved five seconds on, anything in the answer that followed the time of sending
  // would make the two bodies differ. The replay is still in the checker's table, so a plain Send
  // is enough.
  server_.now_us() += 5'000'000;
  auto second = server_.Send("run-a");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 201);
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(first->body, second->body);
  EXPECT_EQ(JsonField(Ranking(""), "total"), "1");
}

TEST_F(ApiTest, TheSameReplayFromManyClientsAtOnceIsStoredOnce) {
  server_.table().Add("run-a", RecordRun("run-a", "a", 10));
  std::vector<std::thread> clients;
  // The vector gets its full size before any thread starts and is never resized, so each thread
  // can write its own element without a lock.
  std::vector<int> statuses(8);
  for (size_t i = 0; i < statuses.size(); ++i) {
    // The index is captured by value because the loop changes it while the threads run. Everything
    // else is captured by reference and outlives them, since they are joined below.
    clients.emplace_back([&, i] {
      auto answer = server_.Send("run-a");
      // A request without an answer becomes -1, which counts as neither 201 nor 200, so a lost
      // request fails the counts below.
      statuses[i] = answer ? answer->status : -1;
    });
  }
  // The joins must come before the counts: they make sure each status is written and visible to
  // this thread.
  for (auto& client : clients) client.join();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 7);
  EXPECT_EQ(JsonField(Ranking(""), "total"), "1");
}

TEST_F(ApiTest, RankOrderIsScoreThenTheEarlierDate) {
  SendRun("late-high", "b", 500);
  server_.now_us() += 1'000'000;
  SendRun("tie-later", "c", 300);
  // With T as the starting time, the runs are dated T (b), T+1 s (c), T-2 s (d) and T+8 s (e). Of
  // the two with 300 points, d is sent after c but dated before it, so a board that broke ties by
  // order of arrival would fail here.
  server_.now_us() -= 3'000'000;
  SendRun("tie-earlier", "d", 300);
  server_.now_us() += 10'000'000;
  auto low = SendRun("low", "e", 100);
  EXPECT_EQ(JsonField(low->body, "rank"), "4");

  const std::string body = Ranking("?board=all");
  const size_t b = body.find("\"name\":\"b\""), d = body.find("\"name\":\"d\"");
  const size_t c = body.find("\"name\":\"c\""), e = body.find("\"name\":\"e\"");
  // This one check covers all four names. npos is the largest size_t, so once e is known to be
  // found, the chain b < d < c < e can hold only if the other three were found too.
  ASSERT_NE(e, std::string::npos) << body;
  EXPECT_LT(b, d);
  EXPECT_LT(d, c);
  EXPECT_LT(c, e);
  EXPECT_NE(body.find("\"rank\":2,"), std::string::npos);
  EXPECT_NE(body.find("\"replay\":\"/runs/"), std::string::npos);
  // The clock starts at 1,800,000,000 s, which is 2027-01-15 08:00 UTC, and the few seconds added
  // above stay within that day.
  EXPECT_NE(body.find("\"date\":\"2027-01-15T"), std::string::npos) << body;
}

TEST_F(ApiTest, OffsetAndLimitPickAPartOfTheBoard) {
  // Scores fall from 100 to 96, so n0 has rank 1 and n4 has rank 5.
  for (int i = 0; i < 5; ++i) SendRun("run-" + std::to_string(i), "n" + std::to_string(i), 100 - i);
  const std::string body = Ranking("?offset=1&limit=2");
  // The total counts the whole board, not the part asked for. Skipping one row and taking two
  // leaves n1 and n2, and their ranks still count from the top of the board, so n1 has rank 2.
  EXPECT_EQ(JsonField(body, "total"), "5");
  EXPECT_NE(body.find("\"rank\":2,"), std::string::npos);
  EXPECT_NE(body.find("\"name\":\"n1\""), std::string::npos);
  EXPECT_NE(body.find("\"name\":\"n2\""), std::string::npos);
  EXPECT_EQ(body.find("\"name\":\"n3\""), std::string::npos);
  EXPECT_EQ(body.find("\"name\":\"n0\""), std::string::npos);
}

TEST_F(ApiTest, TheWeekAndMonthBoardsShowOnlyRecentRuns) {
  SendRun("old", "old", 900);  // received 40 days before "now" below
  server_.now_us() += 20 * kDayUs;
  SendRun("this-month", "month", 800);
  server_.now_us() += 18 * kDayUs;
  SendRun("this-week", "week", 700);
  // "Now" is day 40, with runs from days 0, 20 and 38, so their ages are 40, 20 and 2 days. The
  // month board keeps the last two and the week board only the last.
  server_.now_us() += 2 * kDayUs;
  EXPECT_EQ(JsonField(Ranking("?board=all"), "total"), "3");
  const std::string month = Ranking("?board=month");
  EXPECT_EQ(JsonField(month, "total"), "2");
  // JsonField reads the first field of that name in the body, which here is the top row: 800
  // points stand above 700.
  EXPECT_EQ(JsonField(month, "name"), "month");
  const std::string week = Ranking("?board=week");
  EXPECT_EQ(JsonField(week, "total"), "1");
  EXPECT_EQ(JsonField(week, "name"), "week");
  // Ranks are counted within the chosen board: this run is first of the week although two older
  // runs have higher scores.
  EXPECT_EQ(JsonField(week, "rank"), "1");
}

TEST_F(ApiTest, TheStoredReplayComesBackByteForByte) {
  std::string replay;
  // 7 and 256 share no factor, so every 256 steps go through all byte values once, and 4096 bytes
  // hold each value 16 times. Zero bytes, line ends and bytes that are not valid UTF-8 are
  // therefore all in the replay.
  for (int i = 0; i < 4096; ++i) replay += static_cast<char>(i * 7 % 256);
  auto sent = SendRun(replay, "bytes", 1);
  ASSERT_TRUE(sent);
  const std::string id = JsonField(sent->body, "id");
  auto back = server_.Client()->Get("/runs/" + id + ".replay");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->status, 200);
  EXPECT_EQ(back->get_header_value("Content-Type"), "application/octet-stream");
  EXPECT_EQ(back->body, replay);
  EXPECT_EQ(sent->get_header_value("Location"), "/runs/" + id + ".replay");
}

TEST_F(ApiTest, HealthAnswers) {
  auto answer = server_.Client()->Get("/healthz");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "{\"status\":\"ok\"}");
}

// Every kind of bad request gets its own clear 4xx and stores nothing.
TEST_F(ApiTest, BadRequestsAreRefusedWithTheirOwnStatus) {
  CheckedRun no_record = RecordRun("no-record", "x", 5);
  // The run stays valid and only the record flag is cleared, so its refusal must come from the
  // record rule and not from the checker.
  no_record.record = false;
  server_.table().Add("no-record", no_record);
  struct Row {
    const char* what;
    std::string path;
    std::string body;
    std::string content_type;
    int status;
    std::string error_part;
  };
  // "garbage" was never added to the table, so the error text expected for it is the checker's own
  // reason. The oversized body has 262,145 bytes, one more than the limit.
  const std::vector<Row> rows = {
      {"an invalid replay", "/api/runs", "garbage", "application/octet-stream", 422, "checksum"},
      {"a valid run that set no record", "/api/runs", "no-record", "application/octet-stream", 422,
       "no best score"},
      {"an empty body", "/api/runs", "", "application/octet-stream", 400, "no replay"},
      {"a form instead of a file", "/api/runs", "a=b", "application/x-www-form-urlencoded", 415,
       "octet-stream"},
      {"a replay over 256 KiB", "/api/runs", std::string(256 * 1024 + 1, 'x'),
       "application/octet-stream", 413, "larger"},
      {"an unknown path", "/api/run", "x", "application/octet-stream", 404, "nothing"},
  };
  for (const Row& row : rows) {
    // Posted directly because Send always uses the runs path and the octet-stream type, which some
    // rows have to change.
    auto answer = server_.Client()->Post(row.path, row.body, row.content_type);
    ASSERT_TRUE(answer) << row.what;
    EXPECT_EQ(answer->status, row.status) << row.what;
    EXPECT_NE(JsonField(answer->body, "error").find(row.error_part), std::string::npos)
        << row.what << ": " << answer->body;
  }
  EXPECT_EQ(JsonField(Ranking(""), "total"), "0");
}

TEST_F(ApiTest, BadQueriesAreRefusedAndGoodOnesWork) {
  struct Row {
    const char* query;
    int status;
  };
  // The rows stand at the edges of the rules: a limit of 100 passes while 101 and 0 do not, "1e3"
  // starts as a number but does not end as one, and the long offset has more digits than 64 bits
  // can hold. %27 and %20 decode to a quote and a space, and %00 to a zero byte.
  const std::vector<Row> rows = {
      {"?board=all", 200},
      {"?board=week&offset=0&limit=100", 200},
      {"?board=year", 400},
      {"?limit=101", 400},
      {"?limit=0", 400},
      {"?limit=-1", 400},
      {"?offset=-5", 400},
      {"?offset=1e3", 400},
      {"?offset=99999999999999999999999", 400},
      {"?board=all%27%20OR%20%271%27=%271", 400},
      {"?offset=0;DROP%20TABLE%20runs", 400},
      {"?board=%00", 400},
  };
  for (const Row& row : rows) {
    auto answer = server_.Client()->Get(std::string("/api/ranking") + row.query);
    ASSERT_TRUE(answer) << row.query;
    EXPECT_EQ(answer->status, row.status) << row.query << ": " << answer->body;
  }
  // Nothing is stored in this test, so even a well-formed number names no run; all these paths get
  // the same 404.
  for (const char* path : {"/runs/0.replay", "/runs/999999999999999999.replay", "/runs/x.replay",
                           "/runs/1.replay/../1.replay"}) {
    auto answer = server_.Client()->Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
  }
}

// Names go to the database as bytes through prepared statements: quotes,
// comment marks and statements in a name are only text, and the board is
// still whole after them.
TEST_F(ApiTest, NamesThatLookLikeSqlAreStoredAsText) {
  const std::vector<std::string> names = {"'; DROP TABLE runs; --", "\" OR 1=1 --", "x'); --",
                                          "\\x00\\'", "<i>x</i>"};
  int score = 100;
  for (const std::string& name : names) {
    // The name is part of the replay bytes, so each run has its own digest and is stored as a new
    // entry instead of being taken for a resend.
    auto answer = SendRun("run " + name, name, score--);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201) << name;
  }
  const std::string body = Ranking("?limit=100");
  EXPECT_EQ(JsonField(body, "total"), std::to_string(names.size()));
  EXPECT_NE(body.find("\"name\":\"'; DROP TABLE runs; --\""), std::string::npos) << body;
  // In JSON, < and > are escaped, so a client that puts the text in a page
  // does not make markup of it.
  EXPECT_NE(body.find("\\u003ci\\u003ex\\u003c/i\\u003e"), std::string::npos) << body;
}

// The database's server ends the connections (a restart, a fail-over): the
// request that meets a dead connection is 503, not a crash, and the next
// ones are served on connections opened anew.
TEST_F(ApiTest, ADroppedDatabaseConnectionIs503AndIsOpenedAgain) {
  if (TestDatabase::Engine() != "postgresql") GTEST_SKIP() << "SQLite has no connection to lose";
  SendRun("run-a", "a", 1);
  // pg_backend_pid() is the connection that runs this statement. Leaving it out lets the statement
  // finish, while the other connections to this database, the server's among them, are ended.
  server_.database().Execute(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
      "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  auto failed = server_.Client()->Get("/healthz");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, 503);
  EXPECT_NE(JsonField(failed->body, "error").find("not answering"), std::string::npos);
  int served = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    auto answer = server_.Client()->Get("/api/ranking");
    if (answer && answer->status == 200) ++served;
  }
  // One of the four requests may still meet another dead connection, so three served are enough.
  EXPECT_GE(served, 3);
  EXPECT_EQ(JsonField(Ranking(""), "total"), "1");
}

TEST_F(ApiTest, ShiftJisNamesAndTitlesAreSentAsUtf8) {
  // CP932 pairs its wave mark with the full-width tilde U+FF5E, where other Shift_JIS tables use
  // U+301C, so this name shows which table is used. The half-width kana must also come back as
  // they were, not widened or joined with their marks.
  CheckedRun run = RecordRun("titled", *Utf8ToCp932("ﾍﾟﾙﾝ～"), 77);
  run.titles = *Utf8ToCp932("【光速ネコ】【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】");
  server_.table().Add("titled", run);
  server_.Send("titled");
  const std::string body = Ranking("");
  EXPECT_EQ(JsonField(body, "name"), "ﾍﾟﾙﾝ～");
  EXPECT_EQ(JsonField(body, "titles"), "【光速ネコ】【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】");
}

}  // namespace
}  // namespace pelun3::ranking::testing
