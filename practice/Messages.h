#pragma once

#include <string>

// What the message panel says. The advice and the praise name the table being practised.
enum class TMessage { Right, Wrong, Advice, Reverse, Praise };

std::string MessageText(TMessage message, const std::string& table);
