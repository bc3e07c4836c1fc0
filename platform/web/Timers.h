#pragma once

// The page's timers behind TTimer. They count down only once the program's event loop runs
// (the page's, after TApplication::Run): a timer started before waits for it.

// The event loop runs: the timers started so far begin to count.
void StartTimers();
// The program has ended (Quit): every timer stops for good.
void EndTimers();
