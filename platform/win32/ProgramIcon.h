#pragma once

#include "platform/win32/WinApi.h"

// The program's icon from its own resources (the first icon group the executable carries),
// at the system's size for title bars (`forTitleBar`) or for the task switcher; 0 without one.
HICON ProgramIcon(bool forTitleBar);
