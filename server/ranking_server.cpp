/*
 * Answers the ranking's HTTP requests on the library's worker threads, which share the storage,
 * the checker, the rate limiter and the verification gate. A posted run passes the cheap checks
 * first, then waits for a verification slot, is checked, and is stored only when the checker finds
 * it valid and a record. Reads parse their query, turn the board into a start time and ask the
 * storage, then answer in JSON or HTML. An exception leaving a handler becomes a 503 or 500 in one
 * place. Bind must succeed before Serve, which blocks until Stop is called from another thread.
 */
#include "server/ranking_server.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <optional>
#include <thread>
#include <variant>

#include <httplib.h>
#include <sys/socket.h>

#include "server/boards.h"
#include "server/ranking_page.h"
#include "server/rate_limiter.h"
#include "server/verification_gate.h"
#include "state/json_text.h"
#include "state/sjis.h"

namespace pelun3::ranking {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
// The error texts in ReadListQuery spell out this bound and that of the offset, so they must
// change with them.
constexpr int64_t kMaxLimit = 100;
constexpr int64_t kDefaultLimit = 20;
constexpr int64_t kPageLimit = 50;
// Far past any real board, but small enough that offset + limit never wraps.
constexpr int64_t kMaxOffset = 1'000'000'000;

// {"error": TEXT}
std::string JsonError(std::string_view text) { return "{\"error\":" + JsonString(text) + "}"; }

void Reply(httplib::Response& response, int status, const std::string& json) {
  response.status = status;
  response.set_content(json, kJson);
}

// The rank comes from the caller because an entry does not hold one. Name and titles are CP932 and
// become UTF-8 before they are quoted as JSON.
std::string EntryJson(const RunEntry& entry, int64_t rank) {
  const std::string id = std::to_string(entry.id);
  return "{\"rank\":" + std::to_string(rank) + ",\"id\":" + id +
         ",\"name\":" + JsonString(Cp932ToUtf8(entry.name)) +
         ",\"score\":" + std::to_string(entry.score) + ",\"level\":" + std::to_string(entry.level) +
         ",\"titles\":" + JsonString(Cp932ToUtf8(entry.titles)) +
         ",\"date\":" + JsonString(IsoDate(entry.received_us)) + ",\"replay\":\"/runs/" + id +
         ".replay\"}";
}

// Whether the body is declared a replay: application/octet-stream, with or
// without parameters, in any letter case.
bool IsOctetStream(const std::string& content_type) {
  // Without a semicolon, find gives npos and substr keeps the whole string.
  // "Application/Octet-Stream ; x=1" is cut at the semicolon, loses its trailing space and is then
  // lowered, so it matches.
  std::string type = content_type.substr(0, content_type.find(';'));
  while (!type.empty() && type.back() == ' ') type.pop_back();
  // tolower is undefined for negative values, which a plain char above 127 may be, hence the cast
  // to unsigned char.
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type == "application/octet-stream";
}

struct ListQuery {
  Board board = Board::kAll;
  int64_t offset = 0;
  int64_t limit = kDefaultLimit;
};

// The board, offset and limit of a query; the error text when one is wrong.
std::variant<ListQuery, std::string> ReadListQuery(const httplib::Request& request,
                                                   int64_t default_limit) {
  ListQuery query;
  // The default differs by caller, 20 for the JSON list and 50 for the page; a limit in the query
  // replaces either.
  query.limit = default_limit;
  if (request.has_param("board")) {
    const auto board = ParseBoard(request.get_param_value("board"));
    if (!board) return std::string("board is all, month or week");
    query.board = *board;
  }
  if (request.has_param("offset")) {
    const auto offset = ParseCount(request.get_param_value("offset"), kMaxOffset);
    if (!offset) return std::string("offset is a whole number from 0 to 1000000000");
    query.offset = *offset;
  }
  if (request.has_param("limit")) {
    const auto limit = ParseCount(request.get_param_value("limit"), kMaxLimit);
    // Zero is fine as an offset but not as a limit: the page's links step by the limit and would
    // lead nowhere.
    if (!limit || *limit == 0) return std::string("limit is a whole number from 1 to 100");
    query.limit = *limit;
  }
  return query;
}

}  // namespace

// Wall time and not a steady clock, because the value is stored with each run and compared again
// after restarts. It can step back when the system clock is set.
int64_t SystemNowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Keeps the HTTP library out of the header. The handlers capture `this`, so an Impl must stay at
// one address, which the unique_ptr in RankingServer provides.
struct RankingServer::Impl {
  Impl(Storage& storage_, const RunChecker& checker_, ServerLimits limits_, Clock clock_)
      : storage(storage_),
        checker(checker_),
        limits(limits_),
        clock(std::move(clock_)),
        rate_limiter(limits.posts_per_minute),
        gate(limits.verifications) {
    Configure();
    Route();
  }

  void Configure() {
    const size_t threads = static_cast<size_t>(std::max(limits.threads, 1));
    // The library calls this when it starts to listen and deletes the queue itself. The count is
    // captured by value because Configure has returned by then.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_payload_max_length(limits.max_replay_bytes);
    http.set_read_timeout(limits.read_timeout);
    http.set_write_timeout(limits.write_timeout);
    http.set_keep_alive_timeout(limits.keep_alive_timeout.count());
    // Closing a connection after 100 requests makes a busy client give up the worker thread it
    // occupies.
    http.set_keep_alive_max_count(100);
    http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                              {"Referrer-Policy", "no-referrer"},
                              {"Cache-Control", "no-store"}});
    // A refusal made by the HTTP layer itself (413, 414, 404, 400) still
    // answers in JSON.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
      // The library calls this for handlers' own error answers too; those already have a body and
      // must keep it, such as the HTML page for a wrong query.
      if (!response.body.empty()) return;
      std::string text;
      switch (response.status) {
        case 400:
          text = "the request could not be read";
          break;
        case 404:
          text = "nothing is here";
          break;
        case 413:
          text = "the replay is larger than the server takes";
          break;
        case 414:
          text = "the address is too long";
          break;
        default:
          text = "the request was refused";
      }
      Reply(response, response.status, JsonError(text));
    });
    http.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
          std::string what = "unknown";
          int status = 500;
          try {
            // Rethrown to sort the error by type: StorageError becomes 503, since a later try may
            // succeed, and the rest 500. The details go to stderr, while the client gets a fixed
            // text.
            std::rethrow_exception(error);
          } catch (const StorageError& e) {
            what = e.what();
            status = 503;
          } catch (const std::exception& e) {
            what = e.what();
          } catch (...) {
          }
          std::fprintf(stderr, "pelun3-ranking: %s %s: %s\n", request.method.c_str(),
                       request.path.c_str(), what.c_str());
          Reply(response, status,
                JsonError(status == 503 ? "the ranking's database is not answering; try again later"
                                        : "the server failed; try again later"));
        });
  }

  std::string ClientAddress(const httplib::Request& request) const {
    // Without a proxy in front, the header is whatever the client wrote, so it counts only when
    // behind_proxy is set.
    if (limits.behind_proxy && request.has_header("X-Forwarded-For")) {
      const std::string forwarded = request.get_header_value("X-Forwarded-For");
      // Without a comma, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole value.
      // "a, b" leaves " b", trimmed to "b"; a value of spaces alone ends up empty and falls
      // through to the peer's address.
      std::string last = forwarded.substr(forwarded.rfind(',') + 1);
      last.erase(0, last.find_first_not_of(' '));
      last.erase(last.find_last_not_of(' ') + 1);
      if (!last.empty()) return last;
    }
    return request.remote_addr;
  }

  void Route() {
    http.Post("/api/runs",
              [this](const httplib::Request& q, httplib::Response& r) { Submit(q, r); });
    http.Get("/api/ranking",
             [this](const httplib::Request& q, httplib::Response& r) { ListJson(q, r); });
    // At most 18 digits always fit in an int64_t, so the std::stoll in SendReplay can't overflow.
    // Longer numbers match no route and get a 404.
    http.Get(R"(/runs/([0-9]{1,18})\.replay)",
             [this](const httplib::Request& q, httplib::Response& r) { SendReplay(q, r); });
    http.Get("/healthz", [this](const httplib::Request&, httplib::Response& r) {
      // Throws when the database does not answer, and the exception handler turns that into a 503.
      storage.Ping();
      Reply(r, 200, "{\"status\":\"ok\"}");
    });
    http.Get("/", [this](const httplib::Request& q, httplib::Response& r) { Page(q, r); });
  }

  void Submit(const httplib::Request& request, httplib::Response& response) {
    // The limiter comes before the other checks, so malformed posts pass through it too. The wait
    // goes straight into Retry-After, which counts in seconds.
    if (const int64_t wait = rate_limiter.Take(ClientAddress(request), clock()); wait > 0) {
      response.set_header("Retry-After", std::to_string(wait));
      return Reply(response, 429, JsonError("too many runs sent from this address; wait a minute"));
    }
    if (!IsOctetStream(request.get_header_value("Content-Type"))) {
      return Reply(response, 415, JsonError("send the replay file as application/octet-stream"));
    }
    if (request.body.empty()) return Reply(response, 400, JsonError("the body holds no replay"));
    if (request.body.size() > limits.max_replay_bytes) {
      return Reply(response, 413, JsonError("the replay is larger than the server takes"));
    }
    CheckedRun run;
    {
      // The slot lives only as long as this block, so a slow database later on does not keep other
      // runs from being checked. `run` is declared outside to outlive it.
      VerificationGate::Slot slot(gate, limits.verification_wait);
      if (!slot.held()) {
        response.set_header("Retry-After", "5");
        return Reply(response, 503,
                     JsonError("the server is busy replaying other runs; try again"));
      }
      run = checker.Check(request.body);
    }
    if (!run.valid) return Reply(response, 422, JsonError(run.reason));
    if (!run.record) {
      return Reply(response, 422,
                   JsonError("the run beat no best score in its own game, so it has no name"));
    }
    // These fields come from the checker's result; the client supplies nothing but the replay
    // itself.
    RunEntry entry;
    entry.name = run.name;
    entry.score = run.score;
    entry.level = run.level;
    entry.titles = run.titles;
    entry.days_left = run.days_left;
    // Read after the check, so the time spent waiting for a slot counts into the moment of
    // receipt.
    entry.received_us = clock();
    entry.digest = run.digest;
    // For a replay sent before, `stored` is the earlier entry, and the answer below gives its id,
    // score and name with 200 instead of 201.
    const auto [stored, added] = storage.Add(entry, request.body);
    // The rank reported is the one on Board::kAll, not on the month or week board.
    const int64_t rank = storage.RankOf(stored, BoardSince(Board::kAll, 0));
    const std::string id = std::to_string(stored.id);
    response.set_header("Location", "/runs/" + id + ".replay");
    Reply(response, added ? 201 : 200,
          "{\"id\":" + id + ",\"rank\":" + std::to_string(rank) +
              ",\"score\":" + std::to_string(stored.score) +
              ",\"name\":" + JsonString(Cp932ToUtf8(stored.name)) + "}");
  }

  void ListJson(const httplib::Request& request, httplib::Response& response) {
    const auto query = ReadListQuery(request, kDefaultLimit);
    if (const auto* error = std::get_if<std::string>(&query)) {
      return Reply(response, 400, JsonError(*error));
    }
    const ListQuery& list = std::get<ListQuery>(query);
    // Taken once, so that the entries and the total use the same time window. They are still two
    // queries, and a run added in between can show in the total alone.
    const int64_t since = BoardSince(list.board, clock());
    const std::vector<RunEntry> entries = storage.Page(since, list.offset, list.limit);
    std::string json = "{\"board\":\"" + std::string(BoardName(list.board)) +
                       "\",\"offset\":" + std::to_string(list.offset) +
                       ",\"limit\":" + std::to_string(list.limit) +
                       ",\"total\":" + std::to_string(storage.Count(since)) + ",\"entries\":[";
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) json += ",";
      // The rank follows from the position: the first entry at offset 20 has rank 21.
      json += EntryJson(entries[i], list.offset + static_cast<int64_t>(i) + 1);
    }
    Reply(response, 200, json + "]}");
  }

  void SendReplay(const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1];
    const std::optional<std::string> bytes = storage.Replay(std::stoll(id));
    if (!bytes) return Reply(response, 404, JsonError("no run has this number"));
    // The route lets only digits into `id`, so it needs no quoting in the header. Leading zeros
    // stay in the file name: "007" looks up run 7 and is saved as 007.replay.
    response.set_header("Content-Disposition", "attachment; filename=\"" + id + ".replay\"");
    response.set_content(*bytes, "application/octet-stream");
  }

  void Page(const httplib::Request& request, httplib::Response& response) {
    // Set before the query is read, so the error page carries it too. Inline styles must be
    // allowed because the page holds its style sheet in itself; a script or an outside resource
    // added to the page would be blocked.
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; "
                        "form-action 'none'; frame-ancestors 'none'");
    const auto query = ReadListQuery(request, kPageLimit);
    if (const auto* error = std::get_if<std::string>(&query)) {
      response.status = 400;
      return response.set_content(RenderErrorPage(*error), kHtml);
    }
    const ListQuery& list = std::get<ListQuery>(query);
    const int64_t since = BoardSince(list.board, clock());
    RankingView view;
    view.board = list.board;
    view.offset = list.offset;
    view.limit = list.limit;
    view.total = storage.Count(since);
    view.entries = storage.Page(since, list.offset, list.limit);
    response.set_content(RenderRankingPage(view), kHtml);
  }

  // Storage and checker are held by reference, so the caller must keep both alive longer than the
  // server.
  Storage& storage;
  const RunChecker& checker;
  // Must stay declared before rate_limiter and gate: members are initialised in this order, and
  // those two read it.
  const ServerLimits limits;
  const Clock clock;
  RateLimiter rate_limiter;
  VerificationGate gate;
  httplib::Server http;
  // Stays -1 until Bind succeeds, which Port then also returns.
  int port = -1;
  std::atomic<bool> serving{false};
  std::atomic<bool> stopping{false};
};

RankingServer::RankingServer(Storage& storage, const RunChecker& checker, ServerLimits limits,
                             Clock clock)
    : impl_(std::make_unique<Impl>(storage, checker, limits, std::move(clock))) {}

// Defined here because the unique_ptr can destroy Impl only where the type is complete.
RankingServer::~RankingServer() = default;

bool RankingServer::Bind(const std::string& host, int port) {
  // The library listens with a backlog of 5: a burst of clients past that
  // waits a second for the SYN to be sent again. Listening again on the same
  // socket raises it (Linux takes a new backlog for a listening socket).
  int listening = -1;
  // The callback writes to a local variable, which works because the library calls it while it
  // creates the socket, inside the bind calls below.
  impl_->http.set_socket_options([&listening](socket_t socket) {
    // Setting own options replaces the library's, so the default ones are applied by hand.
    httplib::default_socket_options(socket);
    listening = socket;
  });
  if (port == 0) {
    impl_->port = impl_->http.bind_to_any_port(host);
  } else if (impl_->http.bind_to_port(host, port)) {
    impl_->port = port;
  }
  // Covers both ways of binding: the library gives a negative port on failure, and a failed bind
  // to a fixed port leaves the initial -1.
  if (impl_->port <= 0) return false;
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  return true;
}

int RankingServer::Port() const { return impl_->port; }

bool RankingServer::Serve() {
  // Set before `stopping` is read, while Stop sets `stopping` before it reads `serving`. In
  // whatever order the two threads run, at least one sees the other's flag, so a stop is not lost.
  impl_->serving = true;
  // `stopping` is not reset, so once Stop has been called Serve returns true without listening.
  const bool served = impl_->stopping || impl_->http.listen_after_bind();
  impl_->serving = false;
  return served;
}

// The library's stop reaches only a server that is listening already: a stop
// that comes first (a signal at start-up) waits for that, or makes Serve
// return at once.
void RankingServer::Stop() {
  impl_->stopping = true;
  // Also ends when listening fails, because Serve then clears `serving`; otherwise Stop would wait
  // forever for a server that never runs.
  while (impl_->serving && !impl_->http.is_running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  impl_->http.stop();
}

}  // namespace pelun3::ranking
