#include "platform/TCanvas.h"

#include "platform/qt/CanvasPeer.h"

TCanvas::TCanvas(std::unique_ptr<TCanvasPeer> Peer) : FPeer(std::move(Peer)) {}

TCanvas::~TCanvas() = default;
