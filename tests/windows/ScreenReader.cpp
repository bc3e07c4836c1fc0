// Reads the running program from another process the way a Windows screen reader does, through
// MSAA: the form's client object (AccessibleObjectFromWindow), its children with their role,
// name, value, description, help, key and state (AccessibleChildren), and the WinEvents the
// program raises, each read back through AccessibleObjectFromEvent by an out-of-context hook
// that listens to every process (the only kind Wine delivers another process's events to).
// It types a right and a wrong answer, presses Alt+Z twice, switches memorize on and off and
// chooses a table by its F-key, and checks what a blind child would hear.
//
//   screen-reader EXE
//
// Every failed check prints one line; the exit status is 0 when all held. Every wait is for a
// state and ends as soon as it holds; ZAHLORIN_DRIVER_PATIENCE (a whole factor, 1 unless set)
// stretches the limits for an emulated machine.
#include "Patience.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr wchar_t Title[] = L"Zahlorin v 1.0 Beta";

// IAccessible's id. The import library of oleacc also exports a symbol of that name, a
// function's, which the linker may take for the GUID: the id is spelled out here.
constexpr IID AccessibleId = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

int Failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    if (!ok)
        ++Failures;
}

// Waits for the condition while handling this thread's messages, through which the hook's
// events arrive.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(Limit(milliseconds));
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

std::string Utf8(const wchar_t* text) {
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 1 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

// --- Reading objects -------------------------------------------------------------------------

struct Node {
    int Depth = 0;
    long Role = 0;
    std::string Name, Value, Description, Help, Key;
    long State = 0;
    RECT Box{};

    // Every text a screen reader could say of the object.
    std::vector<const std::string*> Fields() const {
        return {&Name, &Value, &Description, &Help, &Key};
    }
};

std::string Text(IAccessible* object, VARIANT child,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    std::string result;
    if (SUCCEEDED((object->*get)(child, &text)) && text) {
        result = Utf8(text);
        SysFreeString(text);
    }
    return result;
}

Node Describe(IAccessible* object, long id, int depth) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    Node node;
    node.Depth = depth;
    VARIANT value{};
    if (SUCCEEDED(object->get_accRole(child, &value)) && value.vt == VT_I4)
        node.Role = value.lVal;
    VariantClear(&value);
    if (SUCCEEDED(object->get_accState(child, &value)) && value.vt == VT_I4)
        node.State = value.lVal;
    VariantClear(&value);
    node.Name = Text(object, child, &IAccessible::get_accName);
    node.Value = Text(object, child, &IAccessible::get_accValue);
    node.Description = Text(object, child, &IAccessible::get_accDescription);
    node.Help = Text(object, child, &IAccessible::get_accHelp);
    node.Key = Text(object, child, &IAccessible::get_accKeyboardShortcut);
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, child)))
        node.Box = {left, top, left + width, top + height};
    return node;
}

void Walk(IAccessible* object, int depth, std::vector<Node>& nodes) {
    long count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0)
        return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got)))
        return;
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(AccessibleId,
                                                         reinterpret_cast<void**>(&inner)))) {
                nodes.push_back(Describe(inner, CHILDID_SELF, depth));
                Walk(inner, depth + 1, nodes);
                inner->Release();
            }
        } else if (child.vt == VT_I4) {
            nodes.push_back(Describe(object, child.lVal, depth));
        }
        VariantClear(&child);
    }
}

std::vector<Node> Tree(HWND window) {
    std::vector<Node> nodes;
    IAccessible* client = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(
        window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId, reinterpret_cast<void**>(&client));
    if (FAILED(found) || !client) {
        std::printf("  no client object: 0x%08lx\n", static_cast<unsigned long>(found));
        return nodes;
    }
    nodes.push_back(Describe(client, CHILDID_SELF, 0));
    Walk(client, 1, nodes);
    client->Release();
    return nodes;
}

std::string RoleName(long role) {
    wchar_t text[64] = {};
    GetRoleTextW(static_cast<DWORD>(role), text, 64);
    return Utf8(text);
}

void Print(const Node& node) {
    std::printf("  %*s[%s] name \"%s\" value \"%s\" description \"%s\" key \"%s\" state 0x%lx\n",
                2 * node.Depth, "", RoleName(node.Role).c_str(), node.Name.c_str(),
                node.Value.c_str(), node.Description.c_str(), node.Key.c_str(), node.State);
}

const Node* Find(const std::vector<Node>& nodes, long role, const std::string& name) {
    for (const Node& node : nodes)
        if (node.Role == role && node.Name == name)
            return &node;
    return nullptr;
}

// The node `offset` places after the one with this role and name, in the faces' order.
const Node* Beside(const std::vector<Node>& nodes, const std::string& name, int offset) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].Name == name) {
            const long at = static_cast<long>(i) + offset;
            return at >= 0 && at < static_cast<long>(nodes.size()) ? &nodes[at] : nullptr;
        }
    }
    return nullptr;
}

// --- Events --------------------------------------------------------------------------------

struct Event {
    DWORD Type;
    Node Object;
};

DWORD ProgramProcess = 0;
std::vector<Event> Events;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD type, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    DWORD owner = 0;
    if (!window || (GetWindowThreadProcessId(window, &owner), owner != ProgramProcess))
        return;
    switch (type) {
    case EVENT_OBJECT_NAMECHANGE:
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
    case EVENT_OBJECT_STATECHANGE:
    case EVENT_OBJECT_FOCUS:
    case EVENT_OBJECT_LIVEREGIONCHANGED:
    case EVENT_SYSTEM_ALERT:
        break;
    default:
        return;
    }
    // Reading the object calls into the program, and while this thread waits for the answer
    // COM hands it the next events: each takes its place in the order heard first.
    const std::size_t place = Events.size();
    Events.push_back({type, {}});
    IAccessible* source = nullptr;
    VARIANT id{};
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(child), &source, &id)) ||
        !source)
        return;
    Events[place].Object = Describe(source, id.vt == VT_I4 ? id.lVal : CHILDID_SELF, 0);
    source->Release();
    std::printf("  event %zu 0x%04lx:", place, type);
    Print(Events[place].Object);
}

// The first event of this type from an object of this role (and name, unless empty) since
// `from`, as its place in Events.
long Heard(std::size_t from, DWORD type, long role, const std::string& name = {}) {
    for (std::size_t i = from; i < Events.size(); ++i)
        if (Events[i].Type == type && Events[i].Object.Role == role &&
            (name.empty() || Events[i].Object.Name == name))
            return static_cast<long>(i);
    return -1;
}

bool WaitToHear(std::size_t from, DWORD type, long role, const std::string& name) {
    return PumpUntil([&] { return Heard(from, type, role, name) >= 0; }, 5000);
}

// --- Driving ---------------------------------------------------------------------------------

void PostKey(HWND window, WORD key) {
    const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    PostMessageA(window, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageA(window, WM_KEYUP, key, 1 | (scan << 16) | (3u << 30));
}

// Keys as the keyboard types them, to whichever window of the program has the focus.
void Type(std::initializer_list<WORD> held, WORD key) {
    std::vector<INPUT> inputs;
    auto add = [&inputs](WORD virtualKey, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    for (WORD modifier : held)
        add(modifier, false);
    add(key, false);
    add(key, true);
    for (WORD modifier : held)
        add(modifier, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Presses the form's child of this name by its default action, as a screen reader's command
// does; true when the program took it.
bool Press(HWND window, const std::string& name) {
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
                                          reinterpret_cast<void**>(&client))) ||
        !client)
        return false;
    long count = 0;
    client->get_accChildCount(&count);
    bool pressed = false;
    for (long id = 1; id <= count && !pressed; ++id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        IDispatch* dispatch = nullptr;
        IAccessible* object = nullptr;
        if (client->get_accChild(child, &dispatch) != S_OK || !dispatch)
            continue;
        if (SUCCEEDED(dispatch->QueryInterface(AccessibleId, reinterpret_cast<void**>(&object)))) {
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            if (Text(object, self, &IAccessible::get_accName) == name)
                pressed = SUCCEEDED(object->accDoDefaultAction(self));
            object->Release();
        }
        dispatch->Release();
    }
    client->Release();
    return pressed;
}

struct Question {
    std::string Factor, Table, Words;
    const Node* Product = nullptr;
};

// The question as the tree reads it: the factor, "*   =" and the table, then the product.
Question AskedIn(const std::vector<Node>& nodes) {
    Question question;
    const Node* factor = Beside(nodes, "*   =", -1);
    const Node* table = Beside(nodes, "*   =", 1);
    if (factor && table) {
        question.Factor = factor->Name;
        question.Table = table->Name;
        question.Words = factor->Name + " mal " + table->Name;
    }
    question.Product = Beside(nodes, "*   =", 2);
    return question;
}

std::string Product(const Question& question) {
    return std::to_string(std::atoi(question.Factor.c_str()) * std::atoi(question.Table.c_str()));
}

// The whole numbers in a text.
std::vector<std::string> Numbers(const std::string& text) {
    std::vector<std::string> numbers;
    std::string digits;
    for (char c : text + ' ') {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!digits.empty()) {
            numbers.push_back(digits);
            digits.clear();
        }
    }
    return numbers;
}

bool Overlaps(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

int Run(const std::string& exe) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + exe + "\"";
    Check(CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &process) != FALSE,
          "starts " + exe);
    ProgramProcess = process.dwProcessId;
    HWND window = nullptr;
    PumpUntil(
        [&] {
            window = FindWindowW(nullptr, Title);
            DWORD owner = 0;
            if (window)
                GetWindowThreadProcessId(window, &owner);
            return window && owner == ProgramProcess && IsWindowVisible(window);
        },
        20000);
    Check(window != nullptr, "the program's window");
    if (!window)
        return 1;
    // Every process: a hook on the program's process id alone hears nothing under Wine.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    Check(hook != nullptr, "an out-of-context WinEvent hook");
    SetForegroundWindow(window);
    PumpUntil([] { return false; }, 500);

    std::vector<Node> nodes = Tree(window);
    for (const Node& node : nodes)
        Print(node);
    Check(nodes.size() > 30, "the form's client object holds the controls (" +
                                 std::to_string(nodes.size()) + " objects)");
    if (nodes.size() <= 30)
        return 1;
    Check(nodes[0].Role == ROLE_SYSTEM_CLIENT && nodes[0].Name == "Zahlorin v 1.0 Beta",
          "the client is named by the title");

    // The question and the covered product.
    Question question = AskedIn(nodes);
    Check(!question.Factor.empty() && !question.Table.empty(),
          "the question reads \"" + question.Factor + " * " + question.Table + "\"");
    const Node* edit = Find(nodes, ROLE_SYSTEM_TEXT, "Antwort");
    Check(edit != nullptr, "an editable text named \"Antwort\"");
    if (!edit || !question.Product)
        return 1;
    Check(edit->Description == question.Words, "the answer box's description is the question \"" +
                                                   question.Words + "\" (is \"" +
                                                   edit->Description + "\")");
    Check(edit->State & STATE_SYSTEM_FOCUSED, "the answer box has the focus");
    const Node product = *question.Product;
    Check(product.Role == ROLE_SYSTEM_STATICTEXT && Overlaps(product.Box, edit->Box),
          "the product's static text lies under the answer box");
    bool silent = true;
    for (const std::string* field : product.Fields())
        silent = silent && field->empty();
    Check(silent, "the covered product has no name, value, description, help or key");
    // Nor from any other object as a number of its texts, but from those whose number may
    // equal it by chance (the picture buttons, the limit, the counters, the factors) and
    // where the question says it itself (a factor of 1).
    const std::vector<const Node*> numbers = {
        Beside(nodes, "Sie üben jetzt bis:", 1), Beside(nodes, "Bis jetzt Richtig ! :", 1),
        Beside(nodes, "Bis jetzt Falsch ! :", 1), Beside(nodes, "*   =", -1),
        Beside(nodes, "*   =", 1)};
    const std::string hidden = Product(question);
    for (const Node& node : nodes) {
        if (node.Role == ROLE_SYSTEM_PUSHBUTTON || hidden == question.Factor ||
            hidden == question.Table ||
            std::find(numbers.begin(), numbers.end(), &node) != numbers.end())
            continue;
        for (const std::string* field : node.Fields())
            for (const std::string& number : Numbers(*field))
                if (number == hidden)
                    Check(false,
                          "the covered product " + hidden + " is read from \"" + node.Name + "\"");
    }

    // Counters and the limit, each right after its caption.
    for (const char* caption : {"Bis jetzt Richtig ! :", "Bis jetzt Falsch ! :"})
        Check(Find(nodes, ROLE_SYSTEM_STATICTEXT, caption) != nullptr,
              std::string("a static text \"") + caption + "\"");
    const Node* rights = Beside(nodes, "Bis jetzt Richtig ! :", 1);
    const Node* wrongs = Beside(nodes, "Bis jetzt Falsch ! :", 1);
    Check(rights && wrongs && rights->Name == "0" && wrongs->Name == "0", "both counters read 0");
    const Node* limit = Beside(nodes, "Sie üben jetzt bis:", 1);
    Check(limit && limit->Name == "10", "the limit reads 10 after \"Sie üben jetzt bis:\"");

    // The picture buttons, with their keys and hints.
    const struct {
        const char* Name;
        const char* Key;
        const char* Hint;
    } pictures[] = {
        {"x 2", "F2", "Hier lernen Sie mit x 2."},
        {"x 3", "F3", "Hier lernen Sie mit x 3."},
        {"x 4", "F4", "Hier lernen Sie mit x 4."},
        {"x 5", "F5", "Hier lernen Sie mit x 5."},
        {"x 6", "F6", "Hier lernen Sie mit x 6."},
        {"x 7", "F7", "Hier lernen Sie mit x 7."},
        {"x 8", "F8", "Hier lernen Sie mit x 8."},
        {"x 9", "F9", "Hier lernen Sie mit x 9."},
        {"Bis 20", "Ctrl+2", "Hier können Sie bestimmen, ob Sie bis 20 lernen wollen."},
        {"Bis 10", "Ctrl+1", "Hier können Sie bestimmen, ob Sie bis 10 lernen wollen."},
    };
    for (const auto& picture : pictures) {
        const Node* button = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, picture.Name);
        Check(button && button->Key == picture.Key && button->Description == picture.Hint,
              std::string("a push button \"") + picture.Name + "\", key " + picture.Key +
                  ", described by its hint");
    }

    // The native controls as themselves.
    const Node* show = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, "Das richtige Zeigen");
    Check(show && show->Key == "Alt+Z" &&
              show->Description == "Hier können Sie sich das richtige anzeigen lassen.",
          "a push button \"Das richtige Zeigen\", Alt+Z, with its hint");
    const Node* quit = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, "Keine lust mehr !!!!");
    Check(quit && quit->Key == "Alt+K", "a push button \"Keine lust mehr !!!!\", Alt+K");
    const Node* next = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, "Weiter nächstes");
    Check(next && (next->State & STATE_SYSTEM_UNAVAILABLE), "\"Weiter nächstes\" is unavailable");
    const Node* memorize = Find(nodes, ROLE_SYSTEM_CHECKBUTTON, "Erst mal einprägen !!");
    Check(memorize && !(memorize->State & STATE_SYSTEM_CHECKED),
          "an unchecked check box \"Erst mal einprägen !!\"");
    const Node* message = Find(nodes, ROLE_SYSTEM_ALERT, "Meldung");
    Check(message != nullptr, "an alert \"Meldung\" for the message");

    // A right answer: the message, then the new question, without moving anything.
    std::size_t from = Events.size();
    HWND editWindow = FindWindowExW(window, nullptr, L"Edit", nullptr);
    for (char digit : Product(question))
        PostKey(editWindow, static_cast<WORD>(digit));
    PostKey(editWindow, VK_RETURN);
    Check(WaitToHear(from, EVENT_OBJECT_LIVEREGIONCHANGED, ROLE_SYSTEM_ALERT, "Meldung"),
          "a right answer: the message's live region changed");
    nodes = Tree(window);
    question = AskedIn(nodes);
    const long said =
        Heard(from, EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT, "Das ist richtig!!");
    const long then = Heard(said < 0 ? from : static_cast<std::size_t>(said),
                            EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT, question.Words);
    Check(said >= 0 && then > said,
          "heard \"Das ist richtig!!\", then the new question \"" + question.Words + "\"");
    const Node* line = Beside(nodes, "Meldung", 1);
    const Node* after = Beside(nodes, "Meldung", 2);
    Check(line && after && line->Name == "Das ist richtig!!" && after->Name == question.Words,
          "the message's lines read the judgement and the new question");
    rights = Beside(nodes, "Bis jetzt Richtig ! :", 1);
    Check(rights && rights->Name == "1", "the right counter reads 1");
    edit = Find(nodes, ROLE_SYSTEM_TEXT, "Antwort");
    Check(edit && edit->Description == question.Words,
          "the answer box is described by the new question");

    // A wrong one.
    from = Events.size();
    for (char digit : std::to_string(std::atoi(Product(question).c_str()) + 1))
        PostKey(editWindow, static_cast<WORD>(digit));
    PostKey(editWindow, VK_RETURN);
    Check(WaitToHear(from, EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT, "Das ist falsch!!"),
          "a wrong answer: heard \"Das ist falsch!!\"");
    PumpUntil([&] { return Heard(from, EVENT_OBJECT_LIVEREGIONCHANGED, ROLE_SYSTEM_ALERT) >= 0; },
              3000);
    nodes = Tree(window);
    question = AskedIn(nodes);
    wrongs = Beside(nodes, "Bis jetzt Falsch ! :", 1);
    Check(wrongs && wrongs->Name == "1", "the wrong counter reads 1");

    // Alt+Z uncovers the product, which takes the focus and is read; the second gives the
    // focus back to the answer box.
    from = Events.size();
    Type({VK_MENU}, 'Z');
    Check(WaitToHear(from, EVENT_OBJECT_FOCUS, ROLE_SYSTEM_STATICTEXT, Product(question)),
          "Alt+Z: the focus goes to the uncovered product " + Product(question));
    nodes = Tree(window);
    const Node* uncovered = AskedIn(nodes).Product;
    Check(uncovered && uncovered->Name == Product(question) &&
              (uncovered->State & STATE_SYSTEM_FOCUSED),
          "the uncovered product reads " + Product(question) + " and has the focus");
    Check(Heard(from, EVENT_OBJECT_FOCUS, ROLE_SYSTEM_CLIENT) < 0 ||
              Heard(from, EVENT_OBJECT_FOCUS, ROLE_SYSTEM_CLIENT) <
                  Heard(from, EVENT_OBJECT_FOCUS, ROLE_SYSTEM_STATICTEXT),
          "the bare window is not the last focus heard");
    from = Events.size();
    Type({VK_MENU}, 'Z');
    Check(WaitToHear(from, EVENT_OBJECT_FOCUS, ROLE_SYSTEM_TEXT, "Antwort"),
          "the second Alt+Z gives the answer box the focus");
    nodes = Tree(window);
    question = AskedIn(nodes);
    bool covered = question.Product != nullptr;
    for (const std::string* field :
         question.Product ? question.Product->Fields() : std::vector<const std::string*>{})
        covered = covered && field->empty();
    Check(covered, "the product is covered and unreadable again");

    // Memorize on: the check box is checked, the product shows; off again.
    HWND box = FindWindowExW(window, nullptr, L"Button", L"Erst mal einprägen !!");
    from = Events.size();
    PostMessageW(box, BM_CLICK, 0, 0);
    Check(PumpUntil(
              [&] {
                  for (std::size_t i = from; i < Events.size(); ++i)
                      if (Events[i].Type == EVENT_OBJECT_STATECHANGE &&
                          Events[i].Object.Role == ROLE_SYSTEM_CHECKBUTTON &&
                          (Events[i].Object.State & STATE_SYSTEM_CHECKED))
                          return true;
                  return false;
              },
              5000),
          "memorize on: the check box is heard checked");
    nodes = Tree(window);
    question = AskedIn(nodes);
    Check(question.Product && question.Product->Name == Product(question),
          "in memorize the product reads " + Product(question));
    PostMessageW(box, BM_CLICK, 0, 0);
    PumpUntil([&] { return IsWindowVisible(editWindow) != FALSE; }, 5000);

    // A table by its F-key: the question's table is heard changing to it.
    SetFocus(nullptr);
    from = Events.size();
    Type({}, VK_F7);
    Check(WaitToHear(from, EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT, "7"),
          "F7: the table is heard changing to 7");
    nodes = Tree(window);
    question = AskedIn(nodes);
    edit = Find(nodes, ROLE_SYSTEM_TEXT, "Antwort");
    Check(question.Table == "7" && edit && edit->Description == question.Words,
          "the question is of the table 7 and describes the answer box");

    // A picture button pressed by a screen reader's command, not by a key.
    from = Events.size();
    Check(Press(window, "x 3"), "the push button \"x 3\" is pressed by its default action");
    Check(WaitToHear(from, EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT, "3"),
          "the table is heard changing to 3");

    UnhookWinEvent(hook);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, Limit(10000));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return Failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen-reader EXE\n");
        return 2;
    }
    CoInitialize(nullptr);
    const int status = Run(argv[1]);
    CoUninitialize();
    return status;
}
