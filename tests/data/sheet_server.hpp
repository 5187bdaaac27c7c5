#pragma once
// A stand-in for the spreadsheet host the stage download reads: the stage
// sheet and the raid sheet by their sheet numbers, 404 for anything else,
// and every path asked for recorded.

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/test_http_server.hpp"

class SheetServer {
public:
    SheetServer(std::string stage_csv, std::string raid_csv)
        : stage_(std::move(stage_csv)), raid_(std::move(raid_csv)), server_([this](const plat_test::HttpRequest& req) {
              std::lock_guard<std::mutex> lock(mu_);
              paths_.push_back(req.path);
              plat_test::HttpReply reply;
              if (req.path.find("gid=790451019") != std::string::npos) reply.body = stage_;
              else if (req.path.find("gid=1775396860") != std::string::npos) reply.body = raid_;
              else reply.status = 404;
              return reply;
          }) {}

    std::string url() const { return server_.url(""); }

    // The paths asked for so far, sorted (the two sheets load in either order).
    std::vector<std::string> sorted_paths() {
        std::lock_guard<std::mutex> lock(mu_);
        std::vector<std::string> out = paths_;
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::mutex mu_;
    std::vector<std::string> paths_;
    const std::string stage_, raid_;
    plat_test::TestHttpServer server_;  // last: its threads use the members above
};
