#include "ui/widgets/log_view.h"

#include <QTextLayout>
#include <QtMath>
#include <algorithm>

using namespace Qt::StringLiterals;

LogView::LogView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // The strip below the viewport shows the log's base colour, not the window's.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void LogView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fit_whole_lines();
}

void LogView::fit_whole_lines()
{
    // A log line's height as laid out, Japanese fallback face included.
    QTextLayout sample(u"[2025年4月] 【資金】 $0"_s, document()->defaultFont());
    sample.beginLayout();
    const QTextLine line = sample.createLine();
    sample.endLayout();
    const int height = std::max(1, qCeil(line.height()));

    // Scrolled to the end, the window starts on a line when its height less the document's
    // bottom margin is whole lines; what is left over goes below the text, in the log's
    // own colour.
    const int outer = viewport()->height() + viewportMargins().bottom();
    const int margin = qCeil(document()->documentMargin());
    const int spare = std::max(0, (outer - margin) % height);
    if (viewportMargins().bottom() != spare)
        setViewportMargins(0, 0, 0, spare);
}
