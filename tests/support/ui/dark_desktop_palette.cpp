/*
 * Builds the palette from a button and a window colour, from which Qt derives the other roles,
 * then replaces chosen roles explicitly.
 */
#include "dark_desktop_palette.h"

#include <QColor>

using namespace Qt::StringLiterals;

QPalette dark_desktop_palette()
{
    const QColor pale(u"#eff0f1"_s);
    QPalette p(pale, QColor(u"#31363b"_s));
    p.setColor(QPalette::Base, QColor(u"#232629"_s));
    p.setColor(QPalette::Text, pale);
    p.setColor(QPalette::ButtonText, pale);
    p.setColor(QPalette::ToolTipBase, QColor(u"#31363b"_s));
    p.setColor(QPalette::ToolTipText, pale);
    return p;
}
