#include "window/accessible_interfaces.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "window/announcer.h"
#include "window/gauge.h"

namespace pelun3 {

namespace {

// A gauge reads as a progress bar: "HP", 0 to max_hp, the hit points, and
// the value text "HP 2/12". The player cannot set it.
class GaugeInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit GaugeInterface(Gauge* gauge)
      : QAccessibleWidget(gauge, QAccessible::ProgressBar), gauge_(gauge) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    // Orca reads a value text nowhere else on Qt 6.4's bridge.
    if (kind == QAccessible::Value || kind == QAccessible::Description) return gauge_->ValueText();
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return gauge_->Progress(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return gauge_->Max(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  Gauge* gauge_;
};

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  if (auto* gauge = dynamic_cast<Gauge*>(object)) return new GaugeInterface(gauge);
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&GameInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace pelun3
