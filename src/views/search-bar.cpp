/*
 * Lays its own centred placeholder and clear button over a line edit as child widgets. Each text
 * change decides which of them shows, and a resize or a new placeholder text puts the label back
 * in the middle.
 */
#include "search-bar.h"

#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

namespace
{
const int kClearButtonSize = 12;
// Room the text keeps on each side: the clear button's side also holds it.
const int kPaddingLeft = 10;
const int kPaddingRight = kClearButtonSize + 10;
} // namespace

SearchBar::SearchBar(QWidget *parent) : QLineEdit(parent)
{
    // The style sheet below selects the field by this name; under another name the paddings would
    // not apply.
    setObjectName("mSearchBar");
    setClearButtonEnabled(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    placeholder_label_ = new QLabel(this);
    clear_button_ = new QToolButton(this);
    clear_button_->setIcon(QIcon(":/images/cancel.png"));
    clear_button_->setIconSize(QSize(kClearButtonSize, kClearButtonSize));
    clear_button_->resize(kClearButtonSize, kClearButtonSize);
    clear_button_->setCursor(Qt::ArrowCursor);
    clear_button_->setStyleSheet("QToolButton { border: 0px; }");
    clear_button_->hide();

    connect(clear_button_, &QToolButton::clicked, this, &QLineEdit::clear);
    // textChanged also comes from setText() and clear(), so both widgets follow changes made by
    // code, the clear button's own included.
    connect(this, &QLineEdit::textChanged, this, &SearchBar::onTextChanged);

    setStyleSheet(QStringLiteral(" QLineEdit#mSearchBar {  padding-right: %1px;  padding-left: %2px; } ")
                      .arg(kPaddingRight)
                      .arg(kPaddingLeft));
}

void SearchBar::setPlaceholderText(const QString &text)
{
    placeholder_label_->setText(text);
    // Comes before the sizing, since the font size set here decides the label's width.
    placeholder_label_->setStyleSheet("QLabel { font-size: 13px; color: #AAAAAA; }");
    // Sized to its text, so that centring the label centres the text and a
    // long placeholder is not cut at a default width.
    placeholder_label_->adjustSize();
    placeholder_label_->show();
    placeLabel();
}

void SearchBar::onTextChanged(const QString &text)
{
    clear_button_->setVisible(!text.isEmpty());
    placeholder_label_->setVisible(text.isEmpty());
}

void SearchBar::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    clear_button_->move((width() - 1) - kClearButtonSize - 38,
                        ((height() - 1) - kClearButtonSize) / 2);
    placeLabel();
}

void SearchBar::placeLabel()
{
    // A label 100 wide in a field 301 wide goes to x = (301 - 100 - 1) / 2 = 100.
    placeholder_label_->move((width() - placeholder_label_->width() - 1) / 2,
                             (height() - placeholder_label_->height() - 1) / 2);
}
