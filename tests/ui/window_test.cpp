// The window after start-up: start values, frames, tabs, centring, focus order, the look.
#include <QFontMetrics>
#include <QGroupBox>
#include <QScopeGuard>

#include "centring.h"
#include "look.h"
#include "tallyrun/ui/application_font.h"
#include "twips.h"
#include "window_driver.h"

using tallyrun::DailyDoubleState;
using tallyrun::Pick3State;
using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;
using tallyrun::ui::ToPixels;
using tallyrun::ui::TwipRect;

// Each slot drives a real window through the driver and compares what its widgets show, or how
// they lie, with fixed expectations. Qt Test calls init and cleanup around every test function and
// again around every data row, so each row starts from a newly built window and no click carries
// over to the next. The _data slots run before init, when the driver holds no window yet, so they
// build their rows from constants and the driver's static Name alone. Tests that need both wagers
// loop over the two infixes and select the tab first where a click or a key has to reach the
// controls.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }

    void startValues_data();
    void startValues();
    void startStateAndFrames();
    void tabSwitchingKeepsValues();
    void reselectingTheShownTabChangesNothing();
    void centring_data();
    void centring();
    void focusOrder_data();
    void focusOrder();
    void widestCaptionsFit();
    void captionsNeverCutOrOverlap_data();
    void captionsNeverCutOrOverlap();
    void runnerColours_data();
    void runnerColours();
    void windowFontThroughoutShowsTheSame();

private:
    // Holds a window just between init and cleanup. Outside that span its window pointer is null,
    // and a lookup would dereference it.
    WindowDriver driver;
};

// One row per control, named after it, so a failure names the control at once.
void WindowTest::startValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    for (const QString& wager : {kDD, kP3}) {
        const auto add = [&](const QString& name, const char* text, bool visible) {
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(text) << visible;
        };
        // The window opens on the Daily Double tab. The Pick-3 controls exist from the start and
        // already hold their texts, but they count as invisible until their tab is chosen.
        const bool shown = wager == kDD;
        // The runners stand in two rows of seven, 1 to 7 and 8 to 14, so these four are the ends
        // of both rows.
        for (const int r : {1, 7, 8, 14}) {
            add(WindowDriver::Name("lbl", wager, "WillPay", r), "$0", shown);
            add(WindowDriver::Name("lbl", wager, "ProjOdds", r), "-", shown);
            // The editors stay hidden on both tabs until a caption is clicked, so this text is
            // never seen at the start.
            add(WindowDriver::Name("txt", wager, "WillPay", r), "Text1", false);
        }
        add(QStringLiteral("lbl%1TotalPercent").arg(wager), "0.00", shown);
        add(QStringLiteral("lbl%1TotalPercent2").arg(wager), "n/a", false);
        add(QStringLiteral("lbl%1PercentTarget").arg(wager), "1.00", shown);
        add(QStringLiteral("txt%1PercentTarget").arg(wager), "1.00", false);
    }
    // Qt Test stores a plain literal streamed into a row as a QString, which is why these fit the
    // QString columns without a conversion.
    QTest::newRow("txtDDLeg1WinPay") << "txtDDLeg1WinPay"
                                     << "2.10" << true;
    QTest::newRow("txtP3Leg1WinPay") << "txtP3Leg1WinPay"
                                     << "2.10" << false;
    QTest::newRow("txtP3Leg2WinPay") << "txtP3Leg2WinPay"
                                     << "2.10" << false;
    // The footer lies outside both tabs' frames, so its box is visible whichever tab is shown.
    QTest::newRow("txtDonate") << "txtDonate" << TALLYRUN_DONATE_URL << true;
}

// Text reads labels and line edits and aborts the program for any other kind of widget, so a new
// row must name one of those two.
void WindowTest::startValues() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QCOMPARE(driver.Text(name), text);
    // isVisible is true just when all the parents are visible too; that is how a control on the
    // unselected tab comes out as false.
    QCOMPARE(driver.Get(name)->isVisible(), visible);
}

void WindowTest::startStateAndFrames() {
    QCOMPARE(driver.window().objectName(), QStringLiteral("Form1"));
    QCOMPARE(driver.window().windowTitle(), QStringLiteral("Tallyrun (via Will Pays) by Bexamor"));
    QCOMPARE(driver.window().size(), QSize(520, 384));
    QVERIFY(!(driver.window().windowFlags() & Qt::WindowMaximizeButtonHint));

    const DailyDoubleState& dd = driver.dd();
    const Pick3State& p3 = driver.p3();
    // QCOMPARE wants both sides of the same type, so the literals follow the fields: the Daily
    // Double unit is an int and the Pick-3 unit a float.
    QCOMPARE(dd.DDWagerUnit, 2);
    QCOMPARE(p3.P3WagerUnit, 2.0f);
    QCOMPARE(dd.DDLeg1WinPay, 2.1f);
    QCOMPARE(p3.P3Leg1WinPay, 2.1f);
    QCOMPARE(p3.P3Leg2WinPay, 2.1f);
    QCOMPARE(dd.DDPercentTarget, 1.0f);
    QCOMPARE(p3.P3PercentTarget, 1.0f);
    // The arrays are indexed by runner number, 1 to 14, so entry 0 belongs to no control; it must
    // start at zero like the rest. QCOMPARE's tolerance for floats is relative, so against 0
    // nothing but zero itself passes.
    for (int r = 0; r <= 14; ++r) {
        QCOMPARE(dd.DDWillPay[r], 0);
        QCOMPARE(p3.P3WillPay[r], 0.0f);
        QCOMPARE(dd.DDProjOdds[r], 0.0f);
        QCOMPARE(p3.P3ProjOdds[r], 0.0f);
    }
    QCOMPARE(dd.DDTotalPercent, 0.0);

    // Each payoff box also carries its start text in a dynamic property. A missing property would
    // read as an empty string and fail here.
    for (const char* tag : {"txtDDLeg1WinPay", "txtP3Leg1WinPay", "txtP3Leg2WinPay"}) {
        QCOMPARE(driver.Get(QLatin1String(tag))->property("tag").toString(),
                 QStringLiteral("2.10"));
    }
    // The number in a button's name is an index, not the amount: the Pick-3 unit is 2.0 as well,
    // yet its checked button is number 4.
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(2)"))->isChecked());
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optP3WagerUnit(4)"))->isChecked());
    for (const char* box :
         {"chkDDAdjustPercent", "chkP3AdjustPercent", "chkTextOdds", "chkBoardOdds"}) {
        QVERIFY(!driver.Get<QCheckBox>(QLatin1String(box))->isChecked());
    }

    // Both wagers' frames take the same rectangle, one on top of the other, so switching tabs has
    // to hide one as it shows the other.
    const QRect frame = ToPixels(TwipRect{360, 720, 7095, 4095});
    QCOMPARE(driver.Get(QStringLiteral("frameDDWillPays"))->geometry(), frame);
    QCOMPARE(driver.Get(QStringLiteral("frameP3WillPays"))->geometry(), frame);
    QCOMPARE(driver.Get<QGroupBox>(QStringLiteral("frameP3WillPays"))->title(),
             QStringLiteral("via Pick-3 will pays"));
}

void WindowTest::tabSwitchingKeepsValues() {
    // One click on the upper arrow takes a will pay from $0 straight to $3, not to $1.
    driver.ClickArrow(kDD, 5, true);
    QCOMPARE(driver.Text(QStringLiteral("lblDDWillPay(5)")), QStringLiteral("$3"));

    driver.SelectTab(1);
    QVERIFY(driver.Get(QStringLiteral("frameP3WillPays"))->isVisible());
    QVERIFY(!driver.Get(QStringLiteral("frameDDWillPays"))->isVisible());
    // The check box and the address box are shared by both tabs and must stay when the frames
    // change places.
    QVERIFY(driver.Get(QStringLiteral("chkTextOdds"))->isVisible());
    QVERIFY(driver.Get(QStringLiteral("txtDonate"))->isVisible());
    // Changes the second wager too, so that the return to the first tab is checked with values on
    // both sides.
    driver.ClickArrow(kP3, 2, true);

    driver.SelectTab(0);
    QVERIFY(driver.Get(QStringLiteral("frameDDWillPays"))->isVisible());
    QVERIFY(!driver.Get(QStringLiteral("frameP3WillPays"))->isVisible());
    QCOMPARE(driver.Text(QStringLiteral("lblDDWillPay(5)")), QStringLiteral("$3"));
    // The bar's own position must agree with its caption, or the next arrow click would start from
    // another amount.
    QCOMPARE(driver.Bar(kDD, 5)->position(), 3);
    // A label's text can be read while its tab is hidden, so the Pick-3 figures are checked from
    // the Daily Double tab.
    QCOMPARE(driver.Text(QStringLiteral("lblP3WillPay(2)")), QStringLiteral("$3"));
    QCOMPARE(driver.Text(QStringLiteral("lblP3ProjOdds(2)")), QStringLiteral("1.36"));
}

void WindowTest::reselectingTheShownTabChangesNothing() {
    // Tab 0 is already shown at the start. QTabBar reports no change for a click on the current
    // tab, so code that toggles the frames must not depend on such a click.
    driver.SelectTab(0);
    QVERIFY(driver.Get(QStringLiteral("frameDDWillPays"))->isVisible());
    QVERIFY(!driver.Get(QStringLiteral("frameP3WillPays"))->isVisible());
    driver.SelectTab(1);
    driver.SelectTab(1);
    QVERIFY(driver.Get(QStringLiteral("frameP3WillPays"))->isVisible());
    QVERIFY(!driver.Get(QStringLiteral("frameDDWillPays"))->isVisible());
}

void WindowTest::centring_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("sh");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Half the spare width is (9600 - 7890) / 2 = 855. Half the spare height is (7200 - 6165) / 2
    // = 517.5, cut to 517, and the lift of 150 leaves 367.
    QTest::newRow("fits: centred, lifted 150") << 7890 << 6165 << 9600 << 7200 << 855 << 367;
    // The spare width 1709 halves to 854.5 and gives 854; the spare height 1034 halves to 517,
    // less 150 is 367.
    QTest::newRow("odd spare rounds down") << 7891 << 6166 << 9600 << 7200 << 854 << 367;
    // A window must be smaller than the screen to be centred. Centring this one would give a left
    // of 0, so 1860 and 1455 show that the start position was kept.
    QTest::newRow("equal sizes keep the start") << 9600 << 7200 << 9600 << 7200 << 1860 << 1455;
    QTest::newRow("larger keeps the start") << 9700 << 7300 << 9600 << 7200 << 1860 << 1455;
    QTest::newRow("spare height 300 puts the top at 0") << 7890 << 6900 << 9600 << 7200 << 855 << 0;
    // Half of 200 is 100, and the lift would make it -50; the result is held at 0 so that the
    // title bar stays within reach.
    QTest::newRow("spare height 200 never goes above the screen")
        << 7890 << 7000 << 9600 << 7200 << 855 << 0;
}

void WindowTest::centring() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, sw);
    QFETCH(int, sh);
    // The placement is plain arithmetic on the four sizes, so screens of any size can be tried
    // without having one.
    const tallyrun::ui::Placement placement = tallyrun::ui::CentredPlacement(w, h, sw, sh);
    QTEST(placement.left, "left");
    QTEST(placement.top, "top");
}

void WindowTest::focusOrder_data() {
    // A cycle lists the object names in the order the Tab key must reach them. It may begin at any
    // stop, since the test also checks that the last one leads back to the first.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("cycle");
    QStringList dd{QStringLiteral("optDDWagerUnit(2)"), QStringLiteral("txtDDLeg1WinPay")};
    for (int r = 1; r <= 14; ++r) dd << WindowDriver::Name("vs", kDD, "WillPay", r);
    dd << QStringLiteral("TabStrip1") << QStringLiteral("chkTextOdds")
       << QStringLiteral("chkBoardOdds") << QStringLiteral("chkDDAdjustPercent")
       << QStringLiteral("txtDonate");
    QStringList p3{QStringLiteral("TabStrip1"), QStringLiteral("chkTextOdds"),
                   QStringLiteral("chkBoardOdds")};
    // The Pick-3 bars are reached from 14 down to 1, the reverse of the Daily Double's order.
    for (int r = 14; r >= 1; --r) p3 << WindowDriver::Name("vs", kP3, "WillPay", r);
    // Qt's Tab key stops once in a group of option buttons, at the first that it meets.
    p3 << QStringLiteral("txtP3Leg1WinPay") << QStringLiteral("optP3WagerUnit(2)")
       << QStringLiteral("txtP3Leg2WinPay") << QStringLiteral("chkP3AdjustPercent")
       << QStringLiteral("txtDonate");
    QTest::newRow("Daily Double") << 0 << dd;
    QTest::newRow("Pick-3") << 1 << p3;
}

void WindowTest::focusOrder() {
    QFETCH(int, tab);
    QFETCH(QStringList, cycle);
    driver.SelectTab(tab);
    // The click on the tab leaves the focus wherever it falls, so the walk is given its own
    // starting point.
    driver.Get(cycle.first())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Runs one step more than the cycle has stops: the Daily Double's 21 names give 22 visits, and
    // the last must be the first control again.
    for (int i = 0; i <= cycle.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        // The tab strip takes the focus through its tab bar.
        if (qobject_cast<QTabBar*>(focus) != nullptr) focus = focus->parentWidget();
        visited << focus->objectName();
        driver.Key(Qt::Key_Tab);
    }
    QCOMPARE(visited, cycle + QStringList{cycle.first()});
}

void WindowTest::widestCaptionsFit() {
    // Captions the program writes must show in full; a clipped figure reads as another one.
    for (const QString& wager : {kDD, kP3}) {
        driver.SelectTabOf(wager);
        for (int r = 1; r <= 14; ++r) {
            auto* odds = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "ProjOdds", r));
            const QFontMetrics metrics(odds->font());
            for (const char* caption : {"99-1 odds", "9999.99", "-0.29"}) {
                QVERIFY2(metrics.horizontalAdvance(QLatin1String(caption)) <=
                             odds->contentsRect().width(),
                         qPrintable(odds->objectName() + QLatin1Char(' ') + caption));
            }
            // Runners 7 and 14 end their rows and have no neighbour on the right.
            if (r % 7 != 0) {
                auto* next = driver.Get(WindowDriver::Name("lbl", wager, "ProjOdds", r + 1));
                QVERIFY(odds->geometry().right() < next->geometry().left());
            }
        }
        for (const char* name : {"TotalPercent", "TotalPercent2", "PercentTarget"}) {
            auto* label =
                driver.Get<QLabel>(QStringLiteral("lbl%1%2").arg(wager, QLatin1String(name)));
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("14.00")) <=
                         label->contentsRect().width(),
                     qPrintable(label->objectName()));
        }
        // The widest will pay of each tab, typed in: shown in full, clear of its scroll bar.
        const QString widest = wager == kDD ? QStringLiteral("9998") : QStringLiteral("9998.99");
        // Goes through the caption and its editor as a user would. The Daily Double takes whole
        // dollars and the Pick-3 cents, hence the two amounts.
        driver.EnterWillPay(wager, 7, widest);
        auto* willPay = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "WillPay", 7));
        QCOMPARE(willPay->text(), QLatin1Char('$') + widest);
        QVERIFY(QFontMetrics(willPay->font()).horizontalAdvance(willPay->text()) <=
                willPay->contentsRect().width());
        QVERIFY(willPay->geometry().right() < driver.Bar(wager, 7)->geometry().left());
    }
    // Fixed captions fit too, at the window's font.
    for (QWidget* w : driver.window().findChildren<QWidget*>()) {
        // isHidden tells whether a widget was itself hidden, not whether a parent was, so captions
        // inside the unselected tab's frame are still measured.
        if (w->isHidden()) continue;  // the tab bar's own scroll buttons, the editors
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                     qPrintable(label->objectName()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable(button->objectName()));
        }
    }
}

void WindowTest::captionsNeverCutOrOverlap_data() {
    QTest::addColumn<QString>("face");  // empty: the window's own
    QTest::newRow("the window's face") << QString();
    QTest::newRow("a wider face in its place") << QStringLiteral("DejaVu Sans");
}

// The widest figures each kind of caption can show, in the window's face and in a wider one
// standing in where that face is missing: every caption fits its place in full and clear of
// its neighbours. The test runs at more than one scale factor (QT_SCALE_FACTOR, from CTest).
void WindowTest::captionsNeverCutOrOverlap() {
    QFETCH(QString, face);
    if (!face.isEmpty()) {
        QFont font = driver.window().font();
        font.setFamilies({face});
        // Qt quietly substitutes another font for a missing family. QFontInfo reports the face
        // really in use, so the row cannot pass on a substitute.
        QVERIFY2(QFontInfo(font).family() == face, qPrintable(face + " is not installed"));
        // Setting the font on the window passes the face down to the children that have not set
        // one of their own.
        driver.window().setFont(font);
    }
    // Measures the text against the area inside any margin or frame. The half pixel allows for
    // fractional advances, which arise at scale factors other than 1.
    const auto fits = [](const QWidget* w, const QString& text) {
        const qreal advance = QFontMetricsF(w->font()).horizontalAdvance(text);
        return advance <= w->contentsRect().width() + 0.5;
    };
    // Where a label draws its text, in its parent's coordinates.
    const auto drawn = [](const QLabel* l) {
        // The span depends on the alignment, not on the label's box. A centred text 40 wide in a
        // label at 100, 60 wide, covers 110 to 150.
        const qreal advance = QFontMetricsF(l->font()).horizontalAdvance(l->text());
        const QRect r = l->geometry();
        if (l->alignment() & Qt::AlignHCenter) {
            const qreal centre = r.left() + r.width() / 2.0;
            return std::pair{centre - advance / 2, centre + advance / 2};
        }
        // QRect::right() is the last pixel inside, one short of the edge. For the same label it is
        // 159, the edge is 160, and the text covers 120 to 160.
        if (l->alignment() & Qt::AlignRight)
            return std::pair{r.right() + 1 - advance, r.right() + 1.0};
        return std::pair{qreal(r.left()), r.left() + advance};
    };
    // At least a blank between one caption's text and the next one's.
    const auto apart = [&](const QLabel* left, const QLabel* right) {
        // Measured in the window's current font, so the required gap grows with the wider face.
        // Both labels must share a parent, since drawn gives parent coordinates.
        const qreal blank =
            QFontMetricsF(driver.window().font()).horizontalAdvance(QLatin1Char(' '));
        return drawn(right).first - drawn(left).second >= blank - 0.5;
    };
    // Judges the texts as they stand at the call, so it has to be called again after each change
    // to them. A failed check returns from this lambda alone: the failure is recorded and the test
    // carries on.
    const auto check = [&](const QString& wager) {
        for (int r = 1; r <= 14; ++r) {
            auto* willPay = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "WillPay", r));
            auto* odds = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "ProjOdds", r));
            QVERIFY2(fits(willPay, willPay->text()), qPrintable(willPay->objectName()));
            QVERIFY2(fits(odds, odds->text()), qPrintable(odds->objectName() + odds->text()));
            QVERIFY(!willPay->geometry().intersects(driver.Bar(wager, r)->geometry()));
            // What stands to the left of a will pay: for runners 1 and 8 the caption of their row,
            // for the others the previous runner's scroll bar. Runner 9, for example, is measured
            // against bar 8.
            const QWidget* before =
                (r - 1) % 7 == 0
                    ? driver.Get(QLatin1String(wager == kDD ? (r == 1 ? "Label5" : "Label3")
                                                            : (r == 1 ? "Label205" : "Label203")))
                    : driver.Bar(wager, r - 1);
            QVERIFY2(!willPay->geometry().intersects(before->geometry()),
                     qPrintable(willPay->objectName()));
            const qreal blank =
                QFontMetricsF(driver.window().font()).horizontalAdvance(QLatin1Char(' '));
            // Adding 1 to right() turns the last pixel into the edge: a neighbour ending at pixel
            // 99 and a will pay starting at 104 are 4 apart.
            QVERIFY2(willPay->geometry().left() - (before->geometry().right() + 1) >= blank - 0.5,
                     qPrintable(willPay->objectName()));
            if (r % 7 != 0) {
                auto* next =
                    driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "ProjOdds", r + 1));
                QVERIFY(!odds->geometry().intersects(next->geometry()));
                QVERIFY2(apart(odds, next), qPrintable(odds->text() + next->text()));
            }
            if ((r - 1) % 7 == 0) {  // the first column, beside the "projected:" caption
                const char* row = wager == kDD ? (r == 1 ? "Label6" : "Label7")
                                               : (r == 1 ? "Label206" : "Label207");
                auto* caption = driver.Get<QLabel>(QLatin1String(row));
                QVERIFY(!odds->geometry().intersects(caption->geometry()));
                QVERIFY2(apart(caption, odds), qPrintable(caption->text() + odds->text()));
            }
        }
        // Sweeps up the frame's remaining captions and its buttons, which the loop over the
        // runners does not name.
        for (QWidget* w :
             driver.Get(QStringLiteral("frame%1WillPays").arg(wager))->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->isHidden()) {
                QVERIFY2(fits(label, label->text()), qPrintable(label->objectName()));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(button->objectName()));
            }
        }
    };
    // The Pick-3 at its smallest unit and payoffs: "45346-1 odds", "$9998.99"; the Daily
    // Double at its $1 unit: "9520-1 odds" beside "9520-1 odds".
    QString list;
    // One line per runner, so a single paste fills all fourteen will pays.
    for (int r = 1; r <= 14; ++r) list += QStringLiteral("%1 $9998.99\n").arg(r);
    for (const QString& wager : {kP3, kDD}) {
        driver.SelectTabOf(wager);
        driver.Click(QStringLiteral("opt%1WagerUnit(1)").arg(wager));
        QGuiApplication::clipboard()->setText(list);
        // The click on the option button took the focus away. The paste must arrive at a scroll
        // bar to be read as a list.
        driver.Bar(wager, 1)->setFocus();
        driver.Key(Qt::Key_V, Qt::ControlModifier);
        // Ends with the box unchecked, which the decimal figure expected after the loop relies on.
        for (const bool betLines : {true, false}) {
            // A click toggles the box, and both tabs share it, so it is clicked just when it
            // differs from the wanted state.
            if (driver.Get<QCheckBox>(QStringLiteral("chkTextOdds"))->isChecked() != betLines) {
                driver.Click(QStringLiteral("chkTextOdds"));
            }
            check(wager);
        }
    }
    QCOMPARE(driver.Text(QStringLiteral("lblP3ProjOdds(3)")), QStringLiteral("45346.90"));
    QCOMPARE(driver.Text(QStringLiteral("lblP3WillPay(3)")), QStringLiteral("$9998.99"));
    // Turns the bet lines on again; they stay on for the board checks below.
    driver.Click(QStringLiteral("chkTextOdds"));
    // The same figure as 45346.90 above: the bet line drops the fraction and does not round it up.
    QCOMPARE(driver.Text(QStringLiteral("lblP3ProjOdds(3)")), QStringLiteral("45346-1 odds"));
    QCOMPARE(driver.Text(QStringLiteral("lblDDProjOdds(3)")), QStringLiteral("9520-1 odds"));

    // With the board compared: its widest odds, and the widest edges, one runner against a long
    // shot and the others against odds-on favourites.
    driver.SelectTabOf(kDD);
    driver.Click(QStringLiteral("chkBoardOdds"));
    // The click on the check box moved the focus, so it goes back to a bar before the next paste.
    driver.Bar(kDD, 1)->setFocus();
    QString board = QStringLiteral("1 999-1\n");
    for (int r = 2; r <= 14; ++r) board += QStringLiteral("%1 999-998\n").arg(r);
    QGuiApplication::clipboard()->setText(board);
    // With Shift added, the same list format is read as board odds instead of will pays.
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Shows that the paste arrived; otherwise the layout check would pass on narrower texts.
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(2)")), QStringLiteral("999-998"));
    check(kDD);
    // Leaves runner 1 as the one not double-clicked. A certain win at 999-1 returns 1000 for a
    // stake of 1, a gain of 999 times the stake, which is the +99900% expected next.
    for (int r = 2; r <= 14; ++r) driver.DoubleClick(WindowDriver::Name("lbl", kDD, "Runner", r));
    QCOMPARE(driver.Text(QStringLiteral("lblDDEdge(1)")), QStringLiteral("+99900%"));
    check(kDD);
}

// Each row gives a runner's saddle-cloth colours, background and then text; both wagers must show
// the same pair.
void WindowTest::runnerColours_data() {
    QTest::addColumn<int>("runner");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor white(255, 255, 255), black(0, 0, 0);
    QTest::newRow("1 red") << 1 << QColor(255, 0, 0) << white;
    QTest::newRow("2 white") << 2 << white << black;
    QTest::newRow("3 blue") << 3 << QColor(0, 0, 255) << white;
    QTest::newRow("4 yellow") << 4 << QColor(255, 255, 0) << black;
    QTest::newRow("5 green") << 5 << QColor(0, 192, 0) << white;
    QTest::newRow("6 black") << 6 << black << QColor(255, 255, 128);
    QTest::newRow("7 orange") << 7 << QColor(255, 128, 0) << black;
    QTest::newRow("8 pink") << 8 << QColor(255, 176, 255) << black;
    QTest::newRow("9 turquoise") << 9 << QColor(0, 192, 192) << black;
    QTest::newRow("10 purple") << 10 << QColor(192, 0, 192) << white;
    QTest::newRow("11 grey") << 11 << QColor(160, 160, 160) << QColor(255, 0, 0);
    QTest::newRow("12 light green") << 12 << QColor(96, 255, 128) << black;
    QTest::newRow("13 dark brown") << 13 << QColor(64, 0, 0) << white;
    QTest::newRow("14 maroon") << 14 << QColor(128, 64, 64) << QColor(255, 255, 0);
}

void WindowTest::runnerColours() {
    QFETCH(int, runner);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    for (const QString& wager : {kDD, kP3}) {
        auto* label = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "Runner", runner));
        QCOMPARE(label->text(), QStringLiteral("- %1 -").arg(runner));
        // Read from the palette rather than from pixels, so the Pick-3 labels can be checked while
        // their tab is hidden.
        QCOMPARE(label->palette().color(QPalette::Window), background);
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        QVERIFY(label->font().bold());
        // The size must be set in points, as Qt reports -1 here for a font sized in pixels. At 96
        // dpi, 9.75 points are 13 pixels.
        QCOMPARE(label->font().pointSizeF(), 9.75);
    }
}

void WindowTest::windowFontThroughoutShowsTheSame() {
    // What start-up saves by it must not show: the same pixels, popups in the desktop's font.
    const QFont desktop = QApplication::font();
    const QFont menu = QApplication::font("QMenu");
    const QFont tip = QApplication::font("QTipLabel");
    // With equal fonts the later check on the menu font would pass even if the call had changed
    // it.
    QVERIFY2(menu != tallyrun::ui::look::WindowFont(), "the desktop font must differ to tell");
    const int flashTime = QApplication::cursorFlashTime();
    // A blinking cursor could be on in one picture and off in the other, and the images would
    // differ for no fault of the font.
    QApplication::setCursorFlashTime(0);  // a steady cursor in the focused box
    // The font and the flash time belong to the whole application. The guard puts them back even
    // when a failed check returns early, so no later test inherits them.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(desktop);
        QApplication::setCursorFlashTime(flashTime);
    });
    // Stops before starting, since Start alone would build the new window while the old one still
    // exists. The new one is built with the steady cursor already in effect.
    driver.Stop();
    driver.Start();
    const QImage before = driver.window().grab().toImage();

    // Has to come between the two windows: the first is built under the desktop font, the second
    // under the window font.
    tallyrun::ui::UseWindowFontThroughout();
    QCOMPARE(QApplication::font(), tallyrun::ui::look::WindowFont());
    QCOMPARE(QApplication::font("QMenu"), menu);
    QCOMPARE(QApplication::font("QTipLabel"), tip);
    driver.Stop();
    driver.Start();
    // Compares the pictures pixel by pixel, so both windows must be in the same state, with
    // nothing clicked or typed in either.
    QCOMPARE(driver.window().grab().toImage(), before);
}

// Creates the QApplication before the test object and runs its slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
