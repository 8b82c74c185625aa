/*
 * Tells Qt which installed families to use for a named face that is missing. A fixed table lists
 * the candidates, a lookup keeps those the font database has, and the installer registers what is
 * left. The font database needs the application object, so call this after creating it.
 */
#include "ui/widgets/font_fallbacks.h"

#include <QFont>
#include <QFontDatabase>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Each named face with the installed families closest to it: the CJK faces first, since
// nearly every text of the game is Japanese.
const std::array<std::pair<QString, QStringList>, 3>& stand_ins()
{
    static const std::array<std::pair<QString, QStringList>, 3> table = {{
        {u"Arial Black"_s, {u"Noto Sans CJK JP"_s, u"DejaVu Sans"_s}},
        {u"Meiryo UI"_s, {u"Noto Sans CJK JP"_s, u"DejaVu Sans"_s}},
        {u"Yu Mincho"_s, {u"Noto Serif CJK JP"_s, u"DejaVu Serif"_s}},
    }};
    return table;
}

} // namespace

QStringList font_fallbacks_for(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return {};
    for (const auto& [named, candidates] : stand_ins()) {
        if (named != family)
            continue;
        QStringList installed;
        for (const QString& candidate : candidates)
            if (QFontDatabase::hasFamily(candidate))
                installed << candidate;
        // Keeps the table's order, which is the order of preference; if only the second candidate
        // is installed, it stands alone. The list may be empty, and the installer then registers
        // nothing.
        return installed;
    }
    return {};
}

void install_font_fallbacks()
{
    for (const auto& entry : stand_ins()) {
        const QStringList installed = font_fallbacks_for(entry.first);
        if (!installed.isEmpty())
            QFont::insertSubstitutions(entry.first, installed);
    }
}
