#include "platform/TControl.h"

#include "platform/TApplication.h"

void TControl::ReportError(const Exception& error) {
    Application->ShowException(error);
}
