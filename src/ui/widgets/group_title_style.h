#pragma once

#include <QHash>
#include <QProxyStyle>
#include <QRect>

// The application's style, with group box titles as wide as their text. The base style
// measures a title by its ink, in which a colour emoji from a fallback font counts about
// one pixel wide, so a title that starts with one loses its last characters.
// A group box repaints under every child label that changes, and each paint measures and
// draws its title again; with an emoji in it that decodes the colour glyph each time. So
// the title's places are kept per box geometry and the title's emoji drawn from a kept image.
class GroupTitleStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl sub_control, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole text_role = QPalette::NoRole) const override;

private:
    QRect measured_rect(ComplexControl control, const QStyleOptionComplex* option,
                        SubControl sub_control, const QWidget* widget) const;

    mutable QHash<QString, QRect> group_rects_;
};
