/*
 * Asks the player whether to send a run's replay to a ranking server, posts it and shows the
 * outcome. ChosenRankingAddress settles which address counts, and RankingRunsUrl turns it into the
 * URL to post to. In RankingOffer, Offer asks and calls Send, which returns once the post is under
 * way; the reply's finished signal later brings Answered, and RankingAnswerText words the result
 * for Tell. The flag sending_ spans the time from post to answer, and Offer does nothing while it
 * is set.
 */
#include "app/ranking_offer.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWidget>

#include "state/file_reading.h"
#include "state/game_error.h"
#include "state/sjis.h"
#include "window/message_boxes.h"

namespace pelun3 {
namespace {

// No replay comes near this; a larger file is not the game's.
constexpr std::size_t kMaxReplayBytes = 256 * 1024;
// An answer of the ranking is a line of JSON.
constexpr qint64 kMaxAnswerBytes = 16 * 1024;

bool IsThisComputer(const QString& host) {
  return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
         host == QLatin1String("::1");
}

// Text from the network or the server, in Shift_JIS; what has no form there
// becomes "?".
std::string ToSjis(const QString& text) {
  std::string out;
  // Converted one QChar at a time, so a character without a Shift_JIS form costs only itself and
  // not the whole text.
  for (const QChar c : text) {
    const auto one = Utf8ToCp932(QString(c).toStdString());
    out += one ? *one : "?";
  }
  return out;
}

}  // namespace

QString RankingAddressProblem(const QUrl& address) {
  if (!address.isValid() || address.host().isEmpty()) {
    return QStringLiteral("it is not an address such as https://ranking.example.org/");
  }
  const QString scheme = address.scheme();
  if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
    return QStringLiteral("it is neither https:// nor http://");
  }
  if (scheme == QLatin1String("http") && !IsThisComputer(address.host())) {
    return QStringLiteral("a ranking on another computer needs https://");
  }
  if (!address.userInfo().isEmpty() || address.hasQuery() || address.hasFragment()) {
    return QStringLiteral("it holds a user, a query or a fragment");
  }
  return {};
}

QUrl ChosenRankingAddress(const std::optional<std::string>& command_line, const QString& kept,
                          std::FILE* complaints) {
  // An empty address on the command line still wins over the kept one, and so turns the ranking
  // off for this start.
  const QString text = command_line ? QString::fromStdString(*command_line) : kept;
  if (text.isEmpty()) return {};
  const QUrl address(text, QUrl::StrictMode);
  const QString problem = RankingAddressProblem(address);
  if (problem.isEmpty()) return address;
  std::fprintf(complaints, "pelun3: ranking address %s not used: %s\n", qPrintable(text),
               qPrintable(problem));
  return {};
}

QUrl RankingRunsUrl(const QUrl& address) {
  QUrl runs = address;
  QString path = address.path();
  while (path.endsWith('/')) path.chop(1);
  // With the trailing slashes gone, both /pelun and /pelun/ give /pelun/api/runs, and a bare /
  // gives /api/runs.
  runs.setPath(path + QLatin1String("/api/runs"));
  return runs;
}

std::string RankingAnswerText(int status, const QByteArray& body, const QString& network_error) {
  // A body that is not a JSON object gives an empty object here, so the lookups below find
  // nothing.
  const QJsonObject answer = QJsonDocument::fromJson(body).object();
  if ((status == 200 || status == 201) && answer.value(QLatin1String("rank")).isDouble()) {
    const std::string rank =
        std::to_string(static_cast<long long>(answer.value(QLatin1String("rank")).toDouble()));
    return (status == 201 ? Sjis("ランキングに登録しました！") : Sjis("この記録は登録済みです。")) +
           "\r" + Sjis("順位: ") + rank + Sjis("位");
  }
  QString reason = answer.value(QLatin1String("error")).toString();
  // The server's own error text comes first, then the status, then Qt's text. A 503 with an HTML
  // page reads "the server answered 503"; status 0 means no HTTP answer came, which leaves
  // network_error.
  if (reason.isEmpty() && status > 0) reason = QStringLiteral("the server answered %1").arg(status);
  if (reason.isEmpty()) reason = network_error;
  return Sjis("ランキングに送れませんでした。") + "\r" + ToSjis(reason.left(200)) + "\r" +
         Sjis("記録はこのパソコンに保存されています。");
}

RankingOffer::RankingOffer(QUrl address, std::filesystem::path replay_file, QWidget* window,
                           std::chrono::milliseconds timeout)
    : QObject(window),
      runs_url_(RankingRunsUrl(address)),
      replay_file_(std::move(replay_file)),
      window_(window),
      timeout_(timeout),
      network_(new QNetworkAccessManager(this)) {}

RankingOffer::~RankingOffer() = default;

void RankingOffer::Offer() {
  // One run at a time: a record made while the last is on its way waits
  // for its own OK.
  if (sending_) return;
  if (!AskYesNoBox(window_, Sjis("この記録をインターネットランキングに送りますか？") + "\r" +
                                ToSjis(runs_url_.host()))) {
    return;
  }
  Send();
}

void RankingOffer::Send() {
  const FileContent file = ReadRegularFile(replay_file_, kMaxReplayBytes);
  if (!file.bytes) {
    Tell(Sjis("ランキングに送れませんでした。") + "\r" + IoError(file.error).what());
    return;
  }
  const std::string& replay = *file.bytes;
  QNetworkRequest request(runs_url_);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
  request.setTransferTimeout(static_cast<int>(timeout_.count()));
  // An address given for https:// is never followed to plain http://.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // The QByteArray copies the replay, since the file's bytes go away when Send returns and the
  // upload runs on after that.
  QNetworkReply* reply =
      network_->post(request, QByteArray(replay.data(), static_cast<qsizetype>(replay.size())));
  sending_ = true;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { Answered(reply); });
}

void RankingOffer::Answered(QNetworkReply* reply) {
  // The reply is still emitting its signal, so it is only marked for deletion; its status and body
  // can still be read below.
  reply->deleteLater();
  sending_ = false;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A longer answer is cut here, no longer parses as JSON, and is then told by its status alone.
  const QByteArray body = reply->read(kMaxAnswerBytes);
  Tell(RankingAnswerText(status, body, reply->errorString()));
}

void RankingOffer::Tell(const std::string& sjis_text) {
  // A box the player has open (a question, a message) is answered first;
  // the answer comes over the window after it.
  if (QApplication::activeModalWidget() != nullptr) {
    // Tries again every 200 ms until no modal box is open. The text is captured by value because
    // the caller's string is gone by then.
    QTimer::singleShot(200, this, [this, sjis_text] { Tell(sjis_text); });
    return;
  }
  emit told(QByteArray::fromStdString(sjis_text));
  ShowMessageBox(window_, sjis_text);
}

}  // namespace pelun3
