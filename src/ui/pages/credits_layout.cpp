/*
 * Places the credits roll for one scroll position. text_heights() measures the word-wrapped texts
 * and caches the result; layout() then walks down from scroll_y and gives each text or logo a
 * rectangle and a flag for whether it is near enough to the page to be drawn. Scrolling changes
 * only scroll_y, so repeated calls reuse the heights and merely add them up again.
 */
#include "ui/pages/credits_layout.h"

#include "ui/widgets/floor_div.h"

#include <QFontMetrics>
#include <QPaintDevice>

using namespace Qt::StringLiterals;

namespace {
// Just a roomy bound for measuring; the height that counts is that of the wrapped text.
constexpr int MEASURE_BOX_HEIGHT = 10000;
}

QFont CreditsLayouter::font_for(const CreditItem& item)
{
    // Logo items leave their size at 0, which is no valid point size, so their font is set to 10
    // points.
    QFont font(u"Meiryo UI"_s, item.type == CreditItem::Type::Logo ? 10 : item.size);
    font.setBold(item.is_bold());
    return font;
}

const std::vector<int>& CreditsLayouter::text_heights(const std::vector<CreditItem>& items,
                                                      int width, const QPaintDevice* device)
{
    const int dpi = device ? device->logicalDpiY() : -1;
    // The list is recognised by its address and length, not its content, so texts and sizes must
    // stay unchanged once measured.
    if (measured_items_ == &items && measured_count_ == items.size() && measured_width_ == width
        && measured_dpi_ == dpi)
        return heights_;
    // Items that are not text keep 0, so heights and items share the same index.
    heights_.assign(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const CreditItem& item = items[i];
        if (!item.is_text())
            continue;
        const QFontMetrics metrics =
            device ? QFontMetrics(font_for(item), device) : QFontMetrics(font_for(item));
        heights_[i] = metrics
                          .boundingRect(QRect(0, 0, width, MEASURE_BOX_HEIGHT),
                                        Qt::AlignCenter | Qt::TextWordWrap, item.text)
                          .height();
    }
    measured_items_ = &items;
    measured_count_ = items.size();
    measured_width_ = width;
    measured_dpi_ = dpi;
    return heights_;
}

CreditsLayout CreditsLayouter::layout(const std::vector<CreditItem>& items, QSize page,
                                      double scroll_y, const QPaintDevice* device)
{
    const int width = page.width();
    const int height = page.height();
    const std::vector<int>& heights = text_heights(items, width, device);
    CreditsLayout result;
    result.items.reserve(items.size());
    // y includes the scroll offset while total adds up the same steps from 0, so the content
    // height does not depend on the scroll position.
    double y = scroll_y;
    double total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const CreditItem& item = items[i];
        if (item.type == CreditItem::Type::Spacing) {
            y += item.height;
            total += item.height;
            continue;
        }
        // For example, -12.7 becomes -12.
        const int draw_y = static_cast<int>(y); // toward zero
        PlacedCredit placed;
        // Spacings get no entry in the result, so each entry has to carry its index in the
        // original list.
        placed.index = i;
        if (item.type == CreditItem::Type::Logo) {
            const int h = item.height;
            // A logo of height 100 is skipped at -100, where it has just left the page, and drawn
            // at -99.
            placed.drawn = -h < draw_y && draw_y < height;
            placed.placeholder = item.pixmap_obj.isNull();
            const QSize box = placed.placeholder
                ? QSize(PLACEHOLDER_WIDTH, h)
                : item.pixmap_obj.deviceIndependentSize().toSize();
            // A picture wider than the page makes the difference negative, so it starts left of
            // the page.
            placed.rect = QRect(floor_div(width - box.width(), 2), draw_y, box.width(),
                                box.height());
            y += h + LOGO_GAP;
            total += h + LOGO_GAP;
        } else {
            const int th = heights[i];
            placed.drawn = draw_y + th > -TEXT_BAND_MARGIN && draw_y < height + TEXT_BAND_MARGIN;
            placed.rect = QRect(0, draw_y, width, th);
            y += th + TEXT_GAP;
            total += th + TEXT_GAP;
        }
        result.items.push_back(placed);
    }
    result.content_height = static_cast<int>(total);
    return result;
}
