// Input fields: focus by tap, typing, backspace over UTF-8, end of edit, integer content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using namespace engine;
using namespace engine::test;

namespace {

// Two fields stand on one canvas; a tap focuses one of them, and text and key names are then sent
// to the UI, which passes them to whichever field has the focus. The first field records its
// changes in values and its finished edits in ends, while the second is mainly somewhere else for
// the focus to go. Return or a tap elsewhere finishes an edit and reports the text, whereas hiding
// the field drops the focus without a report.
class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        GameObject& c = canvas("Canvas");
        field = &add<InputField>(c, "Money", {100, 100, 300, 50});
        other = &add<InputField>(c, "Gas", {100, 200, 300, 50});
        field->onValueChanged = [this](const std::string& t) { values.push_back(t); };
        field->bind("Test.EndEdit", [this](const std::string& t) { ends.push_back(t); });
    }
    // Taps the place where the field is laid out on screen, so tests do not repeat its
    // coordinates.
    void focusField() { tap(field->screenRect().center()); }

    InputField* field = nullptr;
    InputField* other = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ends;
};

using Texts = std::vector<std::string>;

TEST_F(InputFieldTest, TypedTextGoesOnlyToTheFocusedField) {
    world.ui().typeText("lost");  // nothing focused yet
    focusField();
    EXPECT_TRUE(field->isFocused());
    world.ui().typeText("ab");
    world.ui().typeText("ц");
    EXPECT_EQ(field->text(), "abц");
    EXPECT_EQ(other->text(), "");
    // One notification for each piece of typed text, carrying the full content and not just the
    // addition.
    EXPECT_EQ(values, (Texts{"ab", "abц"}));
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
    focusField();
    // Five bytes for three characters: the Cyrillic letters take two each, so a backspace that
    // removed one byte would leave a broken character.
    world.ui().typeText("aбв");
    world.ui().keyPressed("backspace");
    EXPECT_EQ(field->text(), "aб");
    world.ui().keyPressed("backspace");
    world.ui().keyPressed("backspace");
    world.ui().keyPressed("backspace");  // empty: nothing more
    EXPECT_EQ(field->text(), "");
    // One change from typing and three from backspaces; the fourth backspace found nothing to
    // remove and stays silent.
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEdit) {
    focusField();
    world.ui().typeText("12");
    world.ui().keyPressed("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Texts{"12"}));
    world.ui().typeText("3");
    EXPECT_EQ(field->text(), "12");

    focusField();
    // This ends the first field's second edit, which is reported although its text did not change.
    tap(other->screenRect().center());  // focus moves on
    EXPECT_TRUE(other->isFocused());
    tap(1000, 600);  // a tap on nothing ends that edit too
    EXPECT_FALSE(other->isFocused());
    EXPECT_EQ(ends, (Texts{"12", "12"}));
}

TEST_F(InputFieldTest, TapOnTheFocusedFieldKeepsTheEdit) {
    focusField();
    focusField();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, IntegerFieldTakesDigitsAndALeadingMinusOnly) {
    field->contentType = InputField::ContentType::Integer;
    focusField();
    // The first minus, 1, 2 and 5 are kept; the letter, the point and the last minus are dropped,
    // because a minus is accepted only at the start.
    world.ui().typeText("-1a2.5-");
    EXPECT_EQ(field->text(), "-125");
    world.ui().typeText("-");
    EXPECT_EQ(field->text(), "-125");
    field->setText("");
    world.ui().typeText("7-");
    EXPECT_EQ(field->text(), "7");
}

TEST_F(InputFieldTest, ControlCharactersAndTheLimitAreRespected) {
    field->characterLimit = 3;
    focusField();
    // Newline and tab are skipped and do not count towards the limit, so a, b and c fill it and
    // the rest is cut off.
    world.ui().typeText("a\nb\tcде");
    EXPECT_EQ(field->text(), "abc");
    // Neither byte can occur in UTF-8. The length is passed explicitly to make a string of exactly
    // two bytes.
    world.ui().typeText(std::string("\xff\xfe", 2));  // not UTF-8: dropped
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, HidingTheFieldDropsTheFocusQuietly) {
    focusField();
    field->gameObject().setActive(false);
    EXPECT_EQ(world.ui().focusedField(), nullptr);
    world.ui().typeText("x");
    // Becoming visible again must not bring the old focus back, so the text typed next goes
    // nowhere.
    field->gameObject().setActive(true);  // shown again: not focused until tapped
    EXPECT_FALSE(field->isFocused());
    world.ui().typeText("y");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, NonInteractableFieldDoesNotFocus) {
    field->interactable = false;
    focusField();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ShowsThePlaceholderOnlyWhileEmpty) {
    field->placeholder = "amount";
    RecordingPainter p;
    world.ui().draw(p);
    EXPECT_EQ(p.texts(), (Texts{"amount"}));
    // The silent set changes what is drawn but must leave values empty, as checked at the end.
    field->setTextWithoutNotify("40");
    p.calls.clear();
    world.ui().draw(p);
    EXPECT_EQ(p.texts(), (Texts{"40"}));
    EXPECT_TRUE(values.empty());
}

}  // namespace
