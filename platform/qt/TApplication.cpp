#include "platform/TApplication.h"

#include "platform/PlatformText.h"
#include "platform/qt/GermanQtTexts.h"
#include "platform/qt/ImageDecoding.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's messages while it connects to the display are held back: a display that cannot be
// opened ends in Qt's fatal message and an abort, which becomes one line and exit status 1.
// Once connected, the held messages go on to the usual handler.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};
QtMessageHandler UsualHandler = nullptr;
std::vector<HeldMessage> HeldMessages;

std::string DisplayName() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = PlatformText(TPlatformText::DisplayNotOpened, DisplayName());
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1); // the half-made application cannot be taken down in order
    }
    HeldMessages.push_back({type, context.category ? context.category : "", text});
}

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    UsualHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(UsualHandler);
    for (const HeldMessage& message : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        UsualHandler(message.Type, context, message.Text);
    }
    HeldMessages.clear();
    return application;
}

} // namespace

namespace {

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without a display Qt's X11 and Wayland plugins abort the process with a core dump; say
// what is missing instead and end with a plain failure.
void RequireDisplay() {
    if (HasEnv("QT_QPA_PLATFORM") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY")) {
        return;
    }
    std::fprintf(stderr, "%s\n", PlatformText(TPlatformText::NoDisplay).c_str());
    std::exit(1);
}

// The Qt side of the application. QApplication keeps references to argc and argv, so they
// live beside it.
class QtApplicationPeer : public TApplicationPeer {
public:
    QtApplicationPeer() {
        if (LoadGermanQtTexts(germanTexts_)) {
            QCoreApplication::installTranslator(&germanTexts_);
        }
        // The controls' own font by default: a control that lays out text before it is
        // given its font (an edit box does so when made) would otherwise load the desktop's
        // font, and its fallbacks, for nothing.
        QApplication::setFont(ToQFont(TFont{}));
    }

    // An empty setting leaves Qt's own.
    void Changed(const TApplication& application, TApplicationChange what) override {
        switch (what) {
        case TApplicationChange::Title:
            if (!application.Title().empty()) {
                // Not the display name: Qt would append that to every window caption.
                QCoreApplication::setApplicationName(ToQString(application.Title()));
            }
            break;
        case TApplicationChange::DesktopFileName:
            if (!application.DesktopFileName().empty()) {
                QGuiApplication::setDesktopFileName(ToQString(application.DesktopFileName()));
            }
            break;
        case TApplicationChange::Version:
            if (!application.Version().empty()) {
                QCoreApplication::setApplicationVersion(ToQString(application.Version()));
            }
            break;
        case TApplicationChange::Icon:
            if (!application.Icon().empty()) {
                QApplication::setWindowIcon(
                    QIcon(QPixmap::fromImage(DecodeImage(application.Icon(), "PNG"))));
            }
            break;
        }
    }

    void Run(TForm& main) override {
        main.Show();
        QApplication::exec();
    }

private:
    int argc_ = 1;
    char name_[9] = "zahlorin";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_{ConnectToDisplay(argc_, argv_)};
    // Removes itself from the application when it goes, before the application does.
    QTranslator germanTexts_;
};

} // namespace

std::unique_ptr<TApplicationPeer> NewApplicationPeer() {
    RequireDisplay();
    return std::make_unique<QtApplicationPeer>();
}

void TApplication::ShowException(const Exception& error) {
    const std::string line = PlatformText(TPlatformText::ShownError, error.message());
    std::fprintf(stderr, "%s\n", line.c_str());
}
