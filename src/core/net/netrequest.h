#pragma once
// One HTTP exchange described as data: which server, the method, the path with its query,
// the agent name, extra request headers and the body bytes. The platform layer sends it; the
// core builds it and parses what comes back, so both halves are tested without sockets.
#include <string>
#include <utility>
#include <vector>

enum class NetServer { Update, Forum0, Forum1, ImageLogin, ImageUpload, Archive };

struct NetRequest {
    NetServer server = NetServer::Update;
    std::string method = "POST";
    std::string path = "/"; // always starts with "/"
    std::string agent;      // the User-Agent header
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// The agent name of exchanges that do not name one.
inline constexpr const char* kDefaultAgent = "Cartaval";
