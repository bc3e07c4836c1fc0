#include "platform/Shell.h"

#include "platform/qt/QtConvert.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpen(const std::string& url) {
    const QUrl address(ToQString(url), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != "https" && scheme != "http")) {
        return;
    }
    QDesktopServices::openUrl(address);
}
