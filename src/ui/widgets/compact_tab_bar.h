#pragma once

#include <QHash>
#include <QTabBar>

// A tab bar for a narrow panel. While every title fits it is an ordinary tab bar; when they
// do not, the tab on show keeps its whole title, so do the others wherever they still fit,
// and the rest shrink to the emoji their titles begin with (the full title on hover),
// instead of every title ending in "…".
class CompactTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit CompactTabBar(QWidget* parent = nullptr);

    // True while the full titles do not fit the width the bar may take.
    bool compact() const;
    // The leading emoji of a title ("📊 市場比較" gives "📊"), or the title when it has none.
    static QString badge(const QString& title);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int index) const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The room the bar is given: its tab widget's width.
    int room() const;
    bool shows_badge(int index) const;
    // The width of the tab as its emoji alone.
    int badge_width(int index) const;
    // The advance of `text` in the bar's font. Kept: a title starts with a colour emoji,
    // which Qt decodes again at every measuring, and a repaint measures every tab.
    int text_advance(const QString& text) const;

    mutable QHash<QString, int> advances_;
};
