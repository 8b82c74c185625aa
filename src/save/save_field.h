#pragma once

#include <QtGlobal>
#include <limits>
#include <tuple>
#include <type_traits>

// How a saved value is written and bounded beyond its C++ type.
enum class SaveForm {
    plain,  // a whole number within [lo, hi], refused outside by the reader; a company as
            // its place in the list or null, refused outside the list
    amount, // dollars: any 64-bit number reads, the state check refuses one beyond ±MAX_AMOUNT
    price,  // a share price: any 64-bit number reads, the state check keeps it in [lo, hi]
    place,  // a company as its place in the list, -1 for none; a place outside reads as none
};

struct SaveBounds {
    qint64 lo = std::numeric_limits<qint64>::min();
    qint64 hi = std::numeric_limits<qint64>::max();
    SaveForm form = SaveForm::plain;
};

// Whether a file may lack the key. A key added to the format later is always `defaulted`,
// so that every file written before it still loads.
enum class SaveNeed { required, defaulted };

// One key of a saved record: where its value lives, its bounds, and what a file without the
// key gives.
template <typename Record, typename T>
struct SaveField {
    using Value = T;
    const char* key;
    T Record::*member;
    SaveNeed need;
    T fallback;
    SaveBounds bounds;
};

template <typename Record, typename T>
SaveField<Record, T> required(const char* key, T Record::*member, SaveBounds bounds = {})
{
    return {key, member, SaveNeed::required, T{}, bounds};
}

template <typename Record, typename T>
SaveField<Record, T> defaulted(const char* key, T Record::*member, std::type_identity_t<T> fallback,
                               SaveBounds bounds = {})
{
    return {key, member, SaveNeed::defaulted, std::move(fallback), bounds};
}

// Calls `fn` on each field of a table, in the table's order (the order of the file).
template <typename Fields, typename Fn>
void for_each_field(const Fields& fields, Fn&& fn)
{
    std::apply([&fn](const auto&... field) { (fn(field), ...); }, fields);
}
