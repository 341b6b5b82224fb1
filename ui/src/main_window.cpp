#include "tallyrun/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "accessibility.h"
#include "centring.h"
#include "layout.h"
#include "look.h"
#include "race_tab.h"
#include "wager.h"
#include "wager_frame.h"
#include "window_shared.h"

#ifndef TALLYRUN_DONATE_URL
#error "TALLYRUN_DONATE_URL comes from the build settings"
#endif

namespace tallyrun::ui {
namespace {

// The Tab key's order; Qt skips hidden controls and the hidden frame's.
constexpr std::array kFocusOrder{
    "txtDDWillPay(8)",    "optDDWagerUnit(1)",  "optDDWagerUnit(2)",  "txtDDLeg1WinPay",
    "txtDDWillPay(1)",    "txtDDWillPay(2)",    "txtDDWillPay(3)",    "txtDDWillPay(7)",
    "txtDDWillPay(4)",    "txtDDWillPay(5)",    "txtDDWillPay(6)",    "vsDDWillPay(1)",
    "vsDDWillPay(2)",     "vsDDWillPay(3)",     "vsDDWillPay(4)",     "vsDDWillPay(5)",
    "vsDDWillPay(6)",     "vsDDWillPay(7)",     "vsDDWillPay(8)",     "vsDDWillPay(9)",
    "vsDDWillPay(10)",    "vsDDWillPay(11)",    "vsDDWillPay(12)",    "vsDDWillPay(13)",
    "vsDDWillPay(14)",    "txtDDWillPay(9)",    "txtDDWillPay(10)",   "txtDDWillPay(11)",
    "txtDDWillPay(12)",   "txtDDWillPay(13)",   "txtDDWillPay(14)",   "TabStrip1",
    "chkTextOdds",        "chkBoardOdds",       "txtP3WillPay(14)",   "txtP3WillPay(13)",
    "txtP3WillPay(12)",   "txtP3WillPay(11)",   "txtP3WillPay(10)",   "txtP3WillPay(9)",
    "txtP3WillPay(8)",    "txtP3WillPay(7)",    "txtP3WillPay(6)",    "txtP3WillPay(5)",
    "txtP3WillPay(4)",    "txtP3WillPay(3)",    "txtP3WillPay(2)",    "txtP3WillPay(1)",
    "vsP3WillPay(14)",    "vsP3WillPay(13)",    "vsP3WillPay(12)",    "vsP3WillPay(11)",
    "vsP3WillPay(10)",    "vsP3WillPay(9)",     "vsP3WillPay(8)",     "vsP3WillPay(7)",
    "vsP3WillPay(6)",     "vsP3WillPay(5)",     "vsP3WillPay(4)",     "vsP3WillPay(3)",
    "vsP3WillPay(2)",     "vsP3WillPay(1)",     "txtP3Leg1WinPay",    "optP3WagerUnit(2)",
    "optP3WagerUnit(1)",  "optP3WagerUnit(3)",  "optP3WagerUnit(4)",  "txtP3Leg2WinPay",
    "txtDDPercentTarget", "chkDDAdjustPercent", "chkP3AdjustPercent", "txtP3PercentTarget",
    "txtDonate",
};

QLabel* FooterLabel(QWidget* parent, const char* name, const char* text, const TwipRect& rect) {
    auto* label =
        Place(new QLabel(QString::fromLatin1(text), parent), QString::fromLatin1(name), rect);
    look::SetTextColour(*label, look::kFooterGrey);
    return label;
}

QIcon AppIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tallyrun-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/tallyrun-32.png"), QSize(32, 32));
    return icon;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ddWager_(std::make_unique<DailyDoubleWager>(dd_)),
      p3Wager_(std::make_unique<Pick3Wager>(p3_)) {
    InstallAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallyrun (via Will Pays) by Bexamor"));
    setWindowIcon(AppIcon());
    setFont(look::WindowFont());
    // The controls lie on one page of the window's size, which scrolls only where the screen
    // is too small to show it whole.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrWindow"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pgWindow"));
    content->setFixedSize(ToPixels(layout::kClientArea).size());
    scroll_->setWidget(content);
    content_ = content;
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    move(TwipsToPixels(layout::kInitialLeft), TwipsToPixels(layout::kInitialTop));

    // Created first, so that it lies beneath the frames and the bet-line box.
    tabStrip_ = Place(new QTabWidget(content), QStringLiteral("TabStrip1"), layout::kTabStrip);
    for (const char* caption : {"via Daily Double", "via Pick-3"}) {
        auto* page = new QWidget(tabStrip_);
        page->setFocusPolicy(Qt::NoFocus);
        tabStrip_->addTab(page, QString::fromLatin1(caption));
    }
    racePage_ = new QWidget(tabStrip_);
    racePage_->setObjectName(QStringLiteral("pgRaceTab"));
    racePage_->setFocusPolicy(Qt::NoFocus);
    tabStrip_->addTab(racePage_, QStringLiteral("Race"));
    tabStrip_->setAccessibleName(QStringLiteral("wager"));

    textOdds_ = Place(new QCheckBox(QStringLiteral("format projected odds as a bet line"), content),
                      QStringLiteral("chkTextOdds"), layout::kTextOdds);
    textOdds_->setAccessibleName(textOdds_->text());
    boardOdds_ = Place(new QCheckBox(QStringLiteral("compare with the win board"), content),
                       QStringLiteral("chkBoardOdds"), layout::kBoardOdds);
    boardOdds_->setAccessibleName(boardOdds_->text());
    boardOdds_->setAccessibleDescription(
        QStringLiteral("shows each runner's tote-board odds and the edge of a win bet at them"));
    history_ = new QUndoStack(this);

    // One entry for both tabs, off at start; nothing keeps it past the program's end.
    straightParlay_ = new QAction(QStringLiteral("Straight-parlay odds"), this);
    straightParlay_->setObjectName(QStringLiteral("actStraightParlay"));
    straightParlay_->setCheckable(true);
    straightParlay_->setToolTip(
        QStringLiteral("Show the odds at which a $2 parlay of the earlier winners would pay "
                       "the same as each will pay"));
    const WindowShared shared{*textOdds_, *straightParlay_, *boardOdds_, board_, *history_};
    ddFrame_ = new WagerFrame(layout::kDailyDouble, *ddWager_, shared, content);
    p3Frame_ = new WagerFrame(layout::kPick3, *p3Wager_, shared, content);

    FooterLabel(content, "lblDonate1", "donations to ...", layout::kDonate1);
    auto* donate = Place(new QLineEdit(QStringLiteral(TALLYRUN_DONATE_URL), content),
                         QStringLiteral("txtDonate"), layout::kDonate);
    donate->setFrame(false);
    donate->setAlignment(Qt::AlignCenter);
    donate->setAccessibleName(QStringLiteral("address of the donations page"));
    donate_ = donate;
    FooterLabel(content, "lblDonate2", "... thanks", layout::kDonate2);
    for (QWidget* below :
         {static_cast<QWidget*>(textOdds_), static_cast<QWidget*>(boardOdds_),
          findChild<QWidget*>(QStringLiteral("lblDonate1")), static_cast<QWidget*>(donate_),
          findChild<QWidget*>(QStringLiteral("lblDonate2"))}) {
        belowFrames_.emplace_back(below, below->geometry());
    }

    ApplyColours();
    SetFocusOrder();
    connect(tabStrip_, &QTabWidget::currentChanged, this, &MainWindow::OnTabSelected);
    connect(textOdds_, &QCheckBox::clicked, this, &MainWindow::OnTextOddsClicked);
    connect(straightParlay_, &QAction::toggled, this, &MainWindow::OnReadingToggled);
    connect(boardOdds_, &QCheckBox::toggled, this, &MainWindow::OnBoardOddsToggled);
    for (WagerFrame* frame : {ddFrame_, p3Frame_}) {
        WagerFrame* other = frame == ddFrame_ ? p3Frame_ : ddFrame_;
        connect(frame, &WagerFrame::boardChanged, other, &WagerFrame::OnBoardChangedElsewhere);
        connect(frame, &WagerFrame::comparisonWanted, boardOdds_,
                [this] { boardOdds_->setChecked(true); });
        connect(frame, &WagerFrame::historyApplied, this,
                [this, frame] { tabStrip_->setCurrentIndex(frame == ddFrame_ ? 0 : 1); });
    }

    Load();
}

MainWindow::~MainWindow() {
    // The frames go before the history they report to and the wagers they show.
    delete ddFrame_;
    delete p3Frame_;
}

void MainWindow::Load() {
    // 1, 2: both frames on the Daily Double frame's rectangle, the Pick-3 one hidden.
    const QRect dd = ddFrame_->geometry();
    p3Frame_->setGeometry(dd.left(), dd.top(), dd.width(), p3Frame_->height());
    p3Frame_->hide();
    // 3, 4: the preselected wager units.
    ddFrame_->ReadSelectedUnit();
    p3Frame_->ReadSelectedUnit();
    // 5: payoff boxes and fields from their tags; their edited flags end up set.
    ddFrame_->FillLegPayoffs();
    p3Frame_->FillLegPayoffs();
    // 6: will-pay and odds captions.
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        ddFrame_->ShowStartCaptions(r);
        p3Frame_->ShowStartCaptions(r);
    }
    // 7, 8: targets and totals. Nothing is projected.
    dd_.DDPercentTarget = 1;
    p3_.P3PercentTarget = 1;
    ddFrame_->ShowStartTotal();
    p3Frame_->ShowStartTotal();
    // 9. The window as large as its page where the screen holds it.
    FitToScreen();
    CentreOnScreen();
    // Where the window's face is missing, another draws wider: every caption must still fit.
    look::FitCaptions(*this);
}

void MainWindow::ApplyColours() {
    // The footer's address lies on the button face, as the labels beside it do.
    QPalette palette = donate_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    donate_->setPalette(palette);
    look::SetTextColour(*donate_, look::kFooterGrey);
    look::Recolour(*this);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette, such as a dark desktop theme's: the coloured captions follow it, once
    // every control has taken the new background (the controls hear of it after the window).
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        donate_ != nullptr) {
        QMetaObject::invokeMethod(this, &MainWindow::ApplyColours, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::FontChange && ddFrame_ != nullptr) {
        look::FitCaptions(*this);
        ddFrame_->RefitCaptions();
        p3Frame_->RefitCaptions();
    }
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QSize outer = frameGeometry().size();
    const QRect area = screen->geometry();
    const Placement placement =
        CentredPlacement(outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel,
                         area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel);
    move(area.left() + TwipsToPixels(placement.left), area.top() + TwipsToPixels(placement.top));
}

void MainWindow::SetFocusOrder() {
    QWidget* previous = nullptr;
    for (const char* name : kFocusOrder) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        Q_ASSERT(widget != nullptr);
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
}

void MainWindow::OnTabSelected(int index) {
    constexpr int kRaceTab = 2;
    if (index == kRaceTab && raceTab_ == nullptr) BuildRaceTab();
    WagerFrame* shown = index == 0 ? ddFrame_ : index == 1 ? p3Frame_ : nullptr;
    // A frame hidden with the focus inside would let Qt pass it on to the next control in the
    // Tab order, the footer's address box, where the next paste would land. The tab strip
    // keeps it instead, so Ctrl+V after a switch pastes into the tab shown.
    for (QWidget* hidden : {static_cast<QWidget*>(ddFrame_), static_cast<QWidget*>(p3Frame_),
                            static_cast<QWidget*>(raceTab_)}) {
        if (hidden == nullptr || hidden == shown || (hidden == raceTab_ && index == kRaceTab)) {
            continue;
        }
        if (hidden->isAncestorOf(QApplication::focusWidget())) {
            tabStrip_->tabBar()->setFocus(Qt::TabFocusReason);
        }
        hidden->hide();
    }
    if (shown != nullptr) shown->show();
    if (index == kRaceTab) raceTab_->show();
}

void MainWindow::BuildRaceTab() {
    const WindowShared shared{*textOdds_, *straightParlay_, *boardOdds_, board_, *history_};
    raceTab_ = new RaceTab(shared, racePage_);
    auto* fill = new QVBoxLayout(racePage_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(raceTab_);
    for (WagerFrame* frame : {ddFrame_, p3Frame_}) {
        connect(frame, &WagerFrame::boardChanged, raceTab_, &RaceTab::OnBoardChangedElsewhere);
        connect(raceTab_, &RaceTab::boardChanged, frame, &WagerFrame::OnBoardChangedElsewhere);
    }
    connect(raceTab_, &RaceTab::historyApplied, this, [this] { tabStrip_->setCurrentIndex(2); });
    // The Tab key goes from the tab strip through the Race tab's controls to the check boxes.
    QWidget* previous = tabStrip_;
    for (QWidget* next : raceTab_->FocusChain()) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, textOdds_);
}

void MainWindow::OnTextOddsClicked() {
    ddFrame_->Project(0);
    p3Frame_->Project(0);
    if (raceTab_ != nullptr) raceTab_->Recalculate();
}

void MainWindow::OnBoardOddsToggled(bool compared) {
    // Both frames, the hidden one too, so that a tab switch shows the same rows.
    for (WagerFrame* frame : {ddFrame_, p3Frame_}) frame->ShowBoardRows(compared);
    const int growth = compared ? TwipsToPixels(layout::kBoardGrowth) : 0;
    TwipRect strip = layout::kTabStrip;
    strip.height += compared ? layout::kBoardGrowth : 0;
    tabStrip_->setGeometry(ToPixels(strip));
    for (const auto& [control, home] : belowFrames_)
        control->setGeometry(home.translated(0, growth));
    TwipRect client = layout::kClientArea;
    client.height += compared ? layout::kBoardGrowth : 0;
    content_->setFixedSize(ToPixels(client).size());
    // Grown, the window moves up as far as it must and no farther; shrunk, it goes back where
    // it stood before.
    if (compared) {
        homeBeforeGrowth_ = pos();
        FitToScreen();
        KeepOnScreen();
    } else {
        FitToScreen();
        if (homeBeforeGrowth_) move(*std::exchange(homeBeforeGrowth_, std::nullopt));
    }
}

void MainWindow::FitToScreen() {
    // The page whole where the screen's free area holds it with the window's frame; else the
    // free area, with scroll bars where the page is wider or taller than it.
    const QSize page = content_->size();
    const QScreen* screen = this->screen();
    if (screen == nullptr) return setFixedSize(page);
    QSize frame = frameGeometry().size() - size();  // known once the window is decorated
    if (frame.isEmpty()) frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize room = screen->availableGeometry().size() - frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize client = page;
    if (client.height() > room.height()) client = {client.width() + bar, room.height()};
    if (client.width() > room.width()) {
        client = {room.width(), std::min(client.height() + bar, room.height())};
    }
    setFixedSize(client);
}

void MainWindow::KeepOnScreen() {
    // The whole window on the screen's free area: moved as far as it must and no farther, its
    // title bar never above the top.
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect outer = frameGeometry();
    QPoint shift;
    if (outer.bottom() > area.bottom()) shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top()) shift.ry() = area.top() - outer.top();
    if (outer.right() > area.right()) shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left()) shift.rx() = area.left() - outer.left();
    if (!shift.isNull()) move(pos() + shift);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown, the window's frame may be known: the page is fitted to the screen with it.
    if (std::exchange(fittedWhenShown_, true)) return;
    FitToScreen();
    KeepOnScreen();
}

void MainWindow::OnReadingToggled() {
    for (WagerFrame* frame : {ddFrame_, p3Frame_}) {
        frame->ShowReading();
        frame->Project(0);
    }
    if (raceTab_ != nullptr) raceTab_->Recalculate();
}

}  // namespace tallyrun::ui
