#include "e2e_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImageReader>
#include <QTest>
#include <QWindow>
#include <map>

#include "state/sjis.h"
#include "window/list_box.h"
#include "window/picture_area.h"

namespace pelun3::testing {

namespace fs = std::filesystem;

namespace {

// A run left at 0 hit points by the last battle ends at the next refresh,
// unless a revival sends it into the battle again; each round types about
// three seconds of messages.
constexpr int kRunEndTimeoutMs = 60000;
// The best score is the eighteenth line of my.dat, after the name and gold to
// rare.
constexpr size_t kBestScoreLine = 17;

QImage ReadPicture(const fs::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// The pictures of the game folder the build made, by file name, read once.
const std::map<std::string, QImage>& GamePictures() {
  static const std::map<std::string, QImage> pictures = [] {
    std::map<std::string, QImage> read;
    for (const auto& entry : fs::directory_iterator(fs::path(PELUN3_GAME_DIR) / "cg")) {
      read.emplace(entry.path().filename().string(), ReadPicture(entry.path()));
    }
    return read;
  }();
  return pictures;
}

}  // namespace

BoxAnswerer::BoxAnswerer() {
  connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::AnswerOpenBox);
  poll_.start(5);
}

// The box is answered only once the X server has exposed it, so the click
// lands on a button that is really there.
void BoxAnswerer::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
  const QList<QAbstractButton*> buttons = box->buttons();
  if (buttons.isEmpty()) return;
  const QMessageBox::ButtonRole wanted = answer_yes ? QMessageBox::YesRole : QMessageBox::NoRole;
  QAbstractButton* press = buttons.front();
  for (QAbstractButton* button : buttons) {
    if (box->buttonRole(button) == wanted) press = button;
  }
  boxes.push_back({box->windowTitle(), box->text(), box->icon()});
  QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    press->mapTo(box, press->rect().center()));
}

MessagePaints::MessagePaints(QLabel* label) : label_(label) { label->installEventFilter(this); }

bool MessagePaints::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && (texts.empty() || texts.back() != label_->text())) {
    texts.push_back(label_->text());
  }
  return false;
}

std::vector<QString> MessagePaints::LastMessageSteps() const {
  auto first = texts.end();
  while (first != texts.begin() && !(first - 1)->isEmpty()) --first;
  if (first != texts.begin()) --first;
  return {first, texts.end()};
}

void EndToEnd::SetUp() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP()
        << "needs an X server: run under tests/window/x_display.sh with QT_QPA_PLATFORM=xcb";
  }
  answerer = std::make_unique<BoxAnswerer>();
}

void EndToEnd::Click(QWidget* control) { Click(control, control->rect().center()); }

void EndToEnd::Click(QWidget* control, QPoint at) {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(form.get(), at));
}

void EndToEnd::ClickListLine(int row) {
  auto* list = Find<ListBox>("list");
  ASSERT_LT(row, list->count());
  Click(list->viewport(), list->visualItemRect(list->item(row)).center());
}

void EndToEnd::TypeName(const QString& name) {
  Click("entry_l");
  QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
  for (const QChar character : name) {
    QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

std::string EndToEnd::ShownPicture() const {
  // The area may keep a picture at one byte a pixel: its pixels are compared.
  const QImage shown = Find<PictureArea>("cg")->Picture().convertToFormat(QImage::Format_RGB32);
  for (const auto& [file, picture] : GamePictures()) {
    if (!shown.isNull() && shown == picture) return file;
  }
  return {};
}

bool EndToEnd::WaitForTheEndOfTheRun() {
  return QTest::qWaitFor([this] { return form->game().state.phase != RunPhase::kRunInProgress; },
                         ScaledWait(kRunEndTimeoutMs));
}

void EndToEnd::WriteBestScore(int value) {
  std::string record = ReadBytes(folder.Data("my.dat"));
  size_t start = 0;
  for (size_t line = 0; line < kBestScoreLine; ++line) {
    start = record.find("\r\n", start);
    ASSERT_NE(start, std::string::npos) << "my.dat is shorter than a record";
    start += 2;
  }
  record.replace(start, record.find("\r\n", start) - start, std::to_string(value));
  WriteBytes(folder.Data("my.dat"), record);
}

QStringList EndToEnd::FileLines(const fs::path& file) const {
  return QString::fromStdString(Cp932ToUtf8(ReadBytes(file))).split(QLatin1Char('\n'));
}

}  // namespace pelun3::testing
