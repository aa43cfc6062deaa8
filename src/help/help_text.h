#pragma once
// The help text of the help viewer in the chosen language, one string per line.
#include <string>
#include <vector>

std::vector<std::string> helpText();
