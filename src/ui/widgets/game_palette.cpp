/*
 * Builds one fixed light palette and takes the tooltip rule's colours from it, so a change of
 * colour here reaches both.
 */
#include "ui/widgets/game_palette.h"

#include <QApplication>
#include <QColor>

using namespace Qt::StringLiterals;

QPalette game_palette()
{
    // The light colours of a plain desktop, fixed: the page backgrounds are light.
    const QColor window(u"#efefef"_s);
    const QColor text(u"#1a1a1a"_s);
    // The arguments are window text, window, light, dark, mid, text and base. The dark one,
    // #9f9f9f, is also the tooltip's border.
    QPalette p(text, window, QColor(u"#ffffff"_s), QColor(u"#9f9f9f"_s), QColor(u"#b8b8b8"_s),
               text, QColor(u"#ffffff"_s));
    // Without a colour group, setColor() sets the role for active, inactive and disabled alike.
    // The disabled colours therefore have to come last, or the ButtonText line would overwrite
    // theirs.
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Base, QColor(u"#ffffff"_s));
    p.setColor(QPalette::AlternateBase, QColor(u"#f7f7f7"_s));
    p.setColor(QPalette::ToolTipBase, QColor(u"#ffffdc"_s));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(u"#6b6b6b"_s));
    p.setColor(QPalette::Highlight, QColor(u"#1565c0"_s));
    p.setColor(QPalette::HighlightedText, QColor(u"#ffffff"_s));
    p.setColor(QPalette::Link, QColor(u"#0b57d0"_s));
    p.setColor(QPalette::LinkVisited, QColor(u"#6a1b9a"_s));
    p.setColor(QPalette::BrightText, QColor(u"#ffffff"_s));
    // Dimmed texts stay readable on the light ground.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(u"#6b6b6b"_s));
    return p;
}

QString game_tooltip_rule()
{
    const QPalette p = game_palette();
    // name() gives the #rrggbb form that style sheets read, so the text colour goes in as #1a1a1a.
    return u"QToolTip { color: %1; background-color: %2; border: 1px solid %3; padding: 2px; }"_s.arg(
        p.color(QPalette::ToolTipText).name(), p.color(QPalette::ToolTipBase).name(),
        p.color(QPalette::Dark).name());
}

void use_game_palette()
{
    QApplication::setPalette(game_palette());
}
