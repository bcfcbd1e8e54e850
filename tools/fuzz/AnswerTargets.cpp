/*
 * Fuzzes the readers of two server answers, the time and the version check. Each target offers
 * well-formed answers as samples, takes its length limit from the default HTTP options and returns
 * from Feed whether the input was accepted. A time that is accepted must also pass checks on its
 * encoding and its week.
 */
#include "engine/core/Json.h"
#include "engine/core/Version.h"
#include "engine/io/Codecs.h"
#include "engine/net/HttpClient.h"
#include "fuzz/Targets.h"
#include "platform/server/TimeAnswer.h"
#include "services/VersionUpdateManager.h"

namespace fuzz {

using namespace engine;

namespace {

/// An input is tried in the place of each of the answer's layers: Base64, gzip and JSON.
class TimeAnswerTarget : public Target {
public:
    std::vector<Bytes> Samples() override {
        std::vector<Bytes> samples;
        // Both ends of the range and a leap day, where calendar arithmetic meets its limits.
        for (const DateTime time : {DateTime::Min(), DateTime(2028, 2, 29, 9), DateTime::Max()}) {
            const std::string answer = platform::EncodeTimeAnswer(time);
            samples.insert(samples.end(), {answer, DecodeBase64(answer), Gunzip(DecodeBase64(answer), 100)});
        }
        return samples;
    }

    std::size_t maxLength() const override { return HttpOptions().maxSize; }

    bool Feed(std::string_view input) override {
        // The || stops at the first reading that succeeds, so an input is wrapped in both gzip and
        // Base64 only after the two other readings have failed.
        return Read(input) || Read(EncodeBase64(input)) || Read(EncodeBase64(Gzip(input)));
    }

private:
    static bool Read(std::string_view answer) {
        const std::optional<DateTime> time = platform::DecodeTimeAnswer(answer);
        if (!time)
            return false;
        Require(platform::DecodeTimeAnswer(platform::EncodeTimeAnswer(*time)) == time, "a time survives the journey");
        // The week is taken from the local time, so it has to be compared with the local time as
        // well.
        const DateTime local = time->ToLocal();
        Require(DateTime::FromIsoWeek(local.isoWeek()) <= local, "a time lies in its week");
        return true;
    }
};

class VersionAnswerTarget : public Target {
public:
    std::vector<Bytes> Samples() override {
        std::vector<Bytes> samples;
        // The application's own version is the key, so that the entry applies to the running
        // build.
        for (const char* action : {"suggested", "Mandatory-Update"})
            samples.push_back(WriteJson({{"versions", {{APPLICATION_VERSION, {{"android", action}}}}}}));
        return samples;
    }

    std::size_t maxLength() const override { return HttpOptions().maxSize; }

    bool Feed(std::string_view input) override {
        return services::VersionUpdateManager::ParseResponse(input).has_value();
    }
};

} // namespace

std::unique_ptr<Target> MakeTimeAnswerTarget() {
    return std::make_unique<TimeAnswerTarget>();
}

std::unique_ptr<Target> MakeVersionAnswerTarget() {
    return std::make_unique<VersionAnswerTarget>();
}

} // namespace fuzz
