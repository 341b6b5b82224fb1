#include "look.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <array>
#include <cmath>

namespace tallyrun::ui::look {
namespace {

constexpr QColor kWhite{255, 255, 255};
constexpr QColor kBlack{0, 0, 0};

constexpr std::array<RunnerColours, 25> kRunnerColours{{
    {},
    {{255, 0, 0}, kWhite},           // 1 red
    {kWhite, kBlack},                // 2 white
    {{0, 0, 255}, kWhite},           // 3 blue
    {{255, 255, 0}, kBlack},         // 4 yellow
    {{0, 192, 0}, kWhite},           // 5 green
    {kBlack, {255, 255, 128}},       // 6 black
    {{255, 128, 0}, kBlack},         // 7 orange
    {{255, 176, 255}, kBlack},       // 8 pink
    {{0, 192, 192}, kBlack},         // 9 turquoise
    {{192, 0, 192}, kWhite},         // 10 purple
    {{160, 160, 160}, {255, 0, 0}},  // 11 grey
    {{96, 255, 128}, kBlack},        // 12 light green
    {{64, 0, 0}, kWhite},            // 13 dark brown
    {{128, 64, 64}, {255, 255, 0}},  // 14 maroon
    // A field past 14: the tote's cloths for 15 to 20; 21 to 24 have none that all tracks
    // share, and take colours of their own, apart from every other number's.
    {{195, 176, 145}, kBlack},       // 15 khaki
    {{184, 115, 51}, kBlack},        // 16 copper
    {{0, 0, 128}, kWhite},           // 17 navy
    {{34, 139, 34}, {255, 255, 0}},  // 18 forest green
    {{59, 122, 176}, kBlack},        // 19 moonstone blue
    {{255, 0, 255}, kWhite},         // 20 fuchsia
    {{135, 206, 235}, kBlack},       // 21 sky blue
    {{255, 215, 0}, {0, 0, 128}},    // 22 gold
    {{112, 128, 144}, kWhite},       // 23 slate
    {{128, 128, 0}, kWhite},         // 24 olive
}};

QFont SansFont(qreal pointSize) {
    // Liberation Sans has the metrics of the narrow sans faces the layout was drawn for.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

constexpr qreal kSmallestPointSize = 4.0;
constexpr qreal kSizeStep = 0.25;
const char* const kOwnFont = "tallyrunOwnFont";  // a property: these keep their font

// The largest size of the parent's font, in steps, in which the text fits; the parent's own
// font (inherited, nothing set) where it fits already.
void FitFont(QWidget& widget, const QString& text, qreal width, qreal extra) {
    const QFont inherited =
        widget.parentWidget() != nullptr ? widget.parentWidget()->font() : QFont();
    QFont font = inherited;
    font.setBold(widget.font().bold());  // an owner's bold stays (an edge's overlay)
    while (font.pointSizeF() > kSmallestPointSize &&
           QFontMetricsF(font).horizontalAdvance(text) + extra > width) {
        font.setPointSizeF(font.pointSizeF() - kSizeStep);
    }
    if (font == inherited) {
        if (widget.testAttribute(Qt::WA_SetFont)) widget.setFont(QFont());  // inherit again
    } else if (!widget.testAttribute(Qt::WA_SetFont) || widget.font() != font) {
        widget.setFont(font);
    }
}

}  // namespace

void FitCaption(QLabel& label, int width) {
    const QMargins margins = label.contentsMargins();
    FitFont(label, label.text(), width, margins.left() + margins.right() + 2 * label.margin());
}

void FitCaption(QAbstractButton& button) {
    // What the style adds to the text: the indicator and its spacing.
    const qreal text = QFontMetricsF(button.font()).horizontalAdvance(button.text());
    const qreal extra = std::max<qreal>(0, button.sizeHint().width() - text);
    FitFont(button, button.text(), button.width(), extra);
}

void FitCaptions(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->property(kOwnFont).toBool()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            FitCaption(*label, label->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty()) FitCaption(*button);
        }
    }
}

int BlankWidth(const QWidget& widget) {
    return static_cast<int>(
        std::ceil(QFontMetricsF(widget.font()).horizontalAdvance(QLatin1Char(' '))));
}

void KeepFont(QWidget& widget) {
    widget.setProperty(kOwnFont, true);
}

RunnerColours RunnerColour(std::int16_t runner) {
    return kRunnerColours.at(static_cast<std::size_t>(runner));
}

QFont WindowFont() {
    return SansFont(7.5);
}

QFont RunnerFont() {
    QFont font = SansFont(9.75);
    font.setBold(true);
    return font;
}

namespace {

const char* const kHue = "tallyrunHue";  // a property: the caption's colour as designed

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

// What the caption is drawn on: a text box its base, a label its window's background.
QColor Background(const QWidget& widget) {
    return widget.palette().color(widget.inherits("QLineEdit") ? QPalette::Base : QPalette::Window);
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& hue, const QColor& background) {
    constexpr double kReadable = 4.5;
    if (Contrast(hue, background) >= kReadable) return hue;  // as designed where it reads
    // The nearest shade of the same hue that reads, trying first away from the background's
    // own lightness: on a mid grey only one way may get there. Black or white always does.
    float h = 0, s = 0, l = 0;
    hue.getHslF(&h, &s, &l);
    const float away = background.lightnessF() < 0.5f ? 1.0f : -1.0f;
    for (int step = 1; step <= 100; ++step) {
        for (const float direction : {away, -away}) {
            const float lightness = l + direction * static_cast<float>(step) / 100.0f;
            if (lightness < 0.0f || lightness > 1.0f) continue;
            const QColor shade = QColor::fromHslF(h, s, lightness);
            if (Contrast(shade, background) >= kReadable) return shade;
        }
    }
    return Contrast(kBlack, background) >= Contrast(kWhite, background) ? kBlack : kWhite;
}

void SetTextColour(QWidget& widget, const QColor& hue) {
    widget.setProperty(kHue, hue);
    const QColor shade = ReadableOn(hue, Background(widget));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, shade);
    palette.setColor(QPalette::Text, shade);
    widget.setPalette(palette);
}

void ClearTextColour(QWidget& widget) {
    widget.setProperty(kHue, QVariant());
    widget.setPalette(QPalette());  // nothing of its own: the parent's palette again
}

void Recolour(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QVariant hue = w->property(kHue);
        if (hue.isValid()) SetTextColour(*w, hue.value<QColor>());
    }
}

void StyleRunnerLabel(QLabel& label, std::int16_t runner) {
    const RunnerColours colours = RunnerColour(runner);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setFont(RunnerFont());
    KeepFont(label);
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(1);
}

}  // namespace tallyrun::ui::look
