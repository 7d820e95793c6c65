// The main window as designed: every control with its place, size, font,
// colours, tooltip, initial state, stacking and keyboard focus order. The
// window class adds the behaviour; this file only builds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/controls.h"
#include "state/game_paths.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace pelun3 {

class GameLabel;
class Gauge;
class LazyPanel;
class ListBox;
class PictureArea;

struct FormControls {
  PictureArea* cg;
  GameLabel* moji_l;
  GameLabel* state_l;
  Gauge* hp_l;
  Gauge* mp_l;
  GameLabel* time_l;
  GameLabel* stage_l;
  GameLabel* score_l;
  Gauge* score_ll;
  GameLabel* hi_l;
  PictureArea* bak;
  QPushButton* bouken_b;
  QPushButton* magic_b;
  QPushButton* shop_b;
  QPushButton* item_b;
  QPushButton* tokkun_b;
  QPushButton* re;
  QPushButton* BitBtn1;
  LazyPanel* entry_box;
  GameLabel* Label10;
  GameLabel* Label12;
  QLineEdit* entry_l;
  GameLabel* Label1;
  QPushButton* Button3;
  QPushButton* Button2;
  GameLabel* Label13;
  LazyPanel* listbox;
  ListBox* list;
  GameLabel* about_l;
  QPushButton* ok_b;
  QPushButton* Button1;

  // The widget of a control the rules name.
  QWidget* Of(Control control) const;
  // Every control of the design, those inside the panels too (null for
  // the parts a panel has not made yet).
  std::vector<QWidget*> All() const;
  // The widget of a control the rules name, made first when it is a part
  // its panel has not made yet.
  QWidget* Made(Control control) const;
};

// Builds every control on `form` into `controls`, and gives the form its
// caption, fixed size and font. The icons come from the picture folder of
// `paths`. What the rules can change (captions, switches, gauges) opens from
// the title screen's table of the core, which the window applies after this.
// Left to their panels (LazyPanel) are what no frame shows before a panel is
// first used: the name entry's headings and name box (sizing the headings to
// their text and making the line edit need the faces) and the list panel's
// list (a list view with its scroll bars, model, selection and line drawer,
// and the code of all of them). `controls` then holds them too.
void BuildFormDesign(QWidget& form, const GamePaths& paths, FormControls& controls);

}  // namespace pelun3
