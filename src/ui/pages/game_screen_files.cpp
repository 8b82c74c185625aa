#include "ui/pages/game_screen.h"

#include "save/save_file.h"
#include "ui/widgets/log_view.h"
#include "ui/prompts/prompt.h"

using namespace Qt::StringLiterals;

// Saving and loading the game: one save file in the working directory.

void GameScreen::save_game()
{
    stop_game();
    const QString error = save_game_file(save_file_path(), game(), msg_log->toHtml());
    if (error.isEmpty())
        prompt().inform(this, u"保存完了"_s, u"ゲームデータを保存しました。"_s);
    else
        prompt().critical(this, u"エラー"_s, u"保存に失敗しました:\n"_s + error);
}

void GameScreen::load_game()
{
    const QString path = save_file_path();
    if (!save_file_exists(path)) {
        // The clock is not stopped here: a running game keeps running behind the box.
        prompt().warn(this, u"エラー"_s, u"セーブファイルが見つかりません。"_s);
        return;
    }
    stop_game();
    if (!prompt().ask_to_discard(this, u"確認"_s,
                              u"保存されたデータを読み込みますか？\n現在の進行状況は失われます。"_s))
        return;

    // The whole file is decoded and checked before the game changes at all.
    const SaveFileLoad loaded = load_game_file(path, game());
    if (loaded.status != SaveFileStatus::ok) {
        const QString why = loaded.status == SaveFileStatus::missing
            ? u"セーブファイルが見つかりません。"_s
            : loaded.error;
        prompt().critical(this, u"エラー"_s, u"ロードに失敗しました:\n"_s + why);
        return;
    }

    // Every company was replaced: the cards must let go of the old ones before anything is
    // drawn again. The charts read the game itself.
    msg_log->setHtml(loaded.logs);
    scroll_log_to_end(); // the newest lines in view, as after any new line
    create_company_cards();
    update_ui();
    update_zoom_visuals();
    update_header();
    refresh_shown_chart();

    prompt().inform(this, u"読込完了"_s, u"ゲームデータをロードしました。"_s);
}
