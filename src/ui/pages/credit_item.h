#pragma once

#include <QPixmap>
#include <QString>

// One entry of the credits roll. Texts use text/size/color, spacings only height, logos
// text (placeholder), image (file name) and height, plus the scaled picture once loaded.
struct CreditItem {
    enum class Type { Title, Header, Sub, Text, Spacing, Logo };

    Type type = Type::Text;
    QString text;
    int size = 0; // font point size
    QString color;
    int height = 0; // pixels, for spacings and logos
    QString image;
    QPixmap pixmap_obj; // null: draw the placeholder box

    bool is_text() const { return type != Type::Spacing && type != Type::Logo; }
    bool is_bold() const { return type == Type::Title || type == Type::Header; }
};
