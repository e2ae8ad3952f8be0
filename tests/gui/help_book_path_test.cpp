// Where the program looks for its help book: beside itself in the build tree, in the data folder
// of an installed program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/shell/help_viewer.h"

namespace {

void writeBook(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("<html></html>");
}

class HelpBookPath : public ::testing::Test {
protected:
    // The system's data folders stay out of it: an installed Quillon must not answer for the test.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", prefix_.filePath("home-data").toUtf8());
        qputenv("XDG_DATA_DIRS", prefix_.filePath("system-data").toUtf8());
    }
    QTemporaryDir prefix_;
    QString bin() const { return prefix_.filePath("bin"); }
    QString beside() const { return prefix_.filePath("bin/help/quillon.html"); }
    QString installed() const { return prefix_.filePath("share/quillon/help/quillon.html"); }
};

TEST_F(HelpBookPath, InstalledBookIsFoundInTheDataFolder) {
    ASSERT_TRUE(QDir().mkpath(bin()));
    writeBook(installed());
    EXPECT_EQ(quillon::gui::helpBookPathFor(bin()), installed());
}

TEST_F(HelpBookPath, BookBesideTheProgramComesFirst) {
    writeBook(installed());
    writeBook(beside());
    EXPECT_EQ(quillon::gui::helpBookPathFor(bin()), beside());
}

TEST_F(HelpBookPath, WithoutABookThePathBesideTheProgramIsNamed) {
    ASSERT_TRUE(QDir().mkpath(bin()));
    EXPECT_EQ(quillon::gui::helpBookPathFor(bin()), beside());
}

}  // namespace
