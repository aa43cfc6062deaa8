#pragma once
// The German help text of the help viewer, one string per line.
#include <string>
#include <vector>

const std::vector<std::string>& helpText();
