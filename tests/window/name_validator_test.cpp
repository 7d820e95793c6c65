// The name box takes at most 10 Shift_JIS bytes of one line, and only
// characters Shift_JIS can hold.
#include "window/name_validator.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace pelun3 {
namespace {

TEST(NameValidator, AcceptsWhatFitsTenShiftJisBytesAndRefusesTheRest) {
  const struct {
    const char* what;
    const char* text;
    bool accepted;
  } rows[] = {
      {"the name the box opens with", "????", true},
      {"nothing", "", true},
      {"a single blank", " ", true},
      {"five full-width characters", "ぺるんぽる", true},
      {"a sixth full-width character", "ぺるんぽるか", false},
      {"ten half-width characters", "ﾍﾟﾙﾝ12345", true},
      {"eleven one-byte characters", "abcdefghijk", false},
      {"four full-width and two half-width", "勇者様だﾖ!", true},
      {"a character outside Shift_JIS", "한", false},
      {"an emoji", "\xF0\x9F\x98\x80", false},
      {"a line break", "ab\ncd", false},
      {"a carriage return", "ab\r", false},
  };
  NameValidator validator(nullptr);
  for (const auto& row : rows) {
    QString input = QString::fromUtf8(row.text);
    int pos = 0;
    EXPECT_EQ(validator.validate(input, pos) == QValidator::Acceptable, row.accepted) << row.what;
  }
}

// One key press per character, as an input method hands kana to the box.
void Type(QLineEdit& box, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

TEST(NameValidator, TypingIntoTheBoxStopsAtFiveFullWidthCharacters) {
  QLineEdit box;
  box.setValidator(new NameValidator(&box));
  Type(box, QString::fromUtf8("ぺるんぽるか"));
  EXPECT_EQ(box.text(), QString::fromUtf8("ぺるんぽる"));
  box.clear();
  Type(box, QString::fromUtf8("a한b"));
  EXPECT_EQ(box.text(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace pelun3
