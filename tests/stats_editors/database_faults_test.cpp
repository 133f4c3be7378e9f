// Every database action of the two statistics editors with each of its statements in
// turn made to fail: told once, the file as before or holding the whole result, and
// the editor never showing a figure that is not stored.
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/StatementSweep.h"

namespace {

struct Editor {
  const char* sport;
  const char* arrows;  // the first counter's
  const char* figure;  // and the figure it shows
  const char* player;  // a second player of the home team
};

const Editor kEditors[] = {{"Basketball", "UpDownArrows1", "txt_FGM", "Tobin Markle"},
                           {"Football", "arw_s1", "txt_s1", "Pierce Maddigan"}};

class EditorDatabaseFaults : public EditorTest {
 protected:
  static fw::Window& Console(const Editor& editor) {
    if (editor.sport == QStringLiteral("Football")) return OpenFootballConsole();
    return OpenBasketballConsole();
  }
  static fw::Window& Opened(const Editor& editor) {
    if (fw::Window* open = registry::IfOpen(registry::Role::StatsEditor, editor.sport)) return *open;
    return ShowEditorFrom(Console(editor), editor.sport);
  }
  // The sweep's actions of one editor, with what the editor shows of the stored row.
  static std::vector<sweep::Action> Actions(const Editor& editor) {
    // Empty while no editor is open or it shows no player's figure.
    const auto figure = [editor]() -> QString {
      fw::Window* open = registry::IfOpen(registry::Role::StatsEditor, editor.sport);
      if (!open || text(*open, editor.figure).isEmpty() || playerBox(*open).Text().isEmpty()) return {};
      return text(*open, editor.figure) + "|" + playerBox(*open).Text();
    };
    const auto consoleOpen = [editor](ScriptedDialogs&) { Console(editor); };
    const auto editorOpen = [editor](ScriptedDialogs&) { Opened(editor); };
    return {
        {"opening", consoleOpen, [editor] { Opened(editor); }, {}, figure},
        {"click", editorOpen, [editor] { clickArrow(Opened(editor), editor.arrows, true); }, {}, figure},
        {"player choice", editorOpen, [editor] { choosePlayer(Opened(editor), editor.player); }, {}, figure},
        {"away side", editorOpen, [editor] { ui::Click(Opened(editor).Find("rbtn_editstatsaway")); }, {}, figure},
        {"reset",
         [editor](ScriptedDialogs&) { clickArrow(Opened(editor), editor.arrows, true, 2); },
         [editor] { ui::Click(Opened(editor).Find("btn_reset")); },
         {},
         figure},
    };
  }
};

TEST_F(EditorDatabaseFaults, EachRefusedStatementIsToldOnceAndLosesNothing) {
  for (const Editor& editor : kEditors) {
    SCOPED_TRACE(editor.sport);
    for (const sweep::Action& action : Actions(editor)) sweep::EveryStatement(folder, dialogs, action);
  }
  dialogs.clear();
}

}  // namespace
