// The main block: start-up of the program.

#include "platform/FontSubstitutes.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

int main() {
    Application->Initialize();
    InstallFontSubstitutes();
    Application->SetTitle("Zahlorin");
    Application->SetVersion(ZAHLORIN_VERSION);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
