/*
 * Picks colour and width by a chain of early returns, so the order of the tests is the precedence.
 */
#include "ui/map/tile_border.h"

#include "model/company.h"

TileBorder tile_border(const Company* owner, bool hovered)
{
    if (hovered)
        return {QColor(0xe9, 0x1e, 0x63), 4};
    // The tests below dereference the owner and rely on this return.
    if (!owner)
        return {QColor(0x55, 0x55, 0x55), 2};
    if (owner->is_player)
        return {QColor(0x21, 0x96, 0xf3), 3};
    // Only the direct parent counts: a subsidiary's own subsidiary falls through to its own
    // colour.
    if (owner->parent_company && owner->parent_company->is_player)
        return {QColor(0x4c, 0xaf, 0x50), 3};
    return {QColor(owner->color), 2};
}
