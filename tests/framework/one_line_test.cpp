// One-line fields: whatever comes in, typed, pasted or written by code, stays
// one line, and length limits count characters, never splitting one.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "framework/Controls.h"
#include "framework/OneLine.h"
#include "framework/Window.h"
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
