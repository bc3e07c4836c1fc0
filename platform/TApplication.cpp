/*
 * Holds the application's settings and passes each change to the backend peer once the peer
 * exists. Initialize makes the peer and replays all four settings, so values set before it still
 * reach the desktop. Run initializes if needed and runs the first form created as the main window.
 * It then frees the forms and the peer.
 */
#include "platform/TApplication.h"

namespace {
// Application points at this static object, so it exists before any code uses it.
TApplication TheApplication;
}

TApplication* Application = &TheApplication;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    if (!peer_) {
        peer_ = NewApplicationPeer();
    }
    for (const auto what : {TApplicationChange::Title, TApplicationChange::DesktopFileName,
                            TApplicationChange::Version, TApplicationChange::Icon}) {
        peer_->Changed(*this, what);
    }
}

void TApplication::Tell(TApplicationChange what) {
    if (peer_) {
        peer_->Changed(*this, what);
    }
}

void TApplication::SetTitle(const std::string& title) {
    if (title != title_) {
        title_ = title;
        Tell(TApplicationChange::Title);
    }
}

void TApplication::SetDesktopFileName(const std::string& name) {
    if (name != desktopFileName_) {
        desktopFileName_ = name;
        Tell(TApplicationChange::DesktopFileName);
    }
}

void TApplication::SetVersion(const std::string& version) {
    if (version != version_) {
        version_ = version;
        Tell(TApplicationChange::Version);
    }
}

void TApplication::SetIcon(std::span<const std::uint8_t> png) {
    // Compares the span's address and size, not its bytes: the same PNG at another address counts
    // as a change.
    if (png.data() != icon_.data() || png.size() != icon_.size()) {
        icon_ = png;
        Tell(TApplicationChange::Icon);
    }
}

void TApplication::Run() {
    if (!peer_) {
        Initialize();
    }
    if (!forms_.empty()) {
        peer_->Run(*forms_.front());
    }
    // The forms are freed before the peer they were shown through.
    forms_.clear();
    peer_.reset();
}
