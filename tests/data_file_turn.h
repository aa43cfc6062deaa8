#pragma once
// A test that shows the best list reads the data file, one that enters a name writes it. Each test
// process has a data folder of its own (test_environment.cpp), but a test program run by hand runs
// all its tests in one process: each such test starts and ends without a data file.
#include <filesystem>

#include "platform/paths.h"

class DataFileTurn {
public:
    DataFileTurn() { std::filesystem::remove(platform::dataFile()); }
    ~DataFileTurn() { std::filesystem::remove(platform::dataFile()); }
    DataFileTurn(const DataFileTurn&) = delete;
    DataFileTurn& operator=(const DataFileTurn&) = delete;
};
