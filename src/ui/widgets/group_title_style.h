#pragma once

#include <QProxyStyle>

// The application's style, with group box titles as wide as their text. The base style
// measures a title by its ink, in which a colour emoji from a fallback font counts about
// one pixel wide, so a title that starts with one loses its last characters.
class GroupTitleStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl sub_control, const QWidget* widget) const override;
};
