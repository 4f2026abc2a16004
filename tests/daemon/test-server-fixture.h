/* The local test server (tools/test-server) as a process on port 0, and a
 * client of its "/_test/" control API, for tests that speak to a server.
 * Include once per test program (its helpers have internal linkage). */
#ifndef TEST_SERVER_FIXTURE_H
#define TEST_SERVER_FIXTURE_H

#include "test-support.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/* The server process and a client of its control API. */
class TestServer
{
public:
    explicit TestServer(const std::string &dir, const std::vector<std::string> &extra = {})
    {
        std::string cmd = "exec /usr/bin/python3 -B " TEST_SERVER_PATH " --data '" + dir +
                          "/data' --port 0 --fileserver-port 0";
        for (const auto &e : extra)
            cmd += " '" + e + "'";
        cmd += " > '" + dir + "/ports.json'";
        proc_ = std::make_unique<testsupport::BackgroundProcess>(
            std::vector<std::string>{"/bin/sh", "-c", cmd});
        std::string ports_file = dir + "/ports.json";
        bool up = testsupport::wait_until(
            [&] { return testsupport::read_file(ports_file).find('\n') != std::string::npos; },
            30000);
        if (!up)
            return;
        json_t *j = json_loads(testsupport::read_file(ports_file).c_str(), 0, NULL);
        port = (int) json_integer_value(json_object_get(j, "port"));
        fs_port = (int) json_integer_value(json_object_get(j, "fileserver_port"));
        json_decref(j);
        tls_ = !extra.empty();
    }
    std::string url(bool direct = false) const
    {
        return std::string(tls_ ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(direct ? fs_port : port);
    }
    /* One control request; the parsed answer (caller decrefs) or NULL. */
    json_t *control(const char *method, const std::string &path, const std::string &body = "")
    {
        return json_loads(raw(method, path, body).c_str(), JSON_DECODE_ANY, NULL);
    }
    /* The same, the answer as it came. */
    std::string raw(const char *method, const std::string &path, const std::string &body = "")
    {
        CURL *curl = curl_easy_init();
        std::string out;
        std::string u = url() + "/_test" + path;
        curl_easy_setopt(curl, CURLOPT_URL, u.c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        if (!body.empty())
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION, +[](char *p, size_t s, size_t n, void *u) -> size_t {
                static_cast<std::string *>(u)->append(p, s * n);
                return s * n;
            });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out);
        CURLcode rc = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        EXPECT_EQ(rc, CURLE_OK);
        EXPECT_EQ(status, 200) << method << " " << path << ": " << out;
        return out;
    }
    /* Requests of an endpoint since the counters were last cleared. */
    int endpoint_count(const char *endpoint)
    {
        json_t *c = control("GET", "/counters");
        int n =
            (int) json_integer_value(json_object_get(json_object_get(c, "endpoints"), endpoint));
        json_decref(c);
        return n;
    }
    void fault(const std::string &spec) { json_decref(control("POST", "/faults", spec)); }
    void clear_faults() { json_decref(control("DELETE", "/faults")); }

    int port = 0;
    int fs_port = 0;

private:
    std::unique_ptr<testsupport::BackgroundProcess> proc_;
    bool tls_ = false;
};

std::string str(json_t *j, const char *key)
{
    const char *s = json_string_value(json_object_get(j, key));
    return s ? s : "";
}

} // namespace

#endif
