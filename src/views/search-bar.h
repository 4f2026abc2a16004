// A line edit with a painted grey placeholder label, centred, and a small
// clear button at its right; exactly one of the two shows, by whether the
// field is empty. GUI thread only.
#pragma once

#include <QLineEdit>

class QLabel;
class QToolButton;

class SearchBar : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchBar(QWidget *parent = nullptr);

    // Sets and shows the placeholder label's text. Not QLineEdit's own
    // placeholder, which this hides on purpose: the label stays centred.
    void setPlaceholderText(const QString &text);

    QLabel *placeholderLabel() const { return placeholder_label_; }
    QToolButton *clearButton() const { return clear_button_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onTextChanged(const QString &text);

private:
    void placeLabel();

    QLabel *placeholder_label_;
    QToolButton *clear_button_;
};
