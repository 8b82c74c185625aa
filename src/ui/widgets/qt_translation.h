#pragma once

class QTranslator;

// Loads Qt's own Japanese texts (Yes, No, Cancel of the standard boxes and dialogs) from
// the installed translations into `translator`; false when they are not installed.
bool load_qt_japanese(QTranslator& translator);
