#include "platform/TCanvas.h"

#include "platform/win32/CanvasPeer.h"

#include <utility>

TCanvas::TCanvas(std::unique_ptr<TCanvasPeer> Peer) : FPeer(std::move(Peer)) {}

TCanvas::~TCanvas() = default;
