// The title screen as the player sees it on a real X server: the opening
// message keeps its 75 full-width spaces, which carry the title down to
// moji_l's last line and the rest of it past the bottom edge, where it is cut
// off at a whole line; and the best-score strip shows its letters whole,
// descenders included. Screenshots of the screen itself show the flicker's
// black frames and every placement of the title.
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <set>

#include "e2e_fixture.h"
#include "label_ink.h"
#include "window/picture_area.h"
#include "window/picture_file.h"
#include "window/title_frames.h"

namespace pelun3::testing {
namespace {

using Title = EndToEnd;

// The rows of `area` in `image` that hold a pixel other than `paper`.
std::vector<int> InkRows(const QImage& image, const QRect& area, QRgb paper) {
  std::vector<int> rows;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != paper) {
        rows.push_back(y - area.top());
        break;
      }
    }
  }
  return rows;
}

// The first line takes a few of the spaces, the next four lines hold only
// spaces, and the title begins on the sixth line, the last that moji_l's 101
// pixels show whole; the rest of it goes on below, out of sight.
TEST_F(Title, TheOpeningMessageKeepsItsSpacesAndTheTitleStandsOnTheLastLine) {
  OpenWindow();
  auto* message = Find<QLabel>("moji_l");
  const int pitch = message->font().pixelSize();
  const std::vector<int> rows = InkRows(form->grab().toImage(), message->geometry(), qRgb(0, 0, 0));
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.front(), pitch) << "the first line";
  const auto between = [&](int from, int to) {
    return std::count_if(rows.begin(), rows.end(),
                         [&](int row) { return row >= from && row < to; });
  };
  EXPECT_EQ(between(pitch + 2, 5 * pitch), 0) << "lines two to five hold only full-width spaces";
  EXPECT_GT(between(5 * pitch, 6 * pitch), 0) << "the title on the sixth line";
  EXPECT_LT(rows.back(), 6 * pitch + 2) << "nothing of a seventh line";
}

TEST_F(Title, TheBestScoreStripShowsItsDescendersWhole) {
  OpenWindow();
  auto* strip = Find<QLabel>("hi_l");
  ASSERT_TRUE(strip->text().contains(QLatin1Char('y')));
  const QRgb paper = strip->palette().color(QPalette::Window).rgb();
  const QRgb pen = strip->palette().color(QPalette::WindowText).rgb();
  const QRect shown = VisibleInk(form->grab(strip->geometry()).toImage(), paper, pen);
  const QRect whole = VisibleInk(DrawnWithRoom(*strip, paper), paper, pen);
  EXPECT_EQ(shown.height(), whole.height()) << "the strip shows rows " << shown.top() << " to "
                                            << shown.bottom() << " of its " << strip->height();
}

bool SamePixels(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The picture area as the X server holds it: what was painted and flushed,
// not what the window would draw now. From the first frame on, every
// screenshot is black or one whole placement. PELUN3_SCREENSHOT_DIR, when
// set, gets the first screenshots of the series.
TEST_F(Title, TheScreenShowsBlackFramesAndEveryPlacementOfTheTitle) {
  constexpr int kNone = -2;
  constexpr int kBlack = -1;
  constexpr int kSavedShots = 16;
  OpenWindow();
  auto* area = Find<PictureArea>("cg");
  const TitleFrames frames(TitleRegion(LoadPictureFile(folder.Picture("title.bmp"))), area->size());
  QImage black(area->size(), QImage::Format_RGB32);
  black.fill(Qt::black);
  const QString series = qEnvironmentVariable("PELUN3_SCREENSHOT_DIR");
  std::set<int> seen;
  int shots = 0;
  const bool all_seen = QTest::qWaitFor(
      [&] {
        const QPoint at = area->mapToGlobal(QPoint(0, 0));
        const QImage shot =
            form->screen()->grabWindow(0, at.x(), at.y(), area->width(), area->height()).toImage();
        int shown = SamePixels(shot, black) ? kBlack : kNone;
        for (int placement = 0; placement < 4; ++placement) {
          if (SamePixels(shot, frames.Frame(placement))) shown = placement;
        }
        // Until its first frame the area shows the window's background.
        if (shown == kNone && seen.empty()) return false;
        seen.insert(shown);
        if (!series.isEmpty() && shots < kSavedShots) {
          shot.save(
              series + QStringLiteral("/title-flicker-%1.png").arg(shots, 2, 10, QLatin1Char('0')),
              "PNG");
        }
        ++shots;
        return seen.count(kBlack) == 1 && seen.count(0) == 1 && seen.count(1) == 1 &&
               seen.count(2) == 1 && seen.count(3) == 1;
      },
      ScaledWait(20000));
  EXPECT_TRUE(all_seen) << shots << " screenshots";
  EXPECT_EQ(seen.count(kNone), 0u) << "every screenshot is black or a whole placement";
}

}  // namespace
}  // namespace pelun3::testing
