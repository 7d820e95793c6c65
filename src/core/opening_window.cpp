/*
 * Builds the title screen's starting state as one constant table and plays it onto a Screen.
 * OpeningCaptions makes the texts, TitleScreenWindow keeps them beside the control lists, the
 * timer and the gauges, and OpenTitleScreen walks that table and hands its entries to the Screen's
 * setters. A control or timer the table does not name keeps the state it had.
 */
#include "core/opening_window.h"

#include "state/sjis.h"

namespace pelun3 {

namespace {

std::vector<std::pair<Control, std::string>> OpeningCaptions() {
  // The opening message keeps its run of full-width spaces: they carry the
  // title down to the foot of the label.
  std::string message = Sjis("ﾌｶｸ、ﾌｶｸ、ｺﾉﾎｺﾗﾉ、日ﾉ光果ﾃﾙﾊﾞｼｮﾍ");
  // A full-width space is two bytes in Shift_JIS, so this adds 150 bytes to the message.
  for (int i = 0; i < 75; ++i) message += Sjis("　");
  message += "    " + Sjis("ペルンペルンポルカモルカ３") + "         " + Sjis("(c)pelun3 team");
  const std::string status =
      Sjis("Braver Pelun-Pelun    －ﾄﾞｺﾏﾃﾞﾂﾂﾞｸﾉﾀﾞﾛｳ ? －2000/04           －created           －") +
      Sjis(" pelun3 team") +
      Sjis(
          "        ............     ...............              ......             .......   "
          "         ........ Explorer !!!!!!!!!! Yet,body not broken");
  return {
      {Control::moji_l, message},
      {Control::state_l, status},
      {Control::score_l, Sjis("It's too Far,Don't remenber yours....")},
      {Control::hi_l,
       Sjis("whrer is here ? Why am I here ? GO! GO! still destroy my body !!!!!!!!!!!!!!!")},
      {Control::bouken_b, Sjis("冒険！！！")},
      {Control::magic_b, Sjis("魔法で回復！！！")},
      {Control::shop_b, Sjis("SHOP")},
      {Control::item_b, Sjis("ITEM")},
      {Control::tokkun_b, Sjis("修行(-20G)")},
      {Control::re, Sjis("ＲｅＳＴＡＲＴ !!!")},
      {Control::BitBtn1, Sjis("BitBtn1")},
      {Control::entry_box, Sjis("NEW RECORD !!!!!")},
      {Control::entry_l, Sjis("????")},
      {Control::Button3, Sjis("ＴＩＰＳ")},
      {Control::Button2, Sjis("OK !!!")},
      {Control::listbox, Sjis("SHOP")},
      {Control::about_l, Sjis("解説")},
      {Control::ok_b, Sjis("買う")},
      {Control::Button1, Sjis("cancel")},
  };
}

}  // namespace

const OpeningWindow& TitleScreenWindow() {
  // Built at the first call and kept to the program's end, so callers may hold the reference.
  // tokkun_b stands in both lists: making it visible later still leaves it disabled until it is
  // enabled too.
  static const OpeningWindow window{
      OpeningCaptions(),
      {Control::bouken_b, Control::magic_b, Control::shop_b, Control::item_b, Control::tokkun_b},
      {Control::tokkun_b, Control::entry_box, Control::listbox, Control::time_l, Control::stage_l},
      {Timer::Timer3},
      {
          {Control::hp_l, 100, 30, {255, 0, 128}, {128, 128, 255}},
          {Control::mp_l, 100, 30, {128, 0, 255}, {128, 128, 255}},
          {Control::score_ll, 9999, 30, colour::kBlue, colour::kSkyBlue},
      },
  };
  return window;
}

void OpenTitleScreen(Screen& screen) {
  const OpeningWindow& window = TitleScreenWindow();
  for (const auto& [control, caption] : window.captions) screen.SetCaption(control, caption);
  for (Control control : window.disabled) screen.SetEnabled(control, false);
  for (Control control : window.hidden) screen.SetVisible(control, false);
  for (Timer timer : window.timers_on) screen.SetTimer(timer, true);
  // The bar shows progress against max: hp_l opens at 30 of 100, while score_ll at 30 of 9999 is
  // about 0.3 percent full.
  for (const OpeningGauge& g : window.gauges) {
    screen.SetGauge(g.gauge, g.max, g.progress);
    screen.SetGaugeColours(g.gauge, g.bar, g.background);
  }
}

}  // namespace pelun3
