#pragma once
// The process id of a process that has ended, to stand for a run that was killed: the id stays
// free until the system hands it out again, which takes tens of thousands of new processes.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

inline pid_t pidOfAnEndedProcess() {
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Another user to give a file to; only root may.
constexpr uid_t anotherUser = 65534;
