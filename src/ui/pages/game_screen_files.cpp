#include "ui/pages/game_screen.h"

#include "save/save_file.h"
#include "session/game_session.h"
#include "ui/pages/message_log.h"
#include "ui/prompts/prompt.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Saving and loading the game: one save file in the working directory.

void GameScreen::save_game()
{
    stop_game();
    const QString path = save_file_path();
    const QString error = session_->save(path, message_log_->html());
    if (error.isEmpty()) {
        prompt().inform(this, u"保存完了"_s, u"ゲームデータを保存しました。"_s);
        return;
    }
    // The failure names the file in full, so the player can find the folder that refused it.
    const QString file = QDir::toNativeSeparators(path);
    const QString failure = error.contains(file) ? error : file + u"\n"_s + error;
    prompt().critical(this, u"エラー"_s, u"保存に失敗しました:\n"_s + failure);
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
    const SaveFileLoad loaded = session_->load(path);
    if (loaded.status != SaveFileStatus::ok) {
        const QString why = loaded.status == SaveFileStatus::missing
            ? u"セーブファイルが見つかりません。"_s
            : loaded.error;
        prompt().critical(this, u"エラー"_s, u"ロードに失敗しました:\n"_s + why);
        return;
    }

    // Every company was replaced: the cards must let go of the old ones before anything is
    // drawn again. The charts read the game itself.
    message_log_->set_html(loaded.logs);
    create_company_cards();
    update_ui();
    update_zoom_visuals();
    update_header();
    refresh_shown_chart();

    prompt().inform(this, u"読込完了"_s, u"ゲームデータをロードしました。"_s);
}
