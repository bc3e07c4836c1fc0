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

// The Qt side of the application. QApplication keeps references to argc and argv, so they
// live beside it.
class TApplicationPeer {
public:
    int argc = 1;
    char name[9] = "zahlorin";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application{ConnectToDisplay(argc, argv)};
    // Removes itself from the application when it goes, before the application does.
    QTranslator germanTexts;
};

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

} // namespace

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    if (!peer_) {
        RequireDisplay();
        peer_ = std::make_unique<TApplicationPeer>();
        if (LoadGermanQtTexts(peer_->germanTexts)) {
            QCoreApplication::installTranslator(&peer_->germanTexts);
        }
        // The controls' own font by default: a control that lays out text before it is
        // given its font (an edit box does so when made) would otherwise load the desktop's
        // font, and its fallbacks, for nothing.
        QApplication::setFont(ToQFont(TFont{}));
    }
    SetTitle(title_);
    SetDesktopFileName(desktopFileName_);
    SetVersion(version_);
    SetIcon(icon_);
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (peer_ && !title.empty()) {
        // Not the display name: Qt would append that to every window caption.
        QCoreApplication::setApplicationName(ToQString(title));
    }
}

void TApplication::SetDesktopFileName(const std::string& name) {
    desktopFileName_ = name;
    if (peer_ && !name.empty()) {
        QGuiApplication::setDesktopFileName(ToQString(name));
    }
}

void TApplication::SetVersion(const std::string& version) {
    version_ = version;
    if (peer_ && !version.empty()) {
        QCoreApplication::setApplicationVersion(ToQString(version));
    }
}

void TApplication::SetIcon(std::span<const std::uint8_t> png) {
    icon_ = png;
    if (peer_ && !png.empty()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DecodeImage(png, "PNG"))));
    }
}

void TApplication::ShowException(const Exception& error) {
    const std::string line = PlatformText(TPlatformText::ShownError, error.message());
    std::fprintf(stderr, "%s\n", line.c_str());
}

void TApplication::Run() {
    if (!peer_) {
        Initialize();
    }
    if (!forms_.empty()) {
        forms_.front()->Show();
        QApplication::exec();
    }
    forms_.clear();
    peer_.reset();
}
