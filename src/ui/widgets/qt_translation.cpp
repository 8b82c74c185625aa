/*
 * Looks for qtbase_ja in the translations folder that QLibraryInfo names.
 */
#include "ui/widgets/qt_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

bool load_qt_japanese(QTranslator& translator)
{
    return translator.load(QStringLiteral("qtbase_ja"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
