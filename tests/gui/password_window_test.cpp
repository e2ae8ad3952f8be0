/*
 * Plays the password editor from choosing an option to the generated page. Done builds the
 * document and leads to the preview, from which a test either returns to the editor or closes the
 * box. The expected captions, examples and documents come from the same core functions and
 * constants that define them, so these tests check that the window passes its fields on correctly
 * rather than the wording of the page.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/codegen/notices.h"
#include "core/scripts/password_page.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

std::string text(const QLabel* label) { return label->text().toStdString(); }

TEST(PasswordWindow, OptionsShowTheirFieldsAndDoneWritesTheAddressBack) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("Password", [&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Password Protection");
        auto* single = window->findChild<QRadioButton*>("Option1");
        auto* perPage = window->findChild<QRadioButton*>("Option2");
        auto* password = window->findChild<QLineEdit*>("Text1");
        auto* passwordLabel = window->findChild<QLabel*>("Label1");
        auto* targetLabel = window->findChild<QLabel*>("Label2");
        auto* example = window->findChild<QLabel*>("Label3");
        // Neither option is chosen at first, and the password box stays hidden until the single
        // password option is picked.
        EXPECT_FALSE(single->isChecked());
        EXPECT_FALSE(perPage->isChecked());
        EXPECT_EQ(single->text().toStdString(), SinglePasswordCaption);
        EXPECT_EQ(perPage->text().toStdString(), PagePerPasswordCaption);
        EXPECT_FALSE(password->isVisible());
        EXPECT_FALSE(passwordLabel->isVisible());
        EXPECT_EQ(text(targetLabel), passwordFormView("").targetCaption);
        EXPECT_EQ(text(example), passwordFormView("").example);

        // A radio button reacts only inside its style's hit area, so the position counts: halfway
        // across and 4 pixels below the top edge.
        QTest::mouseClick(single, Qt::LeftButton, {}, QPoint(single->width() / 2, 4));
        EXPECT_TRUE(single->isChecked());
        EXPECT_TRUE(password->isVisible());
        EXPECT_TRUE(passwordLabel->isVisible());
        EXPECT_EQ(text(example), passwordFormView(SinglePassword).example);
        // Typed while the box is visible; the text must survive the change of option below, which
        // hides the box again.
        typeInto(password, "open sesame");

        click(perPage);
        EXPECT_FALSE(single->isChecked());
        EXPECT_FALSE(password->isVisible());
        EXPECT_EQ(text(targetLabel), "URL of Web page to display when user types in password:");
        EXPECT_EQ(text(example), passwordFormView(PagePerPassword).example);
        // Two slashes at the end show how many Done removes: one goes and one stays.
        typeInto(window->findChild<QWidget*>("Text2"), "http://www.example.com/members//");

        click(window->findChild<QWidget*>("Command2"));  // Done
    });
    // Going back to the editor keeps it loaded after run(), so its controls can still be read at
    // the end of the test.
    steps.click("Preview", "Command3");  // Edit applet
    steps.run([&] { program.app.shell().openWindow(WindowPassword); });
    ASSERT_TRUE(steps.done());

    // Holds the hidden password and the address as typed, with both slashes; the page built from
    // these must equal the one Done produced.
    PasswordSettings expected{std::string(PagePerPassword), "open sesame", "http://www.example.com/members//"};
    EXPECT_EQ(program.app.shell().state().generatedCode, buildPasswordPage(expected).document);
    EXPECT_EQ(program.app.shell().state().appletKind, KindPassword);
    // Comparing the whole list also proves that no other message appeared.
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{wholeDocumentNotice()});
    // Back in the editor: only the last "/" was taken off, in the field too.
    EXPECT_EQ(program.control<QLineEdit>(WindowPassword, "Text2")->text(), "http://www.example.com/members/");
    EXPECT_TRUE(program.control<QRadioButton>(WindowPassword, "Option2")->isChecked());
}

// Leaves both options unchosen and fills in just the target, then opens the editor again to leave
// it through Cancel.
TEST(PasswordWindow, DoneWithNeitherOptionGivesTheOnePasswordPage) {
    GuiProgram program;
    WindowSteps done;
    done.on("Password", [](QWidget* window) { typeInto(window->findChild<QWidget*>("Text2"), "secret.html"); })
        .click("Password", "Command2")  // Done
        .on("Preview", [](QWidget* preview) { preview->close(); });
    done.run([&] { program.app.shell().openWindow(WindowPassword); });
    ASSERT_TRUE(done.done());
    // The option and the password are passed on as empty strings, and the generated code is still
    // held after the preview has closed.
    EXPECT_EQ(program.app.shell().state().generatedCode, buildPasswordPage({"", "", "secret.html"}).document);

    WindowSteps cancel;
    cancel.click("Password", "Command1");  // Cancel
    cancel.run([&] { program.app.shell().openWindow(WindowPassword); });
    ASSERT_TRUE(cancel.done());
    // Lets queued events finish first, so that the state read next is the one after unloading.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowPassword), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing
