#pragma once

// The program's start-up and shut-down around its message loop, shared by the main block
// and the start-up benchmark.

#include <string>

// The picture classes the window design names by class name: TGIFImage and TJPEGImage.
void RegisterPictureClasses();
void UnregisterPictureClasses();

// Everything before the message loop: the picture classes, the application object with its
// title, version and icon, and the main window Form1 made from its design.
void StartUp(const std::string& version);
// After the message loop has ended: the picture classes leave the picture system.
void ShutDown();
