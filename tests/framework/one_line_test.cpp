// One-line fields: whatever comes in, typed, pasted or written by code, stays
// one line, and length limits count characters, never splitting one.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include "framework/controls/OneLine.h"

#include "framework/controls/Controls.h"
#include "framework/controls/OneLine.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
const QString kLeaf = QString::fromUtf8("\xF0\x9F\x8D\x81");

class FieldWindow : public fw::Window {
 public:
  QStringList changes;

 protected:
  void Layout() override { ApplyRecord({.title = "One line", .width = 300, .height = 120}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"fld_name", Kind::EditField, 10, 10, 250, 24},
        {"fld_short", Kind::EditField, 10, 40, 250, 24, {{"LimitText", 5}}},
        {"cbx_team", Kind::ComboBox, 10, 70, 250, 24, {{"InitialValue", "Marr\nDome"}}},
    };
    AddControls(controls);
    for (const char* name : {"fld_name", "fld_short"}) {
      auto& field = Get<fw::EditField>(name);
      field.TextChange = [this, &field] { changes << field.Text(); };
    }
    auto& team = Get<fw::ComboBox>("cbx_team");
    team.Change = [this, &team] { changes << team.Text(); };
  }
};

QString Text(const fw::Window& window, const char* name) {
  const fw::Control& control = window.Find(name);
  return control.kind() == Kind::ComboBox ? static_cast<const fw::ComboBox&>(control).Text()
                                          : static_cast<const fw::EditField&>(control).Text();
}

// Pastes with the paste key, as the operator does.
void Paste(fw::Window& window, const char* name, const QString& clip) {
  QGuiApplication::clipboard()->setText(clip);
  ui::Click(window.Find(name));
  ui::Key(window, Qt::Key_V, Qt::ControlModifier);
}

class OneLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<FieldWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }
  FieldWindow* window = nullptr;
};

TEST_F(OneLineTest, PastedTabsAndLineBreaksBecomeBlanks) {
  const QString clip = QString("Ridge\tline\r\nSports\nNet\rwork") + QChar(0x2028) + "HD" + QChar(0x2029) + "!";
  for (const char* name : {"fld_name", "cbx_team"}) {
    SCOPED_TRACE(name);
    window->changes.clear();
    Paste(*window, name, clip);
    EXPECT_EQ(Text(*window, name), "Ridge line Sports Net work HD !");
    EXPECT_EQ(window->changes, QStringList({"Ridge line Sports Net work HD !"}));
  }
  window->Get<fw::EditField>("fld_name").SetText("A\tB\nC");
  EXPECT_EQ(Text(*window, "fld_name"), "A B C") << "written by code as well";
}

TEST_F(OneLineTest, LimitsCountCharactersAndNeverSplitOne) {
  auto& field = window->Get<fw::EditField>("fld_short");
  EXPECT_EQ(field.LimitText(), 5);
  struct Case {
    QString before, clip, after;
  };
  const Case cases[] = {
      {"", kGrin + kGrin + kGrin, kGrin + kGrin + kGrin},
      {"", kGrin + kLeaf + kGrin + kLeaf + kGrin + kLeaf, kGrin + kLeaf + kGrin + kLeaf + kGrin},
      {"abcd", kGrin + kLeaf, "abcd" + kGrin},
      {"abc", "d" + kGrin + "e", "abcd" + kGrin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.toStdString());
    field.SetText(c.before);
    window->changes.clear();
    Paste(*window, "fld_short", c.clip);
    EXPECT_EQ(field.Text(), c.after);
    EXPECT_EQ(window->changes, QStringList({c.after}));
  }
  // A key past the limit is no change.
  window->changes.clear();
  ui::Type(field, "x");
  EXPECT_EQ(field.Text(), "abcd" + kGrin);
  EXPECT_TRUE(window->changes.isEmpty());
  // Code is held to the limit too.
  field.SetText(kLeaf + kLeaf + kLeaf + kLeaf + kLeaf + kLeaf);
  EXPECT_EQ(field.Text(), kLeaf + kLeaf + kLeaf + kLeaf + kLeaf);
}

// A burst of typing costs the same at every key: the rules look at what each
// key put in, not at the whole line again.
TEST_F(OneLineTest, TypingIntoALongLineLooksOnlyAtWhatEachKeyPutIn) {
  constexpr int kKeys = 2000;
  for (const char* name : {"fld_name", "cbx_team"}) {
    SCOPED_TRACE(name);
    fw::Control& control = window->Find(name);
    auto* box = qobject_cast<QComboBox*>(control.widget());
    QLineEdit* line = box ? box->lineEdit() : static_cast<QLineEdit*>(control.widget());
    const auto* rules = dynamic_cast<const fw::OneLineRules*>(line->validator());
    ASSERT_TRUE(rules);
    ui::Click(control);
    line->clear();
    const qint64 before = rules->Examined();
    ui::Type(control, QString(kKeys, QChar(u'x')));
    EXPECT_EQ(Text(*window, name).size(), kKeys);
    EXPECT_LT(rules->Examined() - before, 4 * kKeys) << "a few characters a key, not the line";
  }
}

// Whatever the edit (typed at the end or within, pasted, taken out, replaced by
// code), the text is what the rules give a text met for the first time.
TEST(OneLineRules, LookingAtTheChangeGivesWhatTheWholeTextGives) {
  struct Edit {
    QString text;
    int cursor;
  };
  const QString grin = kGrin;
  const Edit edits[] = {
      {"a", 1},          {"ab", 2},         {"a\tb", 2},       {"a \r\nb", 4},   {"a  b", 3},
      {"a b", 2},        {"x\ny", 3},       {"abcdefg", 7},    {"abc" + grin + "defg", 5},
      {"abc" + grin + "d\u2028efg", 7},    {"", 0},           {"q\r", 2},        {"\n", 1},
  };
  for (const int limit : {0, 6}) {
    fw::OneLineRules rules;
    rules.SetLimit(limit);
    for (const Edit& edit : edits) {
      SCOPED_TRACE(edit.text.toStdString() + " limit " + std::to_string(limit));
      QString text = edit.text, fresh = edit.text;
      int cursor = edit.cursor, freshCursor = edit.cursor;
      fw::OneLineRules first;
      first.SetLimit(limit);
      first.validate(fresh, freshCursor);
      rules.validate(text, cursor);
      EXPECT_EQ(text, fresh);
      EXPECT_EQ(cursor, freshCursor);
    }
  }
}

}  // namespace

namespace {

// Text from a file or a list cell is made one line by the same rule, and loses its
// other control characters.
TEST(OneLineText, BlanksForBreaksAndNoControlCharacters) {
  EXPECT_EQ(fw::OneLineText("a\tb\r\nc\rd\ne\u2028f"), "a b c d e f");
  EXPECT_EQ(fw::OneLineText(QString("N\x01u\x1bl\x7fl") + QChar(0) + "\u0090" + kGrin), "Null" + kGrin);
  EXPECT_EQ(fw::OneLineText(" kept  as is "), " kept  as is ");
}

}  // namespace
