// A ranking server on a fresh SQLite file with a dozen runs in it, for the
// browser check and the page's screenshot: prints its address on the first
// line of standard output and serves until it is killed.
#include <cstdio>
#include <string>
#include <thread>

#include "running_server.h"
#include "state/sjis.h"

int main() {
  using namespace pelun3::ranking::testing;
  RunningServer server;
  struct Seed {
    const char* name;
    int32_t score;
    int32_t level;
    const char* titles;
  };
  const Seed seeds[] = {
      {"ペルン", 987654, 42, "【勇者ﾍﾟﾙﾝﾍﾟﾙﾝ】【黄金王ｻﾞﾙﾊﾞﾛｽ】"},
      {"ﾎﾟﾙｶ", 812345, 38, "【光速ネコ】"},
      {"モルカ", 700020, 35, "【ジル剣法伝道師】【Ｍ法伝道師】"},
      {"<i>x</i>", 654321, 31, ""},
      {"ふわふわ", 543210, 29, "【ﾌﾜﾌﾜﾏﾆｱ】"},
      {"Alice", 432100, 27, ""},
      {"えんえん", 321000, 24, "【ｴﾝｴﾝﾏﾆｱ】"},
      {"\"&'", 210000, 20, ""},
      {"ネコ", 123456, 17, "【ﾄﾚｼﾞｬｰﾊﾝﾀｰ】"},
      {"？？？？", 98765, 12, ""},
  };
  int n = 0;
  for (const Seed& seed : seeds) {
    const std::string replay = "seed-" + std::to_string(n++);
    pelun3::ranking::CheckedRun run =
        RecordRun(replay, *pelun3::Utf8ToCp932(seed.name), seed.score);
    run.level = seed.level;
    run.titles = *pelun3::Utf8ToCp932(seed.titles);
    server.table().Add(replay, run);
    server.now_us() += int64_t{3600} * 1000 * 1000 * 7;
    if (server.Send(replay)->status != 201) return 1;
  }
  std::printf("http://127.0.0.1:%d/\n", server.port());
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
