#pragma once
// A single-line text box with the events its handlers rely on: Enter and Escape reported on
// key release by key alone (modifiers ignored), and loss of focus to another control. Focus
// leaving with the whole window, or to a context menu, is not a loss of focus here.
// The tag holds a string for the handlers, as the payoff boxes keep their last payoff.

#include <QLineEdit>
#include <QString>

namespace tallyrun::ui {

class EntryBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)
public:
    explicit EntryBox(QWidget* parent);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

signals:
    void enterReleased();
    void escapeReleased();
    void focusLost();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString tag_;
};

}  // namespace tallyrun::ui
