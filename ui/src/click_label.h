#pragma once
// A label that reports clicks and double-clicks. A double-click reports no second click, and
// the label never takes the focus, so a click on it leaves the focus where it was.

#include <QLabel>

namespace tallyrun::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace tallyrun::ui
