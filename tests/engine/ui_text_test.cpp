/*
 * Exercises two parts of the interface's text: markup turned into styled runs, and a text field
 * being edited. The markup cases flatten the runs into one bracketed string, so a single
 * comparison covers run borders, colour, weight and text. The field cases send pointer, key and
 * text events to a root over a fake painter, so focus and routing are tested along with the field.
 * The field's callbacks append to a log, which shows their order as well as their text.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/root.h"
#include "engine/ui/text_field.h"
#include "fake_painter.h"

namespace {

using engine::Color;
using engine::TextRun;

// Colour comes first, then weight, then text: a bold red run of x reads "[red b x]", a plain one
// "[x]". No runs at all give an empty string.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& run : runs) {
    out += "[";
    // A colour other than the two the cases use prints as "? ", so a wrong parse fails the
    // comparison.
    if (run.color)
      out += run.color == Color::Hex("#ff0000")     ? "red "
             : run.color == Color::Hex("#00ff0080") ? "green/2 "
                                                    : "? ";
    if (run.bold) out += "b ";
    out += run.text + "]";
  }
  return out;
}

TEST(RichText, ParsesColoursAndBoldAndLeavesMalformedTagsAsText) {
  const struct {
    const char* markup;
    const char* runs;
  } cases[] = {
      {"plain", "[plain]"},
      {"a <color=#FF0000>red</color> b", "[a ][red red][ b]"},
      {"<color=#ff0000>x<color=#00FF0080>y</color>z</color>", "[red x][green/2 y][red z]"},
      {"<b>bold</b> <color=\"#ff0000\">q</color>", "[b bold][ ][red q]"},
      {"<color=#ff00>bad</color>", "[<color=#ff00>bad]"},          // a bad colour stays as text
      {"<color=red>x", "[<color=red>x]"},                          // only hex colours
      {"stray</color> close", "[stray close]"},                    // closing nothing: dropped
      {"<i>unknown</i>", "[<i>unknown</i>]"},                      // unknown tags stay as text
      {"a < b and <color=#ff0000", "[a < b and <color=#ff0000]"},  // never closed
      {"x <<color=#ff0000>y", "[x <][red y]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(ui::ParseMarkup(c.markup)), c.runs) << c.markup;
}

TEST(RichText, LiteralPiecesAreNeverMarkupButTakeTheOpenColour) {
  // The colour opened by the first piece stays open across calls until the third piece closes it,
  // so the literal between them comes out red and its own closing tag closes nothing.
  const auto runs = ui::RichText()
                        .Markup("<color=#ff0000>")
                        .Literal("<b>Ana</color>")
                        .Markup("</color> killed 3")
                        .Literal(" & <color=#00ff0080>", Color::Hex("#00ff0080"))
                        .Runs();
  // Two spaces follow green/2: one ends the colour's name, the other begins the literal.
  EXPECT_EQ(Describe(runs), "[red <b>Ana</color>][ killed 3][green/2  & <color=#00ff0080>]");
  EXPECT_EQ(ui::PlainText(ui::LiteralRuns("<color=#ff0000>")), "<color=#ff0000>");
}

class Field : public testing::Test {
 protected:
  Field() {
    // The entries carry the text handed over, so "end " with nothing after it means that editing
    // ended on an empty text.
    field.onBegin = [this] { log.push_back("begin"); };
    field.onEnd = [this](const std::string& text) { log.push_back("end " + text); };
    field.onSubmit = [this](const std::string& text) { log.push_back("submit " + text); };
    root.Layout();
  }
  void Key(const char* key) { root.HandleKey({.key = key}); }
  // A whole click, press and release at one point, sent through the root so that hit testing and
  // the change of focus take part.
  void ClickAt(engine::Vec2 at) {
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = at});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = at});
  }
  void ClickField() { ClickAt(field.Bounds().Center()); }

  // Built in the order declared: the painter before the root made from it, the root before the
  // panel and field added to it. The constructor's body runs after them all.
  test::FakePainter painter;
  ui::Root root{painter};
  ui::Column& panel = root.Top().Add<ui::Column>("panel");
  ui::TextField& field = panel.Add<ui::TextField>("name");
  std::vector<std::string> log;
};

TEST_F(Field, BackspaceRemovesWholeCodePointsAndTheCaretMovesByThem) {
  ClickField();
  ASSERT_TRUE(field.IsEditing());
  root.HandleText({"Ação 😀"});
  EXPECT_EQ(field.Text(), "Ação 😀");
  Key("Backspace");
  EXPECT_EQ(field.Text(), "Ação ");
  // The caret passes the space and the o, and stops just after the ã.
  Key("Left");
  Key("Left");
  Key("Backspace");  // the ã, two bytes
  EXPECT_EQ(field.Text(), "Aço ");
  // The caret now stands after the ç, so Delete takes the o that follows it.
  Key("Delete");
  EXPECT_EQ(field.Text(), "Aç ");
  Key("Home");
  Key("Backspace");  // nothing before the caret
  EXPECT_EQ(field.Text(), "Aç ");
  EXPECT_EQ(field.Caret(), 0u);
}

TEST_F(Field, APressPutsTheCaretBetweenTheNearestCharacters) {
  field.SetText("ñandú");
  root.Layout();
  const engine::Rect text = field.ContentBounds();  // 10 units a character
  // 24 units are 2.4 characters, so the nearest gap is the one after the second. The caret is
  // counted in bytes: ñ takes two, which puts it at 3.
  ClickAt({text.x + 24, text.y + 4});
  EXPECT_EQ(field.Caret(), std::string("ña").size());
  Key("Backspace");
  EXPECT_EQ(field.Text(), "ñndú");
  ClickAt({text.x + text.w - 2, text.y + 4});
  EXPECT_EQ(field.Caret(), field.Text().size());
}

TEST_F(Field, FilterMaxLengthAndControlCharactersDecideWhatIsKept) {
  // The newline, \x01 and \x7f pass this filter, so it is the field itself that has to drop them.
  field.SetFilter([](char32_t c) { return c != ',' && c != ';' && c != ':'; });
  field.SetMaxLength(6);
  ClickField();
  root.HandleText({"a,b;c:\n\x01\x7f"});
  root.HandleText({"\xff\xfe"});  // broken UTF-8 is dropped
  EXPECT_EQ(field.Text(), "abc");
  // Three places are left after abc, so three of the five ñ fit.
  root.HandleText({"ñññññ"});
  EXPECT_EQ(field.Text(), "abcñññ");  // six code points, not six bytes
  // A lower limit also cuts the text that is already there.
  field.SetMaxLength(2);
  EXPECT_EQ(field.Text(), "ab");
}

TEST_F(Field, KeysGoToTheFieldWhileEditingAndReturnSubmitsThenEnds) {
  EXPECT_FALSE(root.HandleKey({.key = "W"}));  // not editing: the game's shortcut
  ClickField();
  root.HandleText({"Rosa"});
  // Taken although it changes no text: letters arrive through HandleText, and the key must not
  // reach a shortcut meanwhile.
  EXPECT_TRUE(root.HandleKey({.key = "W"}));
  Key("Return");
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "submit Rosa", "end Rosa"}));
  EXPECT_EQ(root.Focused(), nullptr);
  EXPECT_FALSE(root.HandleText({"x"}));
}

TEST_F(Field, EditingEndsWhenHiddenOrWhenPressingElsewhereAndNothingElseTakesTheFocus) {
  auto& button = root.Top().Add<ui::Node>("button");
  button.SetMinSize({48, 48}).SetAnchor(ui::Anchor::BottomRight);
  button.onClick = [](engine::PointerButton) {};
  root.Layout();

  ClickField();
  // The parent is hidden, not the field itself, and that has to end the editing too.
  panel.SetVisible(false);
  EXPECT_FALSE(field.IsEditing());
  EXPECT_EQ(root.Focused(), nullptr);
  panel.SetVisible(true);
  root.Layout();

  ClickField();
  ClickAt(button.Bounds().Center());
  EXPECT_FALSE(field.IsEditing());
  EXPECT_EQ(root.Focused(), nullptr);  // a button keeps no focus
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end ", "begin", "end "}));
}

}  // namespace
