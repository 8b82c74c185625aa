/*
 * Turns the facts of a finished game into a flat list of credit items, from top to bottom. Small
 * helpers fill just the fields that their kind of item uses and leave the others at their
 * defaults, and build_credits_data() appends the results in reading order. Gaps are items of their
 * own, so a section that is moved or removed has to take its spacings along. No state is kept
 * between calls.
 */
#include "ui/pages/credits_data.h"

#include "model/catalogue.h"

using namespace Qt::StringLiterals;

namespace {
using Type = CreditItem::Type;

CreditItem text_item(Type type, const QString& text, int size, const QString& color)
{
    CreditItem item;
    item.type = type;
    item.text = text;
    item.size = size;
    item.color = color;
    return item;
}

CreditItem spacing(int height)
{
    CreditItem item;
    item.type = Type::Spacing;
    item.height = height;
    return item;
}

// The picture stays null here, so the layout reserves a placeholder box until one is set. The
// height of 100 also fixes how far the roll advances past the logo, whatever the picture's own
// height.
CreditItem logo(const QString& placeholder, const QString& image)
{
    CreditItem item;
    item.type = Type::Logo;
    item.text = placeholder;
    item.image = image;
    item.height = 100;
    return item;
}

// Used as the bound for indexing COMPANY_NAMES, which must hold at least this many names.
constexpr int RIVALS_LISTED = 15;
}

std::vector<CreditItem> build_credits_data(const CreditsFacts& facts)
{
    std::vector<CreditItem> roll;
    roll.push_back(text_item(Type::Title, facts.title, 60, u"#ffd54f"_s));
    roll.push_back(spacing(40));
    roll.push_back(text_item(Type::Text, facts.message, 24, u"white"_s));
    roll.push_back(spacing(100));

    roll.push_back(text_item(Type::Header, u"【ライバル企業】"_s, 32, u"#81d4fa"_s));
    roll.push_back(spacing(20));
    // Always the names of the table, not of the game: a bankrupt rival's suffix is left out.
    for (int i = 0; i < RIVALS_LISTED; ++i)
        roll.push_back(text_item(Type::Text, COMPANY_NAMES[size_t(i)], 20, u"#e0e0e0"_s));
    roll.push_back(spacing(80));

    // The player's name goes in through the only arg() call, so a sequence such as %1 inside the
    // name is not replaced in turn.
    roll.push_back(
        text_item(Type::Header, u"【%1 最終成績】"_s.arg(facts.player_name), 32, u"#81d4fa"_s));
    roll.push_back(spacing(20));
    const QString results_color = u"#a5d6a7"_s;
    roll.push_back(text_item(Type::Text, u"総資産: $"_s + format_thousands(facts.total_assets), 24,
                             results_color));
    roll.push_back(text_item(Type::Text, u"所有物件数: %1 件"_s.arg(facts.building_count), 24,
                             results_color));
    // Counted from the same list that is printed below, so the number and the names agree.
    roll.push_back(text_item(Type::Text, u"子会社数: %1 社"_s.arg(facts.subsidiary_names.size()),
                             24, results_color));
    roll.push_back(spacing(40));

    // Without subsidiaries the heading, the names and their closing gap all drop out, and the gaps
    // of 40 before and 80 after meet as 120 pixels.
    if (!facts.subsidiary_names.isEmpty()) {
        roll.push_back(text_item(Type::Sub, u"【獲得した子会社一覧】"_s, 24, u"#b0bec5"_s));
        roll.push_back(spacing(15));
        for (const QString& name : facts.subsidiary_names)
            roll.push_back(text_item(Type::Text, name, 20, u"#c8e6c9"_s));
        roll.push_back(spacing(40));
    }
    roll.push_back(spacing(80));

    // From here on the roll is fixed text that does not depend on the facts: a small caption for
    // each role, then its names in larger type.
    const QString role_color = u"#b0bec5"_s;
    roll.push_back(text_item(Type::Sub, u"【製作者】"_s, 18, role_color));
    roll.push_back(text_item(Type::Text, u"Tesk (Halvenmark)"_s, 26, u"white"_s));
    roll.push_back(spacing(30));
    roll.push_back(text_item(Type::Sub, u"【デバッグ】"_s, 18, role_color));
    roll.push_back(text_item(Type::Text, u"Tesk (Vorra from Velk-40)"_s, 26, u"white"_s));
    roll.push_back(spacing(30));
    roll.push_back(text_item(Type::Sub, u"【パブリッシャー】"_s, 18, role_color));
    roll.push_back(text_item(Type::Text, u"Nerissa Vahl"_s, 26, u"white"_s));
    roll.push_back(text_item(Type::Text, u"(Vorra from Velk-40)"_s, 22, u"#e0e0e0"_s));
    roll.push_back(spacing(30));
    roll.push_back(text_item(Type::Sub, u"【監修】"_s, 18, role_color));
    roll.push_back(text_item(Type::Text, u"Velk-40"_s, 28, u"white"_s));
    roll.push_back(logo(u"[ Velk-40 LOGO ]"_s, u"logo_velk40.png"_s));
    roll.push_back(spacing(40));
    roll.push_back(text_item(Type::Sub, u"【開発チーム】"_s, 18, role_color));
    roll.push_back(text_item(Type::Text, u"Halvenmark"_s, 26, u"white"_s));
    roll.push_back(logo(u"[ Halvenmark LOGO ]"_s, u"logo_tesk.png"_s));
    roll.push_back(spacing(20));
    roll.push_back(text_item(Type::Text, u"Vorra from Velk-40"_s, 26, u"white"_s));
    roll.push_back(logo(u"[ Vorra LOGO ]"_s, u"logo_vorra.png"_s));
    roll.push_back(text_item(Type::Text, u"Vorra from Velk-40"_s, 20, u"#e0e0e0"_s));
    roll.push_back(spacing(150));
    roll.push_back(text_item(Type::Title, u"Thank You For Playing!"_s, 48, u"#ffeb3b"_s));
    // Both gaps count towards the content height: together they keep 130 pixels of empty roll
    // after the closing line.
    roll.push_back(spacing(80));
    roll.push_back(spacing(50));
    return roll;
}
