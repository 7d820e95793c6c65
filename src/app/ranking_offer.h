// The game's side of the internet ranking, which a player turns on with an
// address (ranking= in the settings file, or --ranking URL for one start):
// after the record entry's OK has saved a new record, the game asks whether
// to send the run (No by default); Yes sends its replay in the background
// and tells the rank it got, or why it could not be sent. The record is
// saved on this computer either way. Without an address nothing is asked and
// nothing goes on the network.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace pelun3 {

// Why an address cannot be used, or empty when it can: https:// to any host,
// or http:// only to this computer (localhost, 127.0.0.1, [::1]), since a
// replay carries the player's name; no user, query or fragment.
QString RankingAddressProblem(const QUrl& address);

// The address in force: the command line's for this start, else the one the
// settings file keeps. Empty when there is none, or when the one given cannot
// be used, which `complaints` is told in one line.
QUrl ChosenRankingAddress(const std::optional<std::string>& command_line, const QString& kept,
                          std::FILE* complaints = stderr);

// Where a run is sent: the address with /api/runs after its path.
QUrl RankingRunsUrl(const QUrl& address);

// The text the game shows for the server's answer (Shift_JIS): the rank for
// 200 or 201, the server's reason otherwise. `network_error` is Qt's text when
// no answer came.
std::string RankingAnswerText(int status, const QByteArray& body, const QString& network_error);

class RankingOffer : public QObject {
  Q_OBJECT

 public:
  // `replay_file` is the run's replay the game writes with the record.
  RankingOffer(QUrl address, std::filesystem::path replay_file, QWidget* window,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));
  ~RankingOffer() override;

  // Asks; on Yes starts the send and returns at once.
  void Offer();

 signals:
  // The answer was shown (Shift_JIS text).
  void told(const QByteArray& sjis_text);

 private:
  void Send();
  void Answered(QNetworkReply* reply);
  // Shows the text in a box once no other box is open.
  void Tell(const std::string& sjis_text);

  QUrl runs_url_;
  std::filesystem::path replay_file_;
  QPointer<QWidget> window_;
  std::chrono::milliseconds timeout_;
  QNetworkAccessManager* network_;
  bool sending_ = false;
};

}  // namespace pelun3
