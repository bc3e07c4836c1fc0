#include "platform/TApplication.h"

#include "platform/PlatformText.h"
#include "platform/qt/ImageDecoding.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

// QApplication keeps references to argc and argv, so they live beside it.
struct TApplication::QtState {
    int argc = 1;
    char name[9] = "zahlorin";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

namespace {
TApplication TheApplication;
}
TApplication* Application = &TheApplication;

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
    if (!qt_) {
        RequireDisplay();
        qt_ = std::make_unique<QtState>();
        // The controls' own font by default: a control that lays out text before it is
        // given its font (an edit box does so when made) would otherwise load the desktop's
        // font, and its fallbacks, for nothing.
        QApplication::setFont(ToQFont(TFont{}));
    }
    SetTitle(title_);
    SetVersion(version_);
    SetIcon(icon_);
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (qt_ && !title.empty()) {
        // Not the display name: Qt would append that to every window caption.
        QCoreApplication::setApplicationName(ToQString(title));
    }
}

void TApplication::SetVersion(const std::string& version) {
    version_ = version;
    if (qt_ && !version.empty()) {
        QCoreApplication::setApplicationVersion(ToQString(version));
    }
}

void TApplication::SetIcon(std::span<const std::uint8_t> png) {
    icon_ = png;
    if (qt_ && !png.empty()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DecodeImage(png, "PNG"))));
    }
}

void TApplication::ShowException(const Exception& error) {
    const std::string line = PlatformText(TPlatformText::ShownError, error.message());
    std::fprintf(stderr, "%s\n", line.c_str());
}

void TApplication::Run() {
    if (!qt_) {
        Initialize();
    }
    if (!forms_.empty()) {
        forms_.front()->Show();
        QApplication::exec();
    }
    forms_.clear();
    qt_.reset();
}
