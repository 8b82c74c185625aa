/*
 * Picks one font family for the charts and builds fonts of a given size from it.
 */
#include "ui/charts/chart_font.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

QString chart_font_family()
{
    // The lambda runs on the first call only, which must come after the application object exists,
    // since QFontDatabase needs it.
    static const QString family = [] {
        const QStringList preferred = {
            u"Meiryo"_s,     u"Yu Gothic"_s,        u"Hiragino Maru Gothic Pro"_s,
            u"TakaoPGothic"_s, u"Arial Unicode MS"_s, u"MS Gothic"_s,
            // What the Debian set-up installs, when none of the above is present.
            u"Noto Sans CJK JP"_s,
        };
        const QStringList installed = QFontDatabase::families();
        // The list's order is the preference, whatever order the system reports.
        for (const QString& name : preferred) {
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        }
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        return japanese.isEmpty() ? QString() : japanese.front();
    }();
    return family;
}

QFont chart_font(qreal point_size)
{
    QFont font;
    const QString family = chart_font_family();
    // With no family found, the font keeps the application's default family.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(point_size);
    return font;
}
