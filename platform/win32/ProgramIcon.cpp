/*
 * Finds the executable's first icon group once and loads it at the system's small or large icon
 * size, or gives null when the program carries none.
 */
#include "platform/win32/ProgramIcon.h"

#include <string>

namespace {

// A group is named either by an integer id or by text.
struct IconGroup {
    bool Found = false;
    LPCSTR Number = nullptr; // MAKEINTRESOURCE, or 0 for a named group
    std::string Name;

    LPCSTR Id() const { return Number != nullptr ? Number : Name.c_str(); }
};

// A named group's text lives only during the enumeration, so it is copied.
BOOL CALLBACK TakeFirst(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    auto* group = reinterpret_cast<IconGroup*>(found);
    group->Found = true;
    if (IS_INTRESOURCE(name)) {
        group->Number = name;
    } else {
        group->Name = name;
    }
    // Returning FALSE stops the enumeration after the first group.
    return FALSE;
}

const IconGroup& FirstIconGroup() {
    // The enumeration runs only on the first call, so every later call reuses its result.
    static const IconGroup group = [] {
        IconGroup first;
        ::EnumResourceNamesA(::GetModuleHandleA(nullptr), RT_GROUP_ICON, TakeFirst,
                             reinterpret_cast<LONG_PTR>(&first));
        return first;
    }();
    return group;
}

} // namespace

HICON ProgramIcon(bool forTitleBar) {
    const IconGroup& group = FirstIconGroup();
    if (!group.Found) {
        return nullptr;
    }
    const int width = ::GetSystemMetrics(forTitleBar ? SM_CXSMICON : SM_CXICON);
    const int height = ::GetSystemMetrics(forTitleBar ? SM_CYSMICON : SM_CYICON);
    // LR_SHARED hands back a shared icon that the caller must not destroy.
    return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), group.Id(), IMAGE_ICON,
                                           width, height, LR_SHARED));
}
