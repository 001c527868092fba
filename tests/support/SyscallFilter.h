// SPDX-License-Identifier: MIT
#pragma once

// For a test's child process: some system calls answer as the test wants from now on, as a
// failing disk or a rival program would have them answer, through a seccomp filter.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <vector>

namespace tiko::testing {

#if defined(__x86_64__)
inline constexpr std::uint32_t kSyscallArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kSyscallArchitecture = AUDIT_ARCH_AARCH64;
#else
inline constexpr std::uint32_t kSyscallArchitecture = 0;
#endif

// Makes the calls answer with `action` (SECCOMP_RET_ERRNO | error, SECCOMP_RET_TRAP, ...) in
// this process for good; false where it cannot.
inline bool FilterSyscalls(std::initializer_list<std::uint32_t> calls, std::uint32_t action) {
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kSyscallArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    std::uint8_t toAction = static_cast<std::uint8_t>(calls.size());
    for (const std::uint32_t call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, toAction--, 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return kSyscallArchitecture != 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs `handler` in place of each of the calls from now on, in this process for good; the handler
// gives the call's result in the signal's context. False where it cannot.
inline bool TrapSyscalls(std::initializer_list<std::uint32_t> calls,
                         void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction onTrap {};
    onTrap.sa_sigaction = handler;
    onTrap.sa_flags = SA_SIGINFO;
    return sigaction(SIGSYS, &onTrap, nullptr) == 0 && FilterSyscalls(calls, SECCOMP_RET_TRAP);
}

} // namespace tiko::testing
