#pragma once

#include "ui/pages/credit_item.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QPaintDevice;

// Where each item of the roll sits on a page of a given size with the roll's top at a
// given height, and which items are inside the band that gets drawn.
struct PlacedCredit {
    size_t index = 0;  // into the item list
    QRect rect;        // texts: full page width; logos: the picture or the 200-wide box
    bool drawn = false;
    bool placeholder = false; // a logo without its picture
};

struct CreditsLayout {
    std::vector<PlacedCredit> items; // every non-spacing item, in roll order
    int content_height = 0;
};

// The roll's geometry. `device` decides the font resolution (the page being painted);
// without one the screen's is used.
class CreditsLayouter {
public:
    static constexpr int TEXT_GAP = 15;
    static constexpr int LOGO_GAP = 20;
    static constexpr int TEXT_BAND_MARGIN = 50;
    static constexpr int PLACEHOLDER_WIDTH = 200;

    static QFont font_for(const CreditItem& item);

    // Text heights depend only on the page width, so they are measured once per width.
    CreditsLayout layout(const std::vector<CreditItem>& items, QSize page, double scroll_y,
                         const QPaintDevice* device = nullptr);

private:
    const std::vector<int>& text_heights(const std::vector<CreditItem>& items, int width,
                                         const QPaintDevice* device);

    std::vector<int> heights_;
    const std::vector<CreditItem>* measured_items_ = nullptr;
    size_t measured_count_ = 0;
    int measured_width_ = -1;
    int measured_dpi_ = -1;
};
