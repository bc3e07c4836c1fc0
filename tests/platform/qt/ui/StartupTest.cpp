// The program's own start-up, as the main block runs it (on the offscreen platform, with an
// English locale): the desktop entry it names and Qt's texts in German.

#include "ui/Startup.h"
#include "platform/TApplication.h"
#include "platform/qt/ControlPeer.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The rest of the main block: the message loop, ended at once, and the shut-down after it,
// which take the window and the Qt application down in order.
void RunAndShutDown() {
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    Application->Run();
    ShutDown();
}

TEST(StartupTest, TheRunningProgramNamesItsDesktopEntry) {
    StartUp("1.2.3");
    const QString id = QGuiApplication::desktopFileName();
    EXPECT_EQ(id.toStdString(), "org.example.zahlorin");

    // The X window's class is named after the program's first argument; docks match it to
    // the entry's StartupWMClass.
    QFile entry(QStringLiteral(ZAHLORIN_RESOURCES_DIR "/") + id + QStringLiteral(".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString wanted =
        QStringLiteral("StartupWMClass=") + QCoreApplication::arguments().value(0) + "\n";
    EXPECT_TRUE(QString::fromUtf8(entry.readAll()).contains(wanted))
        << "the entry lacks " << wanted.toStdString();
    RunAndShutDown();
}

TEST(StartupTest, TheAnswerBoxsContextMenuIsGermanWhateverTheLocale) {
    StartUp("1.2.3");
    auto* box = qobject_cast<QLineEdit*>(Widget(*Form1->Edit1));
    ASSERT_NE(box, nullptr);
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // "&Kopieren\tStrg+C": the keys, where shown, follow a tab; which keys the desktop
        // theme binds (Redo) may vary, their German names may not.
        const QStringList parts = action->text().split(QLatin1Char('\t'));
        texts << parts.front();
        if (parts.size() > 1) {
            EXPECT_TRUE(parts.back().startsWith(QStringLiteral("Strg+")))
                << parts.back().toStdString();
        }
    }
    EXPECT_EQ(texts.join(QStringLiteral(" | ")).toStdString(),
              "&Rückgängig | Wieder&herstellen | &Ausschneiden | &Kopieren | Einf&ügen | Löschen | "
              "Alles auswählen");
    menu.reset(); // before the application goes
    RunAndShutDown();
}

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs this program at build time too, where no display may be set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
