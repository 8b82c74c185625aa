#pragma once

#include <QFont>
#include <QString>

// The family every chart writes in: the first installed of a list of Japanese-capable
// sans-serif families, resolved once per run.
QString chart_font_family();

// The chart family at a point size.
QFont chart_font(qreal point_size);
