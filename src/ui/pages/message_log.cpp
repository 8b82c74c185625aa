#include "ui/pages/message_log.h"

#include "save/log_html_sanitiser.h"
#include "ui/widgets/log_view.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MessageLog::MessageLog(QStyle* title_style, QWidget* parent)
    : QGroupBox(u"メッセージログ"_s, parent)
{
    setStyle(title_style);
    setFixedHeight(100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    view_ = new LogView(this);
    // As long as a saved log can be: a long game keeps its latest lines.
    view_->document()->setMaximumBlockCount(MAX_LOG_LINES);
    view_->setFixedHeight(70);
    layout->addWidget(view_);
}

void MessageLog::add_line(int year, int month, const QString& text, const QString& color)
{
    QTextCharFormat line_format;
    line_format.setForeground(QColor(color));
    QTextCharFormat prefix_format = line_format;
    prefix_format.setFontWeight(QFont::Bold);

    // Inserted as text, not markup: log lines carry company names the player typed.
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    if (!view_->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(u"[%1年%2月]"_s.arg(year).arg(month), prefix_format);
    cursor.insertText(u' ' + text, line_format);
    scroll_to_end();
}

QString MessageLog::html() const
{
    return view_->toHtml();
}

void MessageLog::set_html(const QString& html)
{
    view_->setHtml(html);
    scroll_to_end(); // the newest lines in view, as after any new line
}

void MessageLog::scroll_to_end()
{
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
    // A whole log set at once is laid out in pieces after this call returns; once that
    // is done the bottom has moved, so it is looked for again.
    QTimer::singleShot(0, view_, [bar] { bar->setValue(bar->maximum()); });
}
