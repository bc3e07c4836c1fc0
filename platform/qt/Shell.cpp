/*
 * Opens a web address with the desktop's handler; strict parsing leaves a malformed address
 * invalid.
 */
#include "platform/Shell.h"

#include "platform/qt/QtConvert.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebAddress(const std::string& url) {
    QDesktopServices::openUrl(QUrl(ToQString(url), QUrl::StrictMode));
}
