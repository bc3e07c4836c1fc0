/*
 * StartUp registers the picture classes, then sets up the application and creates Form1; ShutDown
 * unregisters them again once the message loop has ended.
 */
#include "ui/Startup.h"

#include "gif/DFGif.h"
#include "platform/TApplication.h"
#include "platform/TJPEGImage.h"
#include "resources/Artwork.h"
#include "ui/Unit1.h"

void RegisterPictureClasses() {
    RegisterGIFImage();
    RegisterJPEGImage();
}

void UnregisterPictureClasses() {
    UnregisterJPEGImage();
    UnregisterGIFImage();
}

void StartUp(const std::string& version) {
    // Runs before CreateForm, whose design reads its banners by the registered class names.
    RegisterPictureClasses();
    Application->Initialize();
    Application->SetTitle("Zahlorin");
    Application->SetDesktopFileName(ZAHLORIN_APP_ID);
    Application->SetVersion(version);
    Application->SetIcon(Artwork::ProgramIcon());
    Application->CreateForm(Form1);
}

void ShutDown() {
    UnregisterPictureClasses();
}
