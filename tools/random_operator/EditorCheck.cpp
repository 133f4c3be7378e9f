#include "tools/random_operator/EditorCheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/controls/Controls.h"
#include "framework/database/WorkQueue.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/RosterQueries.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/stats_editors/StatsEditor.h"
#include "tests/support/Ui.h"
#include "tools/random_operator/Gestures.h"

namespace randomop {
namespace {

using namespace std::chrono_literals;
namespace table = common::table;
namespace column = common::column;

// A statistics editor's figure texts, in the order of the game columns s1, s2, ...
struct EditorFigures {
  const char* sport;
  QString table;
  std::vector<const char*> texts;
};
const EditorFigures kEditors[] = {
    {"Basketball",
     table::Basketball,
     {"txt_FGM", "txt_FGA", "txt_3PTM", "txt_3PTA", "txt_FTM", "txt_FTA", "txt_assists", "txt_reb", "txt_foul"}},
    {"Football", table::Football, {"txt_s1", "txt_s2", "txt_s3", "txt_s4", "txt_s5", "txt_s6", "txt_s7"}},
};

// Set Favorites' name lists and where their names are stored.
struct FavoritesList {
  const char* box;
  QString table;
  QString column;
};
const FavoritesList kFavoritesLists[] = {{"cbx_teamname", table::Teams, column::TeamName},
                                         {"cbx_networkname", table::Network, column::NetworkName},
                                         {"cbx_sponsorname", table::Sponsor, column::SponsorName}};

// Runs the event loop until the database's work queue has run every job and handed
// back every answer, and what the answers started has run too. False when it never
// drains (the deadline only bounds a hang).
bool AwaitDatabase() {
  auto& queue = fw::WorkQueue::Database();
  const auto deadline = std::chrono::steady_clock::now() + 5min;
  do {
    while (!queue.Drained()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
  } while (!queue.Drained());
  return true;
}

// A read of what is stored, tried again while the other program holds the file;
// none when it never could be read (the why in `failure`).
template <class T>
std::optional<T> ReadStored(const std::function<std::optional<T>(common::DbAction&)>& read, QString& failure) {
  for (int attempt = 0; attempt < 30; ++attempt) {
    common::DbAction action(common::DbAction::Untold{});
    std::optional<T> stored = read(action);
    if (stored && !action.Failed()) return stored;
    failure = action.FailureMessage();
    std::this_thread::sleep_for(100ms);
  }
  return std::nullopt;
}

QString Listed(const QStringList& names) { return names.isEmpty() ? "none" : "\"" + names.join("\", \"") + "\""; }

// What the editor shows of its player against his stored figures, or a note.
void CheckStatsEditor(const EditorFigures& figures, StatsEditor& editor, EditorsChecked& checked) {
  const bool home = editor.Get<fw::RadioButton>("rbtn_editstatshome").Value();
  const auto& box = editor.Get<fw::ComboBox>("cbx_editstatsplayer");
  const QString who = QString("%1 (%2, %3)").arg(editor.Title(), box.Text(), home ? "home" : "away");
  QStringList shown;
  for (const char* text : figures.texts) shown << editor.Get<fw::Label>(text).Text();
  if (box.Text().isEmpty() || shown.contains("")) {
    checked.notes << who + ": shows no figures";
    return;
  }
  const QString team = home ? Scripts::Home : Scripts::Away;
  QStringList positions;
  if (figures.table == table::Football)
    positions = common::SportNamed(table::Football).StoredPositions(editor.Get<fw::PopupMenu>("popm_position").Text());

  struct Stored {
    bool listedAsShown = true;           // the side's players are still those the box lists
    std::optional<QStringList> figures;  // none: no such player
  };
  QString failure;
  const std::optional<Stored> stored = ReadStored<Stored>(
      [&](common::DbAction& action) -> std::optional<Stored> {
        const auto listed = roster::ReadPlayers(action, figures.table, team, positions);
        if (!listed) return std::nullopt;
        Stored stored;
        stored.listedAsShown = int(listed->size()) == box.ListCount();
        for (int row = 0; stored.listedAsShown && row < box.ListCount(); ++row)
          stored.listedAsShown = box.List(row) == (*listed)[size_t(row)].first + " " + (*listed)[size_t(row)].last;
        if (!stored.listedAsShown) return stored;
        const common::PlayerKey key = common::ChosenPlayerKey(box, *listed);
        QStringList columns;
        for (size_t i = 0; i < figures.texts.size(); ++i) columns << common::GameStatColumns[i];
        auto rows = action.Select(
            QString("SELECT %1 FROM %2 WHERE %3=? AND %4=? AND %5=? ORDER BY rowid LIMIT 1")
                .arg(columns.join(", "), figures.table, column::FirstName, column::LastName, column::Team),
            {key.first, key.last, team});
        if (!rows) return std::nullopt;
        if (!rows->Eof()) {
          stored.figures.emplace();
          for (int i = 1; i <= int(columns.size()); ++i) *stored.figures << QString::number(rows->Integer(i));
        }
        return stored;
      },
      failure);
  if (!stored) {
    checked.failures << who + ": what is stored could not be read: " + failure;
  } else if (!stored->listedAsShown) {
    checked.notes << who + ": not checked, the side's players were changed from outside since they were listed";
  } else if (const QStringList expected = stored->figures.value_or(QStringList(shown.size(), "0")); shown != expected) {
    checked.failures << who + QString(": shows figures %1, stored %2")
                                  .arg(shown.join(' '), stored->figures ? expected.join(' ') : "none (not stored)");
  } else {
    checked.notes << who + ": shows what is stored (" + shown.join(' ') + ")";
  }
}

// The names each list of Set Favorites shows against the stored ones, for each list
// that was read (one that could not be read has none chosen, and has told why).
void CheckFavorites(wdw_SetFavorites& favorites, EditorsChecked& checked) {
  for (const FavoritesList& list : kFavoritesLists) {
    const auto& box = favorites.Get<fw::ComboBox>(list.box);
    const QString which = QString("Set Favorites' %1").arg(list.box);
    if (box.ListIndex() < 0) {
      checked.notes << which + ": not checked, its list was not read";
      continue;
    }
    QStringList shown;
    for (int row = 1; row < box.ListCount(); ++row) shown << box.List(row);  // after the empty row
    QString failure;
    const std::optional<QStringList> stored = ReadStored<QStringList>(
        [&](common::DbAction& action) -> std::optional<QStringList> {
          auto rows = action.Select(QString("SELECT %1 FROM %2").arg(list.column, list.table));
          if (!rows) return std::nullopt;
          QStringList names;
          for (; !rows->Eof(); rows->MoveNext()) names << rows->Text(1);
          return names;
        },
        failure);
    if (!stored) {
      checked.failures << which + ": what is stored could not be read: " + failure;
      continue;
    }
    QStringList sortedShown = shown, sortedStored = *stored;
    sortedShown.sort();
    sortedStored.sort();
    if (sortedShown == sortedStored)
      checked.notes
          << which +
                 QString(": lists what is stored (%1 %2)").arg(shown.size()).arg(shown.size() == 1 ? "name" : "names");
    else
      checked.failures << which + ": lists " + Listed(sortedShown) + "; stored " + Listed(sortedStored);
  }
}

// The two teams with most players of the sport stored, most first; none while the
// file cannot be read or holds fewer teams.
std::optional<std::pair<QString, QString>> TeamsWithMostPlayers(const QString& table) {
  QString failure;
  const auto teams = ReadStored<QStringList>(
      [&](common::DbAction& action) -> std::optional<QStringList> {
        auto rows = action.Select(QString("SELECT %1 FROM %2 GROUP BY %1 ORDER BY COUNT(*) DESC, %1 LIMIT 2")
                                      .arg(column::Team, table));
        if (!rows) return std::nullopt;
        QStringList names;
        for (; !rows->Eof(); rows->MoveNext()) names << rows->Text(1);
        return names;
      },
      failure);
  if (!teams || teams->size() < 2) return std::nullopt;
  return std::pair{teams->at(0), teams->at(1)};
}

// A game of basketball started on the set-up window (brought back as the operator
// brings it back) between the two teams with most players; what was done, or why not.
QString StartGameToCheck() {
  const auto teams = TeamsWithMostPlayers(table::Basketball);
  if (!teams) return "no game could be started: fewer than two teams of basketball players could be read";
  fw::Window* setUp = Selection("Select Sport");
  if (!setUp) return "no game could be started: the set-up window did not come back";
  auto& sport = setUp->Get<fw::PopupMenu>("pop_selectsport");
  for (int row = 0; row < sport.ListCount(); ++row)
    if (sport.List(row) == "Basketball") sport.SetListIndex(row);
  setUp->Get<fw::ComboBox>("edit_home").SetText(teams->first);
  setUp->Get<fw::ComboBox>("edit_away").SetText(teams->second);
  ui::Click(setUp->Find("btn_selectsport"));
  return "from a game started for the check, " + teams->first + " against " + teams->second;
}

// The console's statistics editor, shown with its button, on a side that has players:
// the other side when the one it opens on has none. None when neither has.
StatsEditor* ShowEditorWithPlayers(fw::Window& console) {
  ui::Click(console.Find("btn_editstats"));
  StatsEditor* editor = nullptr;
  for (const EditorFigures& figures : kEditors)
    if (auto* open = registry::IfOpenAs<StatsEditor>(registry::Role::StatsEditor, figures.sport)) editor = open;
  if (!editor) return nullptr;
  const auto& players = editor->Get<fw::ComboBox>("cbx_editstatsplayer");
  if (players.ListCount() == 0) {
    const bool home = editor->Get<fw::RadioButton>("rbtn_editstatshome").Value();
    ui::Click(editor->Find(home ? "rbtn_editstatsaway" : "rbtn_editstatshome"));
  }
  return players.ListCount() > 0 ? editor : nullptr;
}

// No editor left open by the run: a statistics editor with players is opened as the
// operator opens one, from the console of the game on air, else from a game started
// for it (the game on air, whose players none are, ended first); a note says how, or
// that nothing could be checked.
void OpenEditorToCheck(EditorsChecked& checked) {
  for (const EditorFigures& figures : kEditors)
    if (fw::Window* console = registry::IfOpen(registry::Role::Console, figures.sport); console && console->Visible()) {
      if (StatsEditor* editor = ShowEditorWithPlayers(*console)) {
        checked.notes << "no editor was open: " + editor->Title() + " opened from the console of the game on air";
        return;
      }
      console->Close();  // the set-up window comes back for another game
    }
  const QString game = StartGameToCheck();
  fw::Window* console = registry::IfOpen(registry::Role::Console, "Basketball");
  if (StatsEditor* editor = console ? ShowEditorWithPlayers(*console) : nullptr) {
    checked.notes << "no editor was open: " + editor->Title() + " opened " + game;
    return;
  }
  checked.notes << "NOTHING CHECKED: no editor was open, and none with players could be opened: " + game;
}

}  // namespace

EditorsChecked CheckTallovarEditors() {
  EditorsChecked checked;
  for (const EditorFigures& figures : kEditors)
    if (auto* editor = registry::IfOpenAs<StatsEditor>(registry::Role::StatsEditor, figures.sport))
      editor->StorePending();
  const auto drained = [&checked] {
    if (AwaitDatabase()) return true;
    checked.failures << "the database's work queue never drained";
    return false;
  };
  if (!drained()) return checked;
  const auto editorOpen = [](const EditorFigures& figures) {
    return registry::IfOpen(registry::Role::StatsEditor, figures.sport) != nullptr;
  };
  if (std::ranges::none_of(kEditors, editorOpen) && !fw::IfOpen<wdw_SetFavorites>()) {
    OpenEditorToCheck(checked);
    if (!drained()) return checked;
  }
  for (const EditorFigures& figures : kEditors)
    if (auto* editor = registry::IfOpenAs<StatsEditor>(registry::Role::StatsEditor, figures.sport))
      CheckStatsEditor(figures, *editor, checked);
  if (auto* favorites = fw::IfOpen<wdw_SetFavorites>()) CheckFavorites(*favorites, checked);
  return checked;
}

}  // namespace randomop
