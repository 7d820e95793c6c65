/*
 * Makes the form's widgets at fixed pixel places and records each one in the FormControls it is
 * given. BuildFormDesign clears that record, makes the widgets that lie on the form, fills the two
 * panels with what they show at first, then settles stacking and focus. Each panel gets a callback
 * for its remaining part, which runs later, writes the new pointers into the same record and links
 * the focus chain again. Until then entry_l, Label10, Label12 and list are null. The record must
 * therefore stay at its address as long as a panel may still finish.
 */
#include "window/form_design.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "state/sjis.h"
#include "window/button_icons.h"
#include "window/fonts.h"
#include "window/game_label.h"
#include "window/gauge.h"
#include "window/lazy_panel.h"
#include "window/list_box.h"
#include "window/name_validator.h"
#include "window/picture_area.h"
#include "window/qt_text.h"

namespace pelun3 {

namespace {

// Only the roles given are set, so everything else still comes from the parent.
void SetColours(QWidget* widget, QColor text, std::optional<QColor> background = std::nullopt) {
  QPalette palette;
  palette.setColor(QPalette::WindowText, text);
  if (background) {
    palette.setColor(QPalette::Window, *background);
    // The flag has to be set before setPalette: GameLabel::changeEvent reads it when the palette
    // change arrives, to decide whether the label paints its own background. Set afterwards, it
    // would leave the label marked as not opaque until another palette change.
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

// Hands back the widget with its own type, so a caller can make, name, place and store it in one
// expression.
template <class W>
W* Place(W* widget, const char* name, QRect place) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(place);
  return widget;
}

// A label as the design draws it: text from the top left, never markup, in
// the line pitch of the game's faces.
GameLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QFont& font,
                     bool word_wrap = false) {
  auto* label = new GameLabel(parent, word_wrap);
  Place(label, name, place);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(font);
  return label;
}

// Auto-default, so Enter presses a focused button as Space does.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect place,
                        std::optional<QFont> font = std::nullopt) {
  auto* button = Place(new QPushButton(parent), name, place);
  button->setAutoDefault(true);
  // Without a font of its own a button inherits one: Button2 and Button3 take the entry panel's,
  // BitBtn1 the form's.
  if (font) button->setFont(*font);
  return button;
}

// FormZoom reads both the icon and its size back from the button and multiplies the size by the
// zoom, so the size is set here and not left to the style.
void GiveIcon(QPushButton* button, const GamePaths& paths, IconKind kind) {
  button->setIcon(ButtonIcon(paths, kind));
  button->setIconSize(QSize(kIconSize, kIconSize));
}

// Named for assistive technology after what it measures.
Gauge* MakeGauge(QWidget* parent, const char* name, QRect place, const char* measures,
                 Gauge::Reports reports = Gauge::Reports::kEveryValue) {
  auto* gauge = Place(new Gauge(parent, reports), name, place);
  gauge->setAccessibleName(QLatin1String(measures));
  return gauge;
}

// Font and colours set on the panel pass down to children that set none. about_l, for one, gets no
// colours of its own and takes its text colour from the list panel.
LazyPanel* MakePanel(QWidget* parent, const char* name, QRect place, const QFont& font,
                     QColor text) {
  auto* panel = Place(new LazyPanel(parent), name, place);
  panel->setFont(font);
  SetColours(panel, text, Qt::black);
  return panel;
}

const QColor kLime(0, 255, 0);
const QColor kFuchsia(255, 0, 255);

// What the name entry shows before its headings and its name box are made:
// its credits and its buttons, none of which needs a face until painted.
void BuildEntryPanel(FormControls& c) {
  // The panel must exist already. Label1 and Button3, made here, are also the marks under which
  // FinishEntryPanel slips the later parts.
  QGroupBox* panel = c.entry_box;
  const QFont credit = GameFont(Face::kPGothic, 11, kBold | kItalic);
  c.Label1 = MakeLabel(panel, "Label1", QRect(4, 128, 265, 29), credit, true);
  c.Label13 = MakeLabel(panel, "Label13", QRect(4, 176, 129, 29), credit, true);
  c.Label1->setText(ToQt(Sjis("作：pelun3 team　2026年12月　制作：pelun3 project")));
  c.Label13->setText(ToQt(Sjis("インターネットランキングにチャレンジしよう!!")));
  SetColours(c.Label1, kLime);
  SetColours(c.Label13, kFuchsia);
  c.Button3 = MakeButton(panel, "Button3", QRect(168, 144, 101, 25));
  c.Button2 = MakeButton(panel, "Button2", QRect(168, 172, 101, 25));
}

void BuildListPanel(FormControls& c) {
  QGroupBox* panel = c.listbox;
  const QFont bold13 = GameFont(Face::kPGothic, 13, kBold);
  c.about_l = MakeLabel(panel, "about_l", QRect(148, 16, 117, 145), bold13, true);
  // The button starts at row 132 while about_l runs to row 160, so their areas overlap; made
  // later, the button lies above the label.
  c.ok_b = MakeButton(panel, "ok_b", QRect(152, 132, 117, 33), bold13);
  c.Button1 = MakeButton(panel, "Button1", QRect(152, 164, 117, 33), bold13);
}

// Labels, pictures and gauges lie below every button and panel; within each
// kind the later one lies above.
void Stack(const FormControls& c) {
  // Each raise puts a widget above all its siblings, so the last one listed ends on top. Thus
  // tokkun_b, columns 276 to 452, covers both shop_b and item_b on the same rows while it is
  // shown. Only children of the form are listed; the parts of a panel are stacked among
  // themselves.
  for (QWidget* w : std::initializer_list<QWidget*>{
           c.bak,       c.moji_l, c.state_l, c.cg,      c.stage_l,  c.score_l, c.hi_l,
           c.score_ll,  c.time_l, c.hp_l,    c.mp_l,    c.bouken_b, c.re,      c.magic_b,
           c.entry_box, c.shop_b, c.BitBtn1, c.listbox, c.item_b,   c.tokkun_b}) {
    w->raise();
  }
}

// Hidden and disabled controls are passed over, so on the title screen the
// focus goes between re and the unseen BitBtn1 only. Ordered again once a
// part made later is there, which then takes its place in the chain.
void OrderFocus(const FormControls& c) {
  const std::initializer_list<QWidget*> order{
      c.bouken_b, c.re,      c.magic_b, c.entry_l, c.Button2, c.Button3, c.tokkun_b,
      c.shop_b,   c.BitBtn1, c.list,    c.ok_b,    c.Button1, c.item_b};
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    // The step leaves previous as it was, so the chain closes over the gap: with entry_l null,
    // magic_b is linked straight to Button2. On the call after entry_l is made, it goes between
    // the two.
    if (w == nullptr) continue;  // made later by its panel
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

// Runs after BuildEntryPanel, whose widgets it needs. Places and fonts are those of the design at
// zoom 1; FormZoom::Add is what scales a control made this late. The widgets returned are exactly
// those made here.
std::vector<QWidget*> FinishEntryPanel(FormControls& c) {
  LazyPanel* panel = c.entry_box;
  const QFont heading = GameFont(Face::kPGothic, 19, kBold | kItalic);
  c.Label10 = MakeLabel(panel, "Label10", QRect(20, 32, 0, 0), heading);
  c.Label12 = MakeLabel(panel, "Label12", QRect(20, 52, 0, 0), heading);
  c.Label10->setText(ToQt(Sjis("新記録達成！！！")));
  c.Label12->setText(ToQt(Sjis("ENTRY YOUR NAME！！")));
  for (QLabel* heading_label : {c.Label10, c.Label12}) {
    SetColours(heading_label, Qt::red, Qt::black);
    // The headings are made 0 by 0 and take their size from their text, so text and font must both
    // be set by now.
    heading_label->adjustSize();
    // A new child starts on top of its siblings. Going under Label1 in turn gives Label10,
    // Label12, Label1 from the bottom up, the order they would have if the headings had been made
    // first.
    heading_label->stackUnder(c.Label1);
  }

  c.entry_l = Place(new QLineEdit(panel), "entry_l", QRect(48, 92, 177, 27));
  c.entry_l->setFont(GameFont(Face::kPMincho, 21, kBold | kItalic));
  c.entry_l->setValidator(new NameValidator(c.entry_l));
  c.entry_l->setAccessibleName(ToQt(Sjis("記録保持者の名前")));
  c.entry_l->stackUnder(c.Button3);
  OrderFocus(c);
  return {c.Label10, c.Label12, c.entry_l};
}

std::vector<QWidget*> FinishListPanel(FormControls& c) {
  const QFont bold13 = GameFont(Face::kPGothic, 13, kBold);
  c.list = Place(new ListBox(c.listbox, 13), "list", QRect(4, 12, 141, 185));
  c.list->setFont(bold13);
  c.list->setFrameStyle(QFrame::Box | QFrame::Plain);
  // A list paints its background with Base and its items with Text, which SetColours does not
  // touch. WindowText draws the plain frame; left unset, it would come from the panel, whose text
  // colour is a pink red.
  QPalette palette;
  palette.setColor(QPalette::Base, QColor(0, 0, 160));
  palette.setColor(QPalette::Text, QColor(255, 128, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  c.list->setPalette(palette);
  c.list->stackUnder(c.ok_b);
  OrderFocus(c);
  return {c.list};
}

}  // namespace

// Only looks up and makes nothing, so entry_l and list come back null until their panel has
// finished. A control added to the rules needs a case here, or it ends at the null below.
QWidget* FormControls::Of(Control control) const {
  switch (control) {
    case Control::cg:
      return cg;
    case Control::moji_l:
      return moji_l;
    case Control::state_l:
      return state_l;
    case Control::stage_l:
      return stage_l;
    case Control::time_l:
      return time_l;
    case Control::score_l:
      return score_l;
    case Control::hi_l:
      return hi_l;
    case Control::hp_l:
      return hp_l;
    case Control::mp_l:
      return mp_l;
    case Control::score_ll:
      return score_ll;
    case Control::bouken_b:
      return bouken_b;
    case Control::magic_b:
      return magic_b;
    case Control::tokkun_b:
      return tokkun_b;
    case Control::shop_b:
      return shop_b;
    case Control::item_b:
      return item_b;
    case Control::re:
      return re;
    case Control::BitBtn1:
      return BitBtn1;
    case Control::entry_box:
      return entry_box;
    case Control::entry_l:
      return entry_l;
    case Control::Button2:
      return Button2;
    case Control::Button3:
      return Button3;
    case Control::listbox:
      return listbox;
    case Control::list:
      return list;
    case Control::about_l:
      return about_l;
    case Control::ok_b:
      return ok_b;
    case Control::Button1:
      return Button1;
  }
  return nullptr;
}

// Finish fills the field through the reference its callback holds, so the lookup has to come after
// it. That reference is to the record BuildFormDesign was given: called on a copy, this would
// finish the panel and still return the copy's null.
QWidget* FormControls::Made(Control control) const {
  for (LazyPanel* panel : {entry_box, listbox}) {
    if (panel->Makes(control)) panel->Finish();
  }
  return Of(control);
}

// Kept by hand: a new field must be added here too, since FormZoom takes the controls it lays out
// from this list. Callers have to skip the nulls, as FormZoom does.
std::vector<QWidget*> FormControls::All() const {
  return {cg,       moji_l,  state_l,   hp_l,     mp_l,    time_l,  stage_l, score_l,
          score_ll, hi_l,    bak,       bouken_b, magic_b, shop_b,  item_b,  tokkun_b,
          re,       BitBtn1, entry_box, Label10,  Label12, entry_l, Label1,  Button3,
          Button2,  Label13, listbox,   list,     about_l, ok_b,    Button1};
}

void BuildFormDesign(QWidget& form, const GamePaths& paths, FormControls& c) {
  // With the customize hint only the decorations named here are asked for, so there is no minimise
  // or maximise button.
  form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::MSWindowsFixedSizeDialogHint);
  form.setWindowTitle(ToQt(Sjis("ペルンペルンポルカモルカ３ !!　ver1.0 (c)pelun3 team")));
  // The same numbers stand in DesignSize, from which the zoom works out the game's rectangle;
  // change both together.
  form.setFixedSize(454, 348);
  form.setFont(GameFont(Face::kPGothic, 12));

  // Sets every pointer to null, which OrderFocus and FormZoom rely on to tell the parts not made
  // yet.
  c = FormControls{};
  const QFont bold13 = GameFont(Face::kPGothic, 13, kBold);

  c.cg = Place(new PictureArea(&form), "cg", QRect(0, 0, 273, 200));
  // Column 464 is past the form's width of 454, and the widget is hidden as well.
  c.bak = Place(new PictureArea(&form), "bak", QRect(464, 68, 25, 25));
  c.bak->hide();

  c.moji_l =
      MakeLabel(&form, "moji_l", QRect(0, 204, 273, 101), GameFont(Face::kPMincho, 16), true);
  // A named label tells no change of its text: the typed message grows two
  // bytes a step, and the announcer tells the whole message once it stands.
  c.moji_l->setAccessibleName(ToQt(Sjis("メッセージ")));
  SetColours(c.moji_l, Qt::white, Qt::black);
  // GameLabel draws only lines that fit whole: 201 rows at a pitch of 16 give 12 lines here, and
  // the 101 rows of moji_l give 6.
  c.state_l = MakeLabel(&form, "state_l", QRect(276, 0, 177, 201),
                        GameFont(Face::kGothic, 16, kBold), true);
  SetColours(c.state_l, kLime, QColor(0, 0, 160));
  c.time_l = MakeLabel(&form, "time_l", QRect(0, 172, 273, 17), bold13);
  c.stage_l = MakeLabel(&form, "stage_l", QRect(0, 184, 273, 17), bold13);
  for (QLabel* corner : {c.time_l, c.stage_l}) {
    corner->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // No background is given, so the picture beneath shows through. The two strips share rows 184
    // to 188, where Stack puts time_l above.
    SetColours(corner, kFuchsia);
  }
  // A character height below the design's 16: the apostrophes and
  // descenders of IPAPGothic bold take 17 rows at 16 pixels, one more than
  // the strip has, and its opening caption has both.
  c.score_l =
      MakeLabel(&form, "score_l", QRect(0, 308, 273, 16), GameFont(Face::kPGothic, 15, kBold));
  SetColours(c.score_l, Qt::blue, QColor(180, 180, 218));
  // The height equals the line pitch of 12, so exactly one line fits; a font one pixel larger
  // would leave the strip with no text.
  c.hi_l = MakeLabel(&form, "hi_l", QRect(0, 336, 453, 12), GameFont(Face::kPGothic, 12, kBold));
  SetColours(c.hi_l, QColor(0, 0, 128), QColor(128, 128, 192));

  // Both gauges lie over state_l, within its third and fourth text lines: rows 34 to 44 inside 32
  // to 47, and rows 50 to 60 inside 48 to 63.
  c.hp_l = MakeGauge(&form, "hp_l", QRect(368, 34, 85, 11), "HP");
  c.mp_l = MakeGauge(&form, "mp_l", QRect(368, 50, 85, 11), "MP");
  c.score_ll =
      MakeGauge(&form, "score_ll", QRect(0, 324, 273, 9), "SCORE", Gauge::Reports::kCalmly);

  c.bouken_b = MakeButton(&form, "bouken_b", QRect(276, 204, 177, 33), bold13);
  c.magic_b = MakeButton(&form, "magic_b", QRect(276, 240, 177, 33), bold13);
  c.shop_b = MakeButton(&form, "shop_b", QRect(276, 276, 89, 29), bold13);
  c.item_b = MakeButton(&form, "item_b", QRect(368, 276, 85, 29), bold13);
  c.tokkun_b = MakeButton(&form, "tokkun_b", QRect(276, 276, 177, 29), bold13);
  c.re = MakeButton(&form, "re", QRect(276, 308, 177, 25),
                    GameFont(Face::kPGothic, 13, kBold | kItalic));
  // Row 392 is below the form's height of 348, which keeps the button out of sight. It is not
  // hidden, because a hidden widget could not take the focus.
  c.BitBtn1 = MakeButton(&form, "BitBtn1", QRect(348, 392, 85, 29));
  // Unseen, and one Tab away from the restart: a screen reader says what a
  // press of it does.
  c.BitBtn1->setAccessibleName(ToQt(Sjis("記録を消去")));
  c.BitBtn1->setAccessibleDescription(
      ToQt(Sjis("ベストスコアと記録保持者の名前、称号を消します。確認はありません")));
  GiveIcon(c.bouken_b, paths, IconKind::kSword);
  GiveIcon(c.magic_b, paths, IconKind::kMoon);
  GiveIcon(c.shop_b, paths, IconKind::kBook);
  GiveIcon(c.tokkun_b, paths, IconKind::kBook);
  c.bouken_b->setToolTip(ToQt(Sjis("このボタン１つで世界の謎を全て解き明かせ!!")));
  c.magic_b->setToolTip(ToQt(Sjis("MPを２消費してHPを１回復する。")));
  c.shop_b->setToolTip(ToQt(
      Sjis("買い物をするとお金は0になる。高い所持金の状態で買うほど、いい品物が入手可能だ。")));
  c.tokkun_b->setToolTip(ToQt(Sjis("修行は1回２０Ｇ必要。１回行えばこのボタンは消える。")));

  // Both panels start outside the form's 454 by 348, this one below it and the list panel to the
  // right; FormZoom::MoveControl can bring a control to another design place.
  c.entry_box = MakePanel(&form, "entry_box", QRect(0, 356, 273, 201),
                          GameFont(Face::kPGothic, 13, kBold | kItalic), Qt::yellow);
  BuildEntryPanel(c);
  c.listbox = MakePanel(&form, "listbox", QRect(524, 348, 273, 201),
                        GameFont(Face::kPGothic, 13, kBold), QColor(255, 0, 128));
  BuildListPanel(c);

  Stack(c);
  // The callbacks hold the caller's record by reference, not a copy, so what they make appears
  // there. They are given after the panels are filled, because they stack their parts under
  // widgets made there.
  c.entry_box->SetParts({Control::entry_l}, [&c] { return FinishEntryPanel(c); });
  c.listbox->SetParts({Control::list}, [&c] { return FinishListPanel(c); });
  OrderFocus(c);
}

}  // namespace pelun3
