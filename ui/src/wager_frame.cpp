#include "wager_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "alert_label.h"
#include "click_label.h"
#include "entry_box.h"
#include "look.h"
#include "qt_text.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "wager.h"
#include "will_pay_bar.h"

namespace tallyrun::ui {
namespace {

QString Indexed(const char* family, const char* prefix, int index) {
    return QStringLiteral("%1(%2)")
        .arg(QString::fromLatin1(family).arg(QLatin1String(prefix)))
        .arg(index);
}

// Why a typed will pay is not taken, in the Race tab's words, the text quoted.
QString WillPayRefusal(const QString& typed) {
    const std::string text = Std(typed);
    const TypedWillPay read = ReadTypedWillPay(TypedAsPasted(text));
    const QString quoted = Qs(Quoted(text));
    if (read.read == TypedWillPay::Read::kMistyped) return quoted + QStringLiteral(" is mistyped");
    if (read.read != TypedWillPay::Read::kNumber || read.value < 0) {
        return quoted + QStringLiteral(" is not an amount");
    }
    if (read.value < 3) return quoted + QStringLiteral(" is below the least will pay, $3");
    return quoted + QStringLiteral(" is not below $9,999");
}

// Why a typed payoff or target is not taken: mistyped, or not `wanted`.
QString NumberRefusal(const QString& typed, const char* wanted) {
    const std::string text = Std(typed);
    const QString quoted = Qs(Quoted(text));
    if (IsMistypedNumber(TypedAsPasted(text))) return quoted + QStringLiteral(" is mistyped");
    return quoted + QStringLiteral(" is not ") + QLatin1String(wanted);
}

}  // namespace

WagerFrame::WagerFrame(const layout::WagerLayout& layout, Wager& wager, const WindowShared& shared,
                       QWidget* parent)
    : QGroupBox(QString::fromUtf8(layout.frame.caption), parent),
      layout_(layout),
      wager_(wager),
      shared_(shared),
      wagerName_(QString::fromUtf8(layout.wagerName)) {
    Place(this, QString::fromLatin1(layout.frame.name), layout.frame.rect);
    baseHeight_ = layout.frame.rect.height;
    BuildInputs(layout);
    BuildGrid(layout);
    BuildBook(layout);  // the board's rows wait until they are first shown
    BuildActions(QString::fromLatin1(layout.prefix));
    BuildNote(layout);
}

template <typename W>
W* WagerFrame::PlaceMoving(W* widget, const QString& name, const TwipRect& rect, int shift) {
    Place(widget, name, rect);
    if (shift != 0) moving_.push_back({widget, rect, shift});
    return widget;
}

QString WagerFrame::Describe(const char* what, int runner) const {
    if (runner == 0) return QStringLiteral("%1, %2").arg(wagerName_, QLatin1String(what));
    return QStringLiteral("%1, runner %2, %3").arg(wagerName_).arg(runner).arg(QLatin1String(what));
}

void WagerFrame::BuildInputs(const layout::WagerLayout& layout) {
    for (std::size_t i = 0; i < layout.unitOptions.size(); ++i) {
        const layout::Control& c = layout.unitOptions[i];
        auto* option = Place(new QRadioButton(QString::fromUtf8(c.caption), this),
                             QString::fromLatin1(c.name), c.rect);
        option->setAccessibleName(Describe("wager unit") + QStringLiteral(", ") + option->text());
        connect(option, &QRadioButton::clicked, this, [this, i] { OnUnitClicked(i); });
        unitOptions_.push_back(option);
    }
    unitOptions_.back()->setChecked(true);  // "$2 Double", "$2 Pick-3"

    for (const layout::Control& c : layout.legLabels) {
        Place(new QLabel(QString::fromUtf8(c.caption), this), QString::fromLatin1(c.name), c.rect);
    }
    legWinPayChanged_.assign(layout.legBoxes.size(), 0);
    for (std::size_t leg = 0; leg < layout.legBoxes.size(); ++leg) {
        const layout::Control& c = layout.legBoxes[leg];
        auto* box = Place(new EntryBox(this), QString::fromLatin1(c.name), c.rect);
        box->setText(QStringLiteral("200.00"));
        box->setTag(QString::fromUtf8(c.caption));
        box->setAccessibleName(
            QStringLiteral("%1, leg %2 $2 win payoff").arg(wagerName_).arg(leg + 1));
        connect(box, &QLineEdit::textChanged, this, [this, leg] { legWinPayChanged_[leg] = -1; });
        connect(box, &EntryBox::enterReleased, this, [this, leg] { OnLegEnter(leg); });
        connect(box, &EntryBox::focusLost, this, [this, leg] { OnLegFocusLost(leg); });
        legBoxes_.push_back(box);
    }
}

void WagerFrame::BuildGrid(const layout::WagerLayout& layout) {
    for (int block = 0; block < 2; ++block) {
        for (int row = 0; row < 3; ++row) {
            auto* caption = PlaceMoving(
                new QLabel(QString::fromLatin1(layout::kGridRows[row].caption), this),
                QString::fromLatin1(layout.rowCaptionNames[block * 3 + row]),
                layout::RowCaption(block, row), block == 0 ? 0 : layout::kBoardRowsHeight);
            caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
            if (row == 1) willPayRowCaptions_[block] = caption;
            if (row == 2) oddsRowCaptions_[block] = caption;
        }
    }

    const char* prefix = layout.prefix;
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        const int shift = layout::GridShift(r);
        auto* runner = PlaceMoving(new ClickLabel(this), Indexed("lbl%1Runner", prefix, r),
                                   layout::RunnerLabel(r), shift);
        runner->setText(QStringLiteral("- %1 -").arg(r));
        look::StyleRunnerLabel(*runner, r);
        runner->setAccessibleDescription(
            Describe("runner label; double-click clears the will pay", r));
        connect(runner, &ClickLabel::doubleClicked, this, [this, r] { ClearWillPay(r); });
        runnerLabels_[r] = runner;

        auto* willPay = Place(new ClickLabel(this), Indexed("lbl%1WillPay", prefix, r),
                              layout::WillPayLabel(r));  // placed by ShowWillPay
        willPay->setText(QStringLiteral("$100"));
        willPay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        willPay->setCursor(Qt::IBeamCursor);
        willPay->setAccessibleDescription(Describe("will pay", r));
        connect(willPay, &ClickLabel::clicked, this, [this, r] { OpenWillPayEditor(r); });
        willPayLabels_[r] = willPay;
        willPayHomes_[r] = layout::WillPayLabel(r);

        auto* bar = PlaceMoving(new WillPayBar(this), Indexed("vs%1WillPay", prefix, r),
                                layout::WillPayBar(r), shift);
        bar->setAccessibleName(Describe("will pay", r));
        connect(bar, &WillPayBar::positionChanged, this, [this, r] { OnPositionChanged(r); });
        connect(bar, &WillPayBar::editRequested, this, [this, r] { OpenWillPayEditor(r); });
        connect(bar, &WillPayBar::clearRequested, this, [this, r] { ClearWillPay(r); });
        connect(bar, &WillPayBar::raisedAtTop, this, [this, r] { OnRaisedAtTop(r); });
        willPayBars_[r] = bar;

        auto* odds = PlaceMoving(new QLabel(this), Indexed("lbl%1ProjOdds", prefix, r),
                                 layout::ProjOddsLabel(r), shift);
        odds->setText(QStringLiteral("99-1"));
        odds->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        look::SetTextColour(*odds, look::kOddsGreen);
        odds->setAccessibleDescription(Describe("projected odds", r));
        projOddsLabels_[r] = odds;

        // Created last so that it lies above the will-pay label it covers.
        auto* editor = PlaceMoving(new EntryBox(this), Indexed("txt%1WillPay", prefix, r),
                                   layout::WillPayEditor(r), shift);
        editor->setText(QStringLiteral("Text1"));
        editor->hide();
        editor->setAccessibleName(Describe("will pay", r));
        connect(editor, &QLineEdit::textChanged, this, [this] { willPayChanged_ = -1; });
        connect(editor, &EntryBox::enterReleased, this, [this, r] { OnWillPayEnter(r); });
        connect(editor, &EntryBox::escapeReleased, this, [this, r] { EndWillPayEdit(r); });
        connect(editor, &EntryBox::focusLost, this, [this, r] { CloseWillPayEditor(r); });
        willPayEditors_[r] = editor;
    }
}

void WagerFrame::BuildBoard() {
    const layout::WagerLayout& layout = layout_;
    const char* prefix = layout.prefix;
    const QString infix = QString::fromLatin1(prefix);
    for (int block = 0; block < 2; ++block) {
        for (int row = 3; row < 5; ++row) {
            auto* caption = PlaceMoving(
                new QLabel(QString::fromLatin1(layout::kGridRows[row].caption), this),
                QStringLiteral("lbl%1%2Caption%3")
                    .arg(infix, QLatin1String(row == 3 ? "BoardOdds" : "Edge"))
                    .arg(block + 1),
                layout::RowCaption(block, row), block == 0 ? 0 : layout::kBoardRowsHeight);
            caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
            boardRows_.push_back(caption);
        }
    }
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        const int shift = layout::GridShift(r);
        auto* odds = PlaceMoving(new ClickLabel(this), Indexed("lbl%1BoardOdds", prefix, r),
                                 layout::BoardOddsLabel(r), shift);
        odds->setText(QStringLiteral("-"));
        odds->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        odds->setCursor(Qt::IBeamCursor);
        odds->setFocusPolicy(Qt::TabFocus);  // Enter or F2 there types the board odds
        odds->installEventFilter(this);
        odds->setAccessibleName(Describe("board odds", r) + QStringLiteral(" none"));
        odds->setAccessibleDescription(
            QStringLiteral("the tote board's win odds; Enter or F2 types them, Delete clears"));
        connect(odds, &ClickLabel::clicked, this, [this, r] { OpenBoardEditor(r); });
        boardLabels_[r] = odds;

        auto* edge = PlaceMoving(new QLabel(QStringLiteral("-"), this),
                                 Indexed("lbl%1Edge", prefix, r), layout::EdgeLabel(r), shift);
        edge->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        look::KeepFont(*edge);  // bold for an overlay, whatever the fitting of captions does
        edgeLabels_[r] = edge;
        boardRows_.push_back(odds);
        boardRows_.push_back(edge);

        // Created last so that it lies above the board odds it covers.
        auto* editor = PlaceMoving(new EntryBox(this), Indexed("txt%1BoardOdds", prefix, r),
                                   layout::BoardOddsEditor(r), shift);
        editor->hide();
        editor->setAccessibleName(Describe("board odds", r));
        connect(editor, &QLineEdit::textChanged, this, [this] { boardOddsChanged_ = -1; });
        connect(editor, &EntryBox::enterReleased, this, [this, r] { OnBoardEnter(r); });
        connect(editor, &EntryBox::escapeReleased, this, [this, r] { EndBoardEdit(r); });
        connect(editor, &EntryBox::focusLost, this, [this, r] { CloseBoardEditor(r); });
        boardEditors_[r] = editor;
    }
    boardRows_.push_back(PlaceMoving(new QLabel(QStringLiteral("board total :"), this),
                                     QStringLiteral("lbl%1BoardTotalCaption").arg(infix),
                                     layout::kBoardTotalCaption, layout::kBoardGrowth));
    boardTotal_ = PlaceMoving(new QLabel(QStringLiteral("-"), this),
                              QStringLiteral("lbl%1BoardTotal").arg(infix), layout::kBoardTotal,
                              layout::kBoardGrowth);
    boardTotal_->setAccessibleDescription(Describe("board total"));
    boardRows_.push_back(boardTotal_);
    for (QWidget* w : boardRows_) {
        w->hide();
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label != boardTotal_) {
            look::FitCaption(*label, label->width());  // the row captions, fitted once
        }
    }
    // The Tab key reaches the board odds right after the frame's will-pay bars, in runner
    // order: after the bar whose next stop is no bar.
    const auto nextStop = [](QWidget* w) {
        QWidget* next = w->nextInFocusChain();
        while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        return next;
    };
    const auto last = std::find_if(willPayBars_.begin() + 1, willPayBars_.end(), [&](QWidget* bar) {
        return std::find(willPayBars_.begin() + 1, willPayBars_.end(), nextStop(bar)) ==
               willPayBars_.end();
    });
    QWidget* before = last != willPayBars_.end() ? *last : willPayBars_[kRunnerCount];
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        setTabOrder(before, boardLabels_[r]);
        before = boardLabels_[r];
    }
}

void WagerFrame::BuildNote(const layout::WagerLayout& layout) {
    const QString prefix = QString::fromLatin1(layout.prefix);
    // Out of the Tab order, which stays the frame's own; a long note scrolls by the wheel, and
    // a screen reader has it whole from the frame's description and the alert.
    noteArea_ = PlaceMoving(new QScrollArea(this), QStringLiteral("scr%1Note").arg(prefix),
                            layout.note, layout::kBoardGrowth);
    noteArea_->setAccessibleName(Describe("note"));
    noteArea_->setFocusPolicy(Qt::NoFocus);
    noteArea_->setFrameShape(QFrame::Box);
    noteArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteArea_->setWidgetResizable(true);
    noteArea_->setPalette(QToolTip::palette());  // a note's colours, as a tip's
    noteArea_->setBackgroundRole(QPalette::ToolTipBase);
    noteLabel_ = new AlertLabel(noteArea_);
    noteLabel_->setObjectName(QStringLiteral("lbl%1Note").arg(prefix));
    noteLabel_->setTextFormat(Qt::PlainText);  // what the clipboard held shows as written
    noteLabel_->setWordWrap(true);
    noteLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteLabel_->setMargin(2);  // clear of the area's border
    noteLabel_->setForegroundRole(QPalette::ToolTipText);
    noteArea_->setWidget(noteLabel_);
    noteArea_->hide();
}

void WagerFrame::BuildBook(const layout::WagerLayout& layout) {
    const QString prefix = QString::fromLatin1(layout.prefix);
    constexpr int kBelow = layout::kBoardGrowth;  // everything below the grid
    PlaceMoving(new QLabel(QString::fromUtf8(layout.totalCaption.caption), this),
                QString::fromLatin1(layout.totalCaption.name), layout.totalCaption.rect, kBelow);

    totalPercent_ =
        PlaceMoving(new QLabel(QStringLiteral("n/a"), this),
                    QStringLiteral("lbl%1TotalPercent").arg(prefix), layout.totalPercent, kBelow);
    totalPercent_->setAccessibleDescription(Describe("percent total"));

    totalPercent2_ =
        PlaceMoving(new QLabel(QStringLiteral("n/a"), this),
                    QStringLiteral("lbl%1TotalPercent2").arg(prefix), layout.totalPercent2, kBelow);
    look::SetTextColour(*totalPercent2_, look::kAdjustedPurple);
    totalPercent2_->setAccessibleDescription(Describe("adjusted percent total"));
    totalPercent2_->hide();

    adjustPercent_ =
        PlaceMoving(new QCheckBox(QString::fromUtf8(layout.adjustBox.caption), this),
                    QString::fromLatin1(layout.adjustBox.name), layout.adjustBox.rect, kBelow);
    adjustPercent_->setAccessibleName(Describe("adjust percent total to the target"));
    connect(adjustPercent_, &QCheckBox::clicked, this, &WagerFrame::OnAdjustClicked);
    adjustPercent_->installEventFilter(this);  // Enter or F2 there types the target

    percentTarget_ =
        PlaceMoving(new ClickLabel(this), QStringLiteral("lbl%1PercentTarget").arg(prefix),
                    layout.percentTarget, kBelow);
    percentTarget_->setText(QStringLiteral("1.00"));
    if (layout.percentTargetIBeam) percentTarget_->setCursor(Qt::IBeamCursor);
    percentTarget_->setAccessibleDescription(Describe("percent target"));
    connect(percentTarget_, &ClickLabel::clicked, this, &WagerFrame::OpenTargetEditor);
    DescribeAdjustBox();

    percentTargetEditor_ =
        PlaceMoving(new EntryBox(this), QStringLiteral("txt%1PercentTarget").arg(prefix),
                    layout.percentTargetEditor, kBelow);
    percentTargetEditor_->setText(QStringLiteral("1.00"));
    percentTargetEditor_->hide();
    percentTargetEditor_->setAccessibleName(Describe("percent target"));
    connect(percentTargetEditor_, &QLineEdit::textChanged, this,
            [this] { percentTargetChanged_ = -1; });
    connect(percentTargetEditor_, &EntryBox::enterReleased, this, &WagerFrame::OnTargetEnter);
    connect(percentTargetEditor_, &EntryBox::escapeReleased, this, &WagerFrame::EndTargetEdit);
    connect(percentTargetEditor_, &EntryBox::focusLost, this, &WagerFrame::CloseTargetEditor);
}

// --- start-up -------------------------------------------------------------------------------

void WagerFrame::ReadSelectedUnit() {
    for (std::size_t i = 0; i < unitOptions_.size(); ++i) {
        if (unitOptions_[i]->isChecked()) wager_.SelectUnit(static_cast<int>(i) + 1);
    }
}

void WagerFrame::FillLegPayoffs() {
    for (std::size_t leg = 0; leg < legBoxes_.size(); ++leg) {
        EntryBox* box = legBoxes_[leg];
        box->setText(Qs(FormatFixed2(Std(box->tag()))));  // sets the box's edited flag
        wager_.LegWinPay(static_cast<int>(leg) + 1) =
            static_cast<float>(ParseLeadingNumber(Std(box->text())));
    }
}

void WagerFrame::ShowStartCaptions(std::int16_t runner) {
    ShowWillPay(runner);
    projOddsLabels_[runner]->setText(QStringLiteral("-"));
    DescribeRunner(runner);
}

void WagerFrame::ShowStartTotal() {
    totalPercent_->setText(Qs(FormatFixed2(wager_.TotalPercent())));
}

void WagerFrame::Project(std::int16_t runner) {
    wager_.Project(runner, *this,
                   shared_.straightParlay.isChecked() ? OddsReading::kStraightParlay
                                                      : OddsReading::kProjected);
    ShowComparison();  // the edges follow every will pay and unit
    emit projected(runner);
}

void WagerFrame::ShowReading() {
    const QString caption = shared_.straightParlay.isChecked() ? QStringLiteral("parlay:")
                                                               : QStringLiteral("projected:");
    for (QLabel* label : oddsRowCaptions_) label->setText(caption);
}

// --- BookDisplay ----------------------------------------------------------------------------

bool WagerFrame::AdjustPercentChecked() const {
    return adjustPercent_->isChecked();
}

bool WagerFrame::TextOddsChecked() const {
    return shared_.textOdds.isChecked();
}

void WagerFrame::ShowProjOdds(std::int16_t runner, std::string_view text) {
    if (runner < 1 || runner > kRunnerCount) return;
    QLabel* label = projOddsLabels_[runner];
    label->setText(Qs(text));
    // Widened already as far as the next column; centred, with a blank's gap kept each side.
    look::FitCaption(*label, label->width() - 2 * look::BlankWidth(*this));
    DescribeRunner(runner);
}

void WagerFrame::DescribeRunner(std::int16_t runner) {
    const QString odds = projOddsLabels_[runner]->text().trimmed();
    willPayBars_[runner]->setValueText(willPayLabels_[runner]->text() +
                                       (odds == QLatin1String("-")
                                            ? QStringLiteral(", no odds")
                                            : QStringLiteral(", odds ") + odds));
}

void WagerFrame::DescribeAdjustBox() {
    adjustPercent_->setAccessibleDescription(
        QStringLiteral("rescales the odds so that the field adds up to the target %1; Enter or F2 "
                       "types a new target")
            .arg(percentTarget_->text()));
}

void WagerFrame::ShowTotalPercent(std::string_view text) {
    totalPercent_->setText(Qs(text));
    look::FitCaption(*totalPercent_, totalPercent_->width());
}

void WagerFrame::ShowTotalPercent2(std::string_view text) {
    totalPercent2_->setText(Qs(text));
    look::FitCaption(*totalPercent2_, totalPercent2_->width());
}

void WagerFrame::RefitCaptions() {
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        ShowWillPay(r);
        ShowProjOdds(r, Std(projOddsLabels_[r]->text()));
    }
}

// --- will pays ------------------------------------------------------------------------------

void WagerFrame::OnPositionChanged(std::int16_t runner) {
    Record(
        QStringLiteral("runner %1's will pay").arg(runner),
        [this, runner] {
            // Positions 1 and 2 never last. Each correction notifies again, nested, and that
            // inner handling stores, captions and projects the corrected position before we go
            // on with it.
            WillPayBar* bar = willPayBars_[runner];
            // A step from a will pay with cents lands on the next whole dollar that way.
            const std::int16_t stepped = wager_.StepPosition(runner, bar->position());
            if (stepped != bar->position()) bar->setPosition(stepped);
            if (bar->position() == 2) bar->setPosition(0);
            if (bar->position() == 1) bar->setPosition(3);
            wager_.StorePosition(runner, bar->position());
            ShowWillPay(runner);
            Project(runner);
        },
        runner);
}

void WagerFrame::OnRaisedAtTop(std::int16_t runner) {
    // The thumb of a will pay with cents rounds to the top already ($9998.60): the upper arrow
    // still raises it to the top's whole dollar, as it would any will pay with cents.
    if (wager_.WillPay(runner) >= WillPayBar::kTop) return;
    Record(
        QStringLiteral("runner %1's will pay").arg(runner),
        [this, runner] {
            wager_.StorePosition(runner, WillPayBar::kTop);
            ShowWillPay(runner);
            Project(runner);
        },
        runner);
}

void WagerFrame::ShowWillPay(std::int16_t runner) {
    // The caption starts at the label's left edge, but the label reaches the scroll bar, so a
    // click anywhere in the cell opens the editor. A caption too wide to end before the bar
    // starts further left, as far as the column before it (its scroll bar, or the row's
    // caption) less a blank's gap, and beyond that is drawn smaller.
    ClickLabel* label = willPayLabels_[runner];
    label->setText(QStringLiteral("$") + Qs(wager_.WillPayText(runner)));
    const int limit = willPayBars_[runner]->geometry().left();
    const bool firstColumn = (runner - 1) % 7 == 0;
    const QWidget* before = firstColumn
                                ? static_cast<QWidget*>(willPayRowCaptions_[runner <= 7 ? 0 : 1])
                                : static_cast<QWidget*>(willPayBars_[runner - 1]);
    const int farthest = before->geometry().right() + 1 + look::BlankWidth(*this);
    const int wanted =
        static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(label->text())));
    TwipRect home = willPayHomes_[runner];
    if (boardRowsShown_) home.top += layout::GridShift(runner);
    QRect rect = ToPixels(home);
    rect.setLeft(std::max(farthest, std::min(rect.left(), limit - wanted)));
    rect.setRight(limit - 1);
    label->setGeometry(rect);
    look::FitCaption(*label, rect.width());
    DescribeRunner(runner);
}

void WagerFrame::OpenWillPayEditor(std::int16_t runner) {
    EntryBox* editor = willPayEditors_[runner];
    editor->setText(Qs(wager_.WillPayText(runner)));
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();  // typing replaces the will pay; the arrow keys still move the caret
    // Moving the focus may have closed another editor of this frame, clearing the shared
    // flag; and Qt raises no change for a text the box already held. Either way Enter must
    // still commit and close the editor just opened.
    willPayChanged_ = -1;
}

void WagerFrame::OnWillPayEnter(std::int16_t runner) {
    if (willPayChanged_ != -1) return;
    CommitWillPay(runner);
    EndWillPayEdit(runner);
}

void WagerFrame::CloseWillPayEditor(std::int16_t runner) {
    willPayEditors_[runner]->hide();
    willPayChanged_ = 0;
}

void WagerFrame::EndWillPayEdit(std::int16_t runner) {
    // Enter and Escape hand the focus back to the runner's scroll bar, where the keyboard opened
    // the editor, rather than to whatever control Qt would pick next (a wager-unit button that
    // the next arrow key would change). Moving the focus closes the editor on its own.
    willPayBars_[runner]->setFocus(Qt::OtherFocusReason);
    CloseWillPayEditor(runner);
}

void WagerFrame::CommitWillPay(std::int16_t runner) {
    ForgetRefusal();
    const QString typed = willPayEditors_[runner]->text();
    if (!AcceptPick3WillPay(Std(typed))) {  // the two wagers' boxes take the same texts
        // Said once the focus is back on the runner's scroll bar, where it was typed.
        TellRefused(QStringLiteral("Runner %1's will pay not taken: %2.")
                        .arg(runner)
                        .arg(WillPayRefusal(typed)),
                    willPayBars_[runner]);
        return;
    }
    Record(QStringLiteral("typed will pay"), [this, runner] {
        const std::optional<std::int16_t> accepted =
            wager_.StoreTypedWillPay(runner, Std(willPayEditors_[runner]->text()));
        if (!accepted) return;  // refused: the editor closes and nothing else changes
        if (!wager_.KeepsTypedCents()) {
            // A move runs the position handling, nested.
            willPayBars_[runner]->setPosition(*accepted);
            return;
        }
        // A Pick-3 will pay keeps its cents: the thumb moves without the position handling,
        // which would store the whole number, and the runner is projected from the exact value.
        SetWillPayQuietly(runner, *accepted);
        Project(runner);
    });
}

// The bar follows a will pay already stored, without the position handling, which would
// project the runner on its own; the caller projects the wager once.
void WagerFrame::SetWillPayQuietly(std::int16_t runner, std::int16_t position) {
    {
        const QSignalBlocker quiet(willPayBars_[runner]);
        willPayBars_[runner]->setPosition(position);
    }
    ShowWillPay(runner);
}

void WagerFrame::ClearWillPay(std::int16_t runner) {
    Record(QStringLiteral("cleared will pay"), [this, runner] {
        wager_.StorePosition(runner, 0);
        willPayBars_[runner]->setPosition(0);  // from another position, the handling captions $0
    });
}

// --- leg payoffs and wager units ------------------------------------------------------------

void WagerFrame::OnLegEnter(std::size_t leg) {
    if (legWinPayChanged_[leg] != -1) return;
    CommitLegPayoff(leg);
    legWinPayChanged_[leg] = 0;
}

void WagerFrame::OnLegFocusLost(std::size_t leg) {
    if (legWinPayChanged_[leg] == -1) CommitLegPayoff(leg);
    legWinPayChanged_[leg] = 0;
}

void WagerFrame::CommitLegPayoff(std::size_t leg) {
    EntryBox* box = legBoxes_[leg];
    ForgetRefusal();
    const std::optional<double> accepted = AcceptPayoff(Std(box->text()));
    if (accepted) {
        wager_.LegWinPay(static_cast<int>(leg) + 1) = static_cast<float>(*accepted);
        box->setTag(Qs(PlainNumberText(*accepted)));
    } else {
        TellRefused(QStringLiteral("Leg %1's payoff not taken: %2.")
                        .arg(leg + 1)
                        .arg(NumberRefusal(box->text(), "a payoff of 2.10 or more")),
                    box);
    }
    box->setText(Qs(FormatFixed2(Std(box->tag()))));
    if (accepted) Project(0);
}

void WagerFrame::OnUnitClicked(std::size_t option) {
    if (!unitOptions_[option]->isChecked()) return;
    Record(QStringLiteral("wager unit"), [this, option] {
        wager_.SelectUnit(static_cast<int>(option) + 1);
        Project(0);
    });
}

// --- percent target and adjustment ----------------------------------------------------------

void WagerFrame::OpenTargetEditor() {
    percentTargetEditor_->setText(Qs(FormatFixed2(wager_.PercentTarget())));
    percentTargetEditor_->show();
    percentTargetEditor_->setFocus(Qt::MouseFocusReason);
    percentTargetEditor_->selectAll();
    percentTargetChanged_ = -1;  // Enter commits and closes even an unchanged text
}

void WagerFrame::OnTargetEnter() {
    if (percentTargetChanged_ != -1) return;
    ForgetRefusal();
    const QString typed = percentTargetEditor_->text();
    if (const std::optional<double> accepted = AcceptTarget(Std(typed))) {
        wager_.PercentTarget() = static_cast<float>(*accepted);
        percentTarget_->setText(Qs(FormatFixed2(wager_.PercentTarget())));
        DescribeAdjustBox();
        if (adjustPercent_->isChecked()) Project(0);
    } else {
        // Said once the focus is back on the check box, where the target was typed.
        TellRefused(QStringLiteral("Target not taken: %1.")
                        .arg(NumberRefusal(typed, "a target from 0.10 to 2.00")),
                    adjustPercent_);
    }
    EndTargetEdit();
}

void WagerFrame::CloseTargetEditor() {
    percentTargetEditor_->hide();
    percentTargetChanged_ = 0;
}

void WagerFrame::EndTargetEdit() {
    adjustPercent_->setFocus(Qt::OtherFocusReason);  // as for a will pay: back where it opened
    CloseTargetEditor();
}

bool WagerFrame::eventFilter(QObject* watched, QEvent* event) {
    const auto board = std::find(boardLabels_.begin() + 1, boardLabels_.end(), watched);
    const auto runner = static_cast<std::int16_t>(board - boardLabels_.begin());
    if (board != boardLabels_.end() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // A label draws no focus of its own: a frame shows where the keyboard is.
        (*board)->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool opens =
            !key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                     key->key() == Qt::Key_F2);
        if (watched == adjustPercent_ && opens) {
            OpenTargetEditor();
            return true;
        }
        if (board != boardLabels_.end() && opens) {
            OpenBoardEditor(runner);
            return true;
        }
        if (board != boardLabels_.end() &&
            (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
            SetBoardOdds(runner, std::nullopt);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void WagerFrame::OnAdjustClicked() {
    totalPercent2_->setVisible(adjustPercent_->isChecked());
    Project(0);
}

}  // namespace tallyrun::ui
