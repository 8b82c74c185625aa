/*
 * Keeps QLabel's wrapped height for each width asked, until the text, the font or the style
 * changes.
 */
#include "ui/widgets/wrapped_label.h"

#include <QEvent>

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const
{
    // A new text is noticed here, at the next question, as changeEvent does not watch for it.
    if (measured_text_ != text()) {
        heights_.clear();
        measured_text_ = text();
    }
    auto found = heights_.constFind(width);
    if (found == heights_.constEnd()) {
        // Emptied whole once past 100 widths, so resizing cannot grow it without end.
        if (heights_.size() > 100)
            heights_.clear();
        found = heights_.insert(width, QLabel::heightForWidth(width));
    }
    return *found;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    // The margins and the font a style sheet brings change the heights too.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        heights_.clear();
    QLabel::changeEvent(event);
}
