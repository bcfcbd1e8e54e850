/*
 * Drives the HTTP client against servers on this machine. A test loads an answer into m_server,
 * then calls Get, which starts a request on m_client and passes both to support::Finish before the
 * test reads the body or the error. An answer stays loaded until the next one replaces it, and
 * client settings carry over to later requests, so the order of steps within a test matters.
 */
#include "engine/net/Url.h"
#include "support/outside/CannedServer.h"
#include "support/outside/WebServer.h"

#include <gmock/gmock.h>

using namespace engine;
using support::CannedServer;
using testing::HasSubstr;

namespace {

class Http : public testing::Test {
protected:
    HttpRequest Get(const std::string& url, const HttpOptions& options = {}) {
        return support::Finish(m_client, m_client.Get(url, options));
    }

    // Declared before the client, so it is destroyed after it and still stands while the client
    // shuts down.
    CannedServer m_server;
    HttpClient m_client;
};

TEST(Url, PlainHttpIsSecureOnlyOnThisMachine) {
    for (const char* url : {"https://example.org/a", "http://localhost:80", "http://127.0.0.2", "http://[::1]:8/"})
        EXPECT_TRUE(IsSecureUrl(url)) << url;
    // Three of these carry a loopback name although their host lies under example.org: it is the
    // start of a longer domain, or a user name before the @.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                            "http://localhost.example.org", "ftp://127.0.0.1", "file:///etc/passwd", "localhost", ""})
        EXPECT_FALSE(IsSecureUrl(url)) << url;
}

TEST_F(Http, FollowsRedirectsButNeverToAnInsecureAddressOrThroughAProxy) {
    // A client that obeyed this proxy would not reach the canned servers. The no_proxy variables
    // are cleared because an exemption for loopback would hide that.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    CannedServer target;
    target.Answer(CannedServer::Reply(200, "arrived"));
    m_server.Answer(CannedServer::Reply(302, "moved", "Location: " + target.address() + "/there\r\n"));
    EXPECT_EQ(Get(m_server.address()).body(), "arrived");

    // The .invalid domain never resolves, so this error text shows that the address was refused
    // before any lookup.
    m_server.Answer(CannedServer::Reply(302, "", "Location: http://example.invalid/\r\n"));
    EXPECT_THAT(Get(m_server.address()).error(), HasSubstr("neither HTTPS nor loopback"));
    // The relative address leads back to the same server and the same answer, a loop that ends
    // only at the redirect limit.
    m_server.Answer(CannedServer::Reply(302, "", "Location: /again\r\n"));
    EXPECT_THAT(Get(m_server.address()).error(), HasSubstr("too many redirects"));
}

TEST_F(Http, GivesUpOnAnswersThatAreTooLongOrTooSlow) {
    const std::string answer = CannedServer::Reply(200, "0123456789");
    m_server.Answer(answer);
    // The body has ten bytes: a limit of 10 still fits, 9 does not.
    EXPECT_TRUE(Get(m_server.address(), {.maxSize = 10}).succeeded());
    EXPECT_THAT(Get(m_server.address(), {.maxSize = 9}).error(), HasSubstr("longer than 9"));

    m_server.Answer(answer.substr(0, answer.size() - 5), CannedServer::Then::STALL);
    EXPECT_THAT(Get(m_server.address(), {.timeout = 0.2}).error(), HasSubstr("timed out"));
    // A timeout of 0 sets no overall limit, which leaves the stall timeout to end the request.
    EXPECT_THAT(Get(m_server.address(), {.timeout = 0, .stallTimeout = 0.5}).error(), HasSubstr("stopped answering"));
}

TEST_F(Http, DroppingARequestCancelsItAndARequestMayOutliveItsClient) {
    m_server.Answer("", CannedServer::Then::STALL);
    HttpRequest request = m_client.Get(m_server.address());
    m_client.Poll();
    EXPECT_TRUE(m_client.busy());
    // The temporary client dies at the end of this statement, while its request lives on. The
    // assignment drops the stalled request, which frees m_client.
    request = HttpClient().Get(m_server.address());
    EXPECT_FALSE(m_client.busy());
    EXPECT_FALSE(request.done());
}

TEST_F(Http, HttpsNeedsATrustedCertificateForTheRightHost) {
    const TemporaryFolder site;
    WriteFile(site / "page", "content");
    const support::WebServer server(site.path());

    EXPECT_THAT(Get(server.address() + "/page").error(), HasSubstr("certificate"));
    m_client.SetCaFile(server.certificate());
    EXPECT_EQ(Get(server.address() + "/page").body(), "content");
    // The certificate is trusted by now, so what fails here is the name alone.
    EXPECT_THAT(Get(server.address("localhost") + "/page").error(), HasSubstr("host name"));
}

} // namespace
