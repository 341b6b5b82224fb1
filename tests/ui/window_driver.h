#pragma once
// Drives the real window as a user does: mouse clicks on labels, arrows and tabs, typing
// and keys into the focused box. Every widget is found by its objectName.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <memory>

#include "tallyrun/ui/main_window.h"
#include "will_pay_bar.h"

namespace tallyrun::testing {

// The infixes of the two wagers' control names.
inline const QString kDD = QStringLiteral("DD");
inline const QString kP3 = QStringLiteral("P3");

// Where CTest names a comma-decimal locale for the run (TALLYRUN_TEST_LOCALE), it must be in
// effect: Qt set the C library's locale from the environment, and its decimal point is ",".
// Without this check a machine lacking the locale would pass the run without proving anything.
inline void VerifyTestLocale() {
    const QByteArray wanted = qgetenv("TALLYRUN_TEST_LOCALE");
    if (wanted.isEmpty()) return;
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    const char* point = std::localeconv()->decimal_point;
    if (numeric == nullptr || wanted != numeric || std::strcmp(point, ",") != 0) {
        QFAIL(qPrintable(QStringLiteral("the locale %1 is not in effect (LC_NUMERIC is %2, the "
                                        "decimal point \"%3\"): is it installed?")
                             .arg(QString::fromLatin1(wanted),
                                  QString::fromLatin1(numeric ? numeric : "unset"),
                                  QString::fromLatin1(point))));
    }
}

class WindowDriver {
public:
    // A fresh window, shown and active, as after the program's start.
    void Start() {
        found_.clear();
        window_ = std::make_unique<ui::MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void Stop() {
        found_.clear();
        window_.reset();
    }

    ui::MainWindow& window() { return *window_; }
    const ui::MainWindow& window() const { return *window_; }
    const DailyDoubleState& dd() const { return window_->dailyDouble(); }
    const Pick3State& p3() const { return window_->pick3(); }

    template <typename W = QWidget>
    W* Get(const QString& name) const {
        W* widget = Find<W>(name);
        if (widget == nullptr) qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    // The control of that name and kind, or none. What was found is kept while it lives and
    // keeps its name: a soak looks its controls up thousands of times over.
    template <typename W = QWidget>
    W* Find(const QString& name) const {
        const QString key =
            name + QLatin1Char('/') + QLatin1String(W::staticMetaObject.className());
        if (const auto kept = found_.constFind(key); kept != found_.cend() && !kept->isNull()) {
            if ((*kept)->objectName() == name) return static_cast<W*>(kept->data());
        }
        W* widget = window_->findChild<W*>(name);
        if (widget != nullptr) found_.insert(key, widget);
        return widget;
    }
    QString Text(const QString& name) const {
        QWidget* widget = Get(name);
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
        qFatal("%s shows no text", qPrintable(name));
    }
    // lblDDWillPay(5) from ("lbl", "DD", "WillPay", 5).
    static QString Name(const char* kind, const QString& wager, const char* what, int index) {
        return QStringLiteral("%1%2%3(%4)")
            .arg(QLatin1String(kind), wager, QLatin1String(what))
            .arg(index);
    }

    void Click(const QString& name) {
        QWidget* w = Get(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void DoubleClick(const QString& name) {
        QWidget* w = Get(name);
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void SelectTab(int index) {
        auto* bar = Get<QTabWidget>(QStringLiteral("TabStrip1"))->findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void SelectTabOf(const QString& wager) { SelectTab(wager == kDD ? 0 : 1); }

    ui::WillPayBar* Bar(const QString& wager, int runner) const {
        return Get<ui::WillPayBar>(Name("vs", wager, "WillPay", runner));
    }
    // A real click on the upper or lower arrow of a runner's scroll bar.
    void ClickArrow(const QString& wager, int runner, bool upper) {
        ui::WillPayBar* bar = Bar(wager, runner);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect arrow = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option,
            upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    }

    // Types into the focused box, replacing its text as a user who selects all first. Text
    // beyond printable ASCII, or long, is pasted, as a user would bring it in.
    void Type(const QString& text) {
        QWidget* box = QApplication::focusWidget();
        QVERIFY(box != nullptr);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const bool typeable =
            text.size() <= 40 && std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x7f;
            });
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (typeable) {
            QTest::keyClicks(box, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* box = QApplication::focusWidget();
        QVERIFY(box != nullptr);
        QTest::keyClick(box, key, modifiers);
    }
    // Clicks the will-pay caption, types into the editor and presses the key.
    void EnterWillPay(const QString& wager, int runner, const QString& text,
                      Qt::Key key = Qt::Key_Return) {
        Click(Name("lbl", wager, "WillPay", runner));
        QCOMPARE(QApplication::focusWidget(), Get(Name("txt", wager, "WillPay", runner)));
        Type(text);
        Key(key);
    }
    // Types into a payoff box, after a click that gives it the focus, and presses Enter.
    void EnterPayoff(const QString& box, const QString& text) {
        Click(box);
        Type(text);
        Key(Qt::Key_Return);
    }
    void EnterTarget(const QString& wager, const QString& text) {
        Click(QStringLiteral("lbl%1PercentTarget").arg(wager));
        Type(text);
        Key(Qt::Key_Return);
    }
    // Right-clicks a control as the platform reports it (a context-menu event at the mouse) and
    // clicks the entry of that text in the menu that opens; returns whether there was one.
    bool ChooseFromContextMenu(const QString& name, const QString& entry) {
        QWidget* w = Get(name);
        bool found = false;
        QTimer::singleShot(0, w, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                if (action->text() != entry) continue;
                found = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
            menu->close();
        });
        const QPoint at = w->rect().center() + QPoint(1, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        // A window manager gives the window back its activation when the menu closes; the
        // offscreen platform has none, so the driver does, until the closed menu lets it go.
        QWidget* window = w->window();
        return QTest::qWaitFor([window] {
                   window->activateWindow();
                   return QApplication::activeWindow() == window;
               }) &&
               found;
    }

    // Moves the focus to the footer's address box, a control that handles nothing.
    void FocusElsewhere() { Click(QStringLiteral("txtDonate")); }

private:
    std::unique_ptr<ui::MainWindow> window_;
    mutable QHash<QString, QPointer<QObject>> found_;
};

}  // namespace tallyrun::testing
