// One database file, both programs: a player that Rostavel has just added is in the
// player list Tallovar fills for the player's team. Tallovar's player lists are read by
// this statement, through the database actions both programs share.
#include "common/DbAction.h"
#include "common/Schema.h"
#include "common/Sports.h"
#include "tests/companion/RostavelFixture.h"

namespace {

class BothPrograms : public RostavelTest {};

QStringList TallovarPlayerList(const QString& sport, const QString& team) {
  using namespace common;
  DbAction action;
  QStringList players;
  if (auto rows = action.Select(
          QString("SELECT %1, %2 FROM %3 WHERE %4=? ORDER BY %5 DESC, %2")
              .arg(column::FirstName, column::LastName, *SportTable(sport), column::Team, column::Starter),
          {team}))
    for (; !rows->Eof(); rows->MoveNext()) players << rows->Text(1) + " " + rows->Text(2);
  action.Check();
  return players;
}

TEST_F(BothPrograms, TallovarsPlayerListShowsAPlayerRostavelJustAdded) {
  const QString team = "St. Orlan's Harriers";
  const QStringList before = TallovarPlayerList("Basketball", team);
  ASSERT_FALSE(before.isEmpty());
  // The team picked from its list, or typed in other letters with a blank after it.
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "picked");
    auto& entry = OpenEntry();
    const QString first = typed ? "Bea" : "Ada";
    ui::Type(entry.Get<fw::EditField>("edit_impfirstname"), first);
    ui::Type(entry.Get<fw::EditField>("edit_implastname"), "Aabye ");
    if (typed)
      ui::Type(entry.Get<fw::ComboBox>("cbx_impteam"), "st. orlan's harriers ");
    else
      Pick(entry.Get<fw::ComboBox>("cbx_impteam"), team);
    Press(entry, "PushButton1");  // "Starter" is ticked
    Press(entry, "btn_import");
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();

    const QStringList after = TallovarPlayerList("Basketball", team);
    EXPECT_EQ(after.size(), before.size() + (typed ? 2 : 1));
    EXPECT_TRUE(after.contains(first + " Aabye"));
    // A starter, listed among the starters by last name: before every starter here.
    EXPECT_EQ(after.first(), "Ada Aabye");
    ui::CloseAllWindows();
  }
  EXPECT_EQ(folder.value("SELECT sum(s1+s2+s3+s4+s5+s6+s7+s8+s9) FROM Basketball WHERE LastName='Aabye'"), "0");
}

}  // namespace
