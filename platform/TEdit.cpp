#include "platform/TEdit.h"

void TEdit::KeyPress(char& key) {
    if (onKeyPress_) {
        onKeyPress_(this, key);
    }
}
