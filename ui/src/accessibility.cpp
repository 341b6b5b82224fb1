/*
 * Gives Qt's accessibility layer its answers for three of the window's classes.
 * InstallAccessibility registers one factory, which Qt asks by class name when it needs an
 * object's interface. The two interface classes then read their widget afresh on each query and
 * keep no copy of its value or text.
 */
#include "accessibility.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "alert_label.h"
#include "will_pay_bar.h"

namespace tallyrun::ui {
namespace {

class WillPayBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WillPayBarAccessible(WillPayBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The value interface is a second base at its own address inside the object, so the
        // pointer must be adjusted before it becomes void*, after which its type is lost.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return Bar()->valueText();
        return QAccessibleWidget::text(type);
    }

    // The will pay in dollars; set from a screen reader it is a move of the bar like any other.
    QVariant currentValue() const override { return Bar()->position(); }
    void setCurrentValue(const QVariant& value) override {
        // Clamped before it is narrowed: 70000 becomes kTop, where a bare cast to 16 bits would
        // wrap it to 4464. A value that is no number reads as 0.
        const int position = std::clamp(value.toInt(), 0, int{WillPayBar::kTop});
        Bar()->setPosition(static_cast<std::int16_t>(position));
    }
    QVariant maximumValue() const override { return int{WillPayBar::kTop}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    WillPayBar* Bar() const { return static_cast<WillPayBar*>(widget()); }
};

// An alert, its name what it shows where no other is given.
class AlertLabelAccessible final : public QAccessibleWidget {
public:
    explicit AlertLabelAccessible(AlertLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text type) const override {
        QString text = QAccessibleWidget::text(type);
        if (type != QAccessible::Name || !text.isEmpty()) return text;
        return static_cast<AlertLabel*>(widget())->text();
    }
};

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    // The names are matched with their namespace, as the meta-object spells them; a class renamed
    // or moved without its string here silently loses its interface.
    if (className == QLatin1String("tallyrun::ui::MainWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String("tallyrun::ui::AlertLabel")) {
        return new AlertLabelAccessible(static_cast<AlertLabel*>(object));
    }
    if (className == QLatin1String("tallyrun::ui::WillPayBar")) {
        return new WillPayBarAccessible(static_cast<WillPayBar*>(object));
    }
    // Null sends Qt on to the base class's name, so a widget not listed keeps Qt's own interface.
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Interface);
        return true;
    }();
    (void)installed;
}

}  // namespace tallyrun::ui
