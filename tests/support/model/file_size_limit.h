#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every file write of this process beyond `bytes` fail (EFBIG), as a full disk would,
// for as long as it lives. Works for root too, unlike a read-only directory.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
    bool ok_ = false;
};
