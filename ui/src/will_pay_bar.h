#pragma once
// A vertical scroll bar whose position runs from 9999 at the top to 0 at the bottom: the
// upper arrow raises the position by 1, the lower arrow and the track lower it by 1 a click.
// Qt's own value grows downwards, so the position is kept as its mirror image; that turns
// arrows, track, keys and thumb alike (invertedAppearance would flip the thumb only).
// positionChanged follows every change, the program's own included, before the setter
// returns; a drag reports only when the thumb is released. For the keyboard, Enter or F2 asks
// to type the will pay and Delete to clear it, on key release as every key here.

#include <QScrollBar>
#include <cstdint>

namespace tallyrun::ui {

class WillPayBar : public QScrollBar {
    Q_OBJECT
public:
    static constexpr std::int16_t kTop = 9999;

    explicit WillPayBar(QWidget* parent);

    std::int16_t position() const;
    void setPosition(std::int16_t position);

    // What a screen reader reads as the bar's value: "$20, odds 1.90".
    QString valueText() const { return valueText_; }
    void setValueText(const QString& text);

signals:
    void positionChanged();
    void editRequested();
    void clearRequested();
    // The upper arrow, key or track was used with the thumb at the top already.
    void raisedAtTop();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString valueText_;
};

}  // namespace tallyrun::ui
