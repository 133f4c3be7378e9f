#include "tools/random_operator/TallovarActions.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/Ui.h"
#include "tools/random_operator/Gestures.h"

namespace randomop {
namespace {

using hostile::Pick;

// A name as an operator types it: mostly one of a dozen, so that a name comes again
// (stored twice, removed while listed twice), at times hostile text.
QString SomeName(hostile::Random& random, const char* kind) {
  if (Pick(random, 0, 3) == 0) return hostile::TypedText(random, 40);
  return QString("%1 %2").arg(kind).arg(Pick(random, 1, 12));
}

// Typed over what the field holds, as after selecting all of it.
void TypeOver(QWidget* field, const QString& text) {
  field->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  TypeKeys(field, text);
}

void TypeOver(fw::Control& control, const QString& text) {
  auto* box = qobject_cast<QComboBox*>(control.widget());
  TypeOver(box && box->lineEdit() ? box->lineEdit() : control.widget(), text);
}

// A game of the sport (any, when none is named) started on the set-up window, its
// teams chosen from their lists (`percentListed` times in a hundred each) or as the
// window holds them.
QString StartGame(hostile::Random& random, const About& about, const QString& sport, int percentListed) {
  fw::Window* setUp = Selection("Select Sport");
  if (!setUp) return " (no set-up window)";
  QString done;
  for (const char* team : {"edit_home", "edit_away"})
    if (Pick(random, 0, 99) < percentListed) {
      about("Select Sport: " + QString(team));
      done += QString(" %1%2").arg(team, PickRow(random, setUp->Find(team)));
      if (fw::IfOpen<wdw_SelectSport>() != setUp) return done;
    }
  about("Select Sport: pop_selectsport");
  done += " " + PickRow(random, setUp->Find("pop_selectsport"), sport);
  if (fw::IfOpen<wdw_SelectSport>() != setUp) return done;
  about("Select Sport: btn_selectsport");
  ui::Click(setUp->Find("btn_selectsport"));
  return done;
}

// --- the statistics editors ---------------------------------------------------------

const char* const kEditorSports[] = {"Basketball", "Football"};

// The editor of the game on air, shown with its console's button when it is not;
// none when no game of a sport with an editor is on.
fw::Window* ShownEditor(const About& about) {
  for (const char* sport : kEditorSports) {
    fw::Window* console = registry::IfOpen(registry::Role::Console, sport);
    if (!console || !console->Visible()) continue;
    if (fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, sport); editor && editor->Visible())
      return editor;
    about(console->Title() + ": click btn_editstats");
    ui::Click(console->Find("btn_editstats"));
    fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, sport);
    return editor && editor->Visible() ? editor : nullptr;
  }
  return nullptr;
}

std::vector<fw::UpDownArrows*> ShownArrows(const fw::Window& window) {
  std::vector<fw::UpDownArrows*> arrows;
  for (const auto& control : window.Controls())
    if (auto* pair = dynamic_cast<fw::UpDownArrows*>(control.get());
        pair && pair->widget()->isVisible() && pair->widget()->isEnabled())
      arrows.push_back(pair);
  return arrows;
}

// One click in the editor: mostly an arrow, and up more than down, so figures grow.
QString ClickInEditor(hostile::Random& random, fw::Window& editor, const About& about) {
  const int choice = Pick(random, 0, 99);
  const QString where = editor.Title() + ": ";
  if (choice < 75) {
    const std::vector<fw::UpDownArrows*> arrows = ShownArrows(editor);
    if (arrows.empty()) return " (no arrows)";
    fw::UpDownArrows& pair = *arrows[Pick(random, 0, int(arrows.size()) - 1)];
    const bool up = Pick(random, 0, 3) > 0;
    const QString what = QString(" %1 %2").arg(pair.Name(), up ? "up" : "down");
    about(where + what);
    ui::ClickArrow(pair, up);
    return what;
  }
  if (choice < 87) {
    about(where + "player");
    return " player" + PickRow(random, editor.Find("cbx_editstatsplayer"));
  }
  const char* button = choice < 96 ? (Pick(random, 0, 1) ? "rbtn_editstatshome" : "rbtn_editstatsaway") : "btn_reset";
  about(where + button);
  ui::Click(editor.Find(button));
  return QString(" ") + button;
}

// --- Set Favorites ------------------------------------------------------------------

// A list of names under the team form, with its two buttons.
struct NameList {
  const char* box;
  const char* add;
  const char* remove;
  const char* kind;
};
const NameList kTeams{"cbx_teamname", "btn_addfavorite", "btn_removenetwork2", "Team"};
const NameList kNetworks{"cbx_networkname", "btn_removenetwork12", "btn_removenetwork", "Network"};
const NameList kSponsors{"cbx_sponsorname", "btn_removenetwork11", "btn_removenetwork1", "Sponsor"};

// A name of the list chosen with the mouse (`percentChosen` times in a hundred), or one typed.
QString ChooseOrType(hostile::Random& random, fw::Window& favorites, const NameList& list, int percentChosen) {
  fw::Control& box = favorites.Find(list.box);
  if (Pick(random, 0, 99) < percentChosen) return " row" + PickRow(random, box);
  const QString name = SomeName(random, list.kind);
  TypeOver(box, name);
  return " \"" + name + "\"";
}

// The team form filled (a short name, at times colours, venues, the default box), then
// Add to Favorites.
QString FillTeamForm(hostile::Random& random, fw::Window& favorites, const About& about) {
  QString done;
  if (Pick(random, 0, 3) > 0) {
    const QString shortName =
        Pick(random, 0, 2) ? QString("T%1").arg(Pick(random, 1, 99)) : hostile::TypedText(random, 6);
    TypeOver(favorites.Find("edit_shortnamefavorite"), shortName);
    done += " short \"" + shortName + "\"";
  }
  for (const char* swatch : {"btn_homecolor", "btn_awaycolor"})
    if (Pick(random, 0, 4) == 0) {
      about("Set Favorites: click " + QString(swatch));
      ui::Click(favorites.Find(swatch));
      done += QString(" ") + swatch;
    }
  auto& venues = favorites.Get<fw::ListBox>("lbox_venuefavorites");
  for (int venue = std::max(0, Pick(random, -2, 2)); venue > 0; --venue) {
    done += " venue" + ClickCell(random, venues);
    QWidget* cell = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(cell) || cell->window() != favorites.Handle()) continue;
    const QString name = SomeName(random, "Venue");
    const QPointer<QWidget> field = cell;
    TypeKeys(field, name);
    if (field) QTest::keyClick(field, Qt::Key_Return);
    done += " \"" + name + "\"";
  }
  if (Pick(random, 0, 4) == 0) {
    ui::Click(favorites.Find("ch_defaultteam"));
    done += " default";
  }
  about("Set Favorites: click btn_addfavorite");
  ui::Click(favorites.Find(kTeams.add));
  return done + " add";
}

}  // namespace

QString GameStart(hostile::Random& random, const About& about) { return StartGame(random, about, {}, 50); }

QString CountStats(hostile::Random& random, const About& about) {
  fw::Window* editor = ShownEditor(about);
  if (!editor)
    return " (no game with an editor on) game start" + StartGame(random, about, kEditorSports[Pick(random, 0, 1)], 100);
  QString done = " " + editor->Title() + ":";
  if (editor->Get<fw::ComboBox>("cbx_editstatsplayer").ListCount() == 0) {  // no players on this side
    const char* other =
        editor->Get<fw::RadioButton>("rbtn_editstatshome").Value() ? "rbtn_editstatsaway" : "rbtn_editstatshome";
    about(editor->Title() + ": " + other);
    ui::Click(editor->Find(other));
    done += QString(" ") + other;
  }
  const QString sport = editor->Title().section(' ', 0, 0);
  for (int clicks = Pick(random, 1, 4); clicks > 0; --clicks) {
    // A click can close what it was made in.
    if (registry::IfOpen(registry::Role::StatsEditor, sport) != editor || !editor->Visible()) break;
    done += ClickInEditor(random, *editor, about);
    // The clicks so far stored now, or together with the next.
    if (Pick(random, 0, 1) == 0) QCoreApplication::processEvents();
  }
  return done;
}

QString EditFavorites(hostile::Random& random, const About& about) {
  fw::Window* favorites = Shown("Set Favorites");
  if (!favorites) {
    if (!Selection("Select Sport")) return " (no set-up window)";
    about("menu SetFavorites");
    RunMenuCommand("SetFavorites");
    favorites = Shown("Set Favorites");
    if (!favorites) return " (not opened)";
  }
  const int choice = Pick(random, 0, 9);
  if (choice < 4) {
    about("Set Favorites: team");
    const QString team = ChooseOrType(random, *favorites, kTeams, 25);
    return " team" + team + FillTeamForm(random, *favorites, about);
  }
  const NameList& list = choice < 6 ? kTeams : Pick(random, 0, 1) ? kNetworks : kSponsors;
  const bool add = &list != &kTeams && Pick(random, 0, 1);
  about(QString("Set Favorites: %1 %2").arg(add ? "add" : "remove", list.kind));
  const QString name = ChooseOrType(random, *favorites, list, add ? 50 : 80);
  ui::Click(favorites->Find(add ? list.add : list.remove));
  return QString(" %1 %2%3").arg(add ? "add" : "remove", list.kind, name);
}

}  // namespace randomop
