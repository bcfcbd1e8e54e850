/*
 * Exercises the file, codec, archive, image and device helpers, mostly at the edge of what they
 * accept. Files are made in a TemporaryFolder per test, and damaged archives come from
 * support::ZipMaker or from cutting and patching sound bytes. Limits are probed at the exact value
 * and one past it, and many failures are matched by their message, so that an input refused for
 * the wrong reason still fails the test. Some tests depend on the host: they run gzip, make fifos
 * and link to /dev/zero.
 */
#include "engine/io/Archive.h"
#include "engine/io/Codecs.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "support/HostileInputs.h"
#include "support/outside/Process.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace engine;
using namespace std::literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

namespace {

// Each channel that varies does so along one axis, so swapped axes or channels show up in a
// comparison. Alpha falls from 255 in the first row to 255 - 15 * 17 = 0 in the last, which makes
// that row fully clear while it still has colour. A lossless codec has to keep that colour too.
Bitmap MakeGradient() {
    Bitmap bitmap(32, 16);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.at(x, y) = {std::uint8_t(x * 8), std::uint8_t(y * 8), 200, std::uint8_t(255 - y * 17)};
    }
    return bitmap;
}

TEST(Files, WriteMakesFoldersAndFailuresNameTheFile) {
    const TemporaryFolder folder;
    // The s suffix keeps the zero byte, which a plain C string would end at. The content is 3 +
    // 200,000 bytes long.
    const Bytes content = "a\0b"s + Bytes(200'000, 'x');
    WriteFileAtomically(folder / "deep/er/file", content);
    EXPECT_EQ(ReadFile(folder / "deep/er/file"), content);

    EXPECT_THAT([&] { ReadFile(folder / "absent"); }, ThrowsMessage<std::runtime_error>(HasSubstr("absent")));
    EXPECT_THROW(ReadFile(folder / "deep"), std::runtime_error);
    // The target is a folder and cannot be replaced by a file, so the write fails late enough that
    // a temporary could be left beside it. The count below expects the folder "deep" and nothing
    // else.
    EXPECT_THROW(WriteFileAtomically(folder / "deep", "over a folder"), std::runtime_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a temporary was left";
}

TEST(Files, OnlyTheTemporariesOfDeadWritersOfThatFileAreRemoved) {
    const TemporaryFolder folder;
    // A temporary is named after its file and the process that writes it. This one carries the id
    // of the running test, so its writer counts as alive.
    const std::string living = "save." + std::to_string(getpid()) + ".tmp";
    // Linux never hands out process ids this high, so no living writer can own this file.
    const std::string abandoned = "save.999999999.tmp";
    // The names after the first two each miss one part of the pattern: the ending, a valid process
    // id, the number's place or the file's own name.
    for (const std::string& name : std::vector<std::string>{abandoned, living, "save", "save.999999999", "save.0.tmp",
                                                            "save.damaged.2", "note.999999999.tmp"}) {
        WriteFile(folder / name, "");
        RemoveAbandonedWrites(folder / "save");
        EXPECT_EQ(exists(folder / name), name != abandoned) << name;
    }
    // A folder that does not exist is no error, as the first save into it has yet to come.
    RemoveAbandonedWrites(folder / "absent/save");
}

TEST(Files, AppendedLinesLandWholeOrNotAtAllAndTheFailureNamesItsRealReason) {
    /// Takes part of what it is given, then runs out of room.
    struct FillingDisk : FileOperations {
        int room = 10;
        // The first call writes up to ten bytes for real and the one after it fails. AppendLines
        // thus meets a short write before the error, and has bytes to take back.
        long Write(int file, std::string_view data) override {
            if (room == 0) {
                errno = ENOSPC;
                return -1;
            }
            const long taken = FileOperations::Write(file, data.substr(0, std::min<std::size_t>(room, data.size())));
            room -= static_cast<int>(taken);
            // What the last failed call left behind, which a short write does not change.
            errno = EBADF;
            return taken;
        }
    } disk;
    const TemporaryFolder folder;
    const auto path = folder / "log";
    WriteFile(path, "whole\ncut sho");

    try {
        // Ten bytes, "first line", reach the file before the disk is full. Afterwards both they
        // and the old unfinished "cut sho" must be gone, which leaves the last whole line.
        AppendLines(path, "first line\nsecond line\n", {}, disk);
        ADD_FAILURE() << "a full disk took the lines";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOSPC) << error.what();
    }
    EXPECT_EQ(ReadFile(path), "whole\n");
    disk.room = 1000;
    // The result is the size of the file after the append: 6 bytes of "whole\n" and 11 of "first
    // line\n" make 17.
    EXPECT_EQ(AppendLines(path, "first line\n", {}, disk), 17u);
    EXPECT_EQ(ReadFile(path), "whole\nfirst line\n");
}

TEST(Files, ContainedPathsCannotLeaveTheirFolder) {
    // Two dots inside a name are harmless; only a part that is exactly ".." climbs.
    EXPECT_TRUE(IsContainedPath("a/b..c/d.json"));
    // "a/../../b" goes down one folder and up two, so it ends outside. The sv suffix keeps the
    // zero byte in the last path, which a system call would read as plain "a".
    for (const auto path : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a\0b"sv})
        EXPECT_FALSE(IsContainedPath(path)) << path;
}

TEST(Files, OnlyRegularFilesWithinTheirSizeAreRead) {
    const TemporaryFolder folder;
    WriteFile(folder / "four", "1234");
    // Opening a fifo for reading waits until someone writes to it, so the kind of file has to be
    // known before a blocking open.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    std::filesystem::create_symlink(folder / "four", folder / "link");

    EXPECT_EQ(ReadFile(folder / "four", 4), "1234");
    // A link is judged by what it points to: this one is read, while the one to /dev/zero is
    // refused below.
    EXPECT_EQ(ReadFile(folder / "link", 4), "1234");
    // Each of these would hang, fill the memory or fail in some other way if it were opened and read.
    for (const auto& [name, reason] : {std::pair{"four", "larger than 3 bytes"},
                                       {"fifo", "not a regular file"},
                                       {"zero", "not a regular file"},
                                       {".", "not a regular file"}}) {
        EXPECT_THAT([&] { ReadFile(folder / name, 3); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(name), HasSubstr(reason))));
    }
}

TEST(Codecs, MatchThePublishedVectors) {
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(data), text);
        // White space around the text is skipped, as the leading blank and the line end show.
        EXPECT_EQ(DecodeBase64(" "s + text + "\r\n"), data);
    }
    EXPECT_EQ(EncodeHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const Bytes key = DecodeHex("000102030405060708090A0B0C0D0E0F");
    // Compares the first 32 hex digits, which are one block of 16 bytes, and leaves out whatever
    // the cipher output holds after it.
    EXPECT_EQ(EncodeHex(EncryptAes128Ecb(DecodeHex("00112233445566778899aabbccddeeff"), key)).substr(0, 32),
              "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(Codecs, RejectBadInput) {
    // Covers missing padding, a lone character that carries just 6 bits, data after the padding,
    // and characters outside the standard alphabet.
    for (const char* text : {"Zg=", "Z", "Zg==Zg==", "Z===", "Zg=a", "Zm9*", "Zm9v----"})
        EXPECT_THROW(DecodeBase64(text), std::runtime_error) << text;
    for (const char* text : {"a", "0g", "-1"})
        EXPECT_THROW(DecodeHex(text), std::runtime_error) << text;
    // The text has 17 bytes, one more than a block, while the key has a valid length, so the data
    // alone is at fault.
    EXPECT_THROW(DecryptAes128Ecb("not a whole block", Bytes(16, 'k')), std::runtime_error);
    EXPECT_THROW(EncryptAes128Ecb("text", "short key"), std::runtime_error);
}

TEST(Codecs, GunzipReadsTheToolsOutputWithinItsLimit) {
    const Bytes data(50'000, 'z');
    support::Process gzip({"gzip"}, data);
    ASSERT_EQ(gzip.Wait(), 0);
    const Bytes packed = gzip.output();

    EXPECT_EQ(Gunzip(packed, data.size()), data);
    // The limit counts unpacked bytes. At 50,000 the data fits exactly; at 49,999 it must be
    // refused and not cut short.
    EXPECT_THROW(Gunzip(packed, data.size() - 1), std::runtime_error);
    // The missing byte belongs to the gzip trailer, not to the data, so a reader that stopped at
    // the last data byte would not notice.
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1), data.size()), std::runtime_error);
}

TEST(Archive, StoresEntriesUncompressedAndTheSameInEveryZone) {
    const Archive::Entries entries{{"b/text", Bytes(100, 't')}, {"a", ""}};
    const Bytes data = Archive::Write(entries);
    EXPECT_THAT(data, HasSubstr(entries.at("b/text")));
    // Zip entries record local time, so a clock time converted with the current zone would change
    // the bytes. tzset makes the C library take up the new value, which stays set for the tests
    // that follow in this process.
    setenv("TZ", "Asia/Tokyo", true);
    tzset();
    EXPECT_EQ(Archive::Write(entries), data);

    const Archive archive = Archive::FromBytes(data);
    EXPECT_THAT(archive.names(), testing::ElementsAre("a", "b/text"));
    EXPECT_EQ(archive.Read("a"), "");
    EXPECT_EQ(archive.Read("b/text"), entries.at("b/text"));
    EXPECT_THROW(archive.Read("c"), std::runtime_error);
}

TEST(Archive, NoticesDamage) {
    Bytes data = Archive::Write({{"entry", "precious content"}});
    EXPECT_THROW(Archive::FromBytes(data.substr(0, data.size() - 30)), std::runtime_error);
    EXPECT_THROW(Archive::FromFile("/nowhere"), std::runtime_error);
    // Finding the word in the archive works because entries are stored uncompressed. Sizes and
    // offsets still fit after the change, so only the checksum can give it away.
    data[data.find("precious")] = 'P';
    EXPECT_THROW(Archive::FromBytes(data).Verify(), std::runtime_error);
}

TEST(Archive, RefusesAtOnceWhatWouldHaveToBeUnpackedOrWhoseEntriesShareBytes) {
    support::ZipMaker deflated;
    deflated.AddDeflatedZeros("Image001.bytes", 1 << 20);
    support::ZipMaker crowded;
    // The <= adds one entry more than allowed: 4097 for a limit of 4096.
    for (std::size_t i = 0; i <= Archive::MAX_ENTRIES; ++i)
        crowded.AddStored(fmt::format("{}", i), "");
    support::ZipMaker sound;
    sound.AddStored("Level001.json", "{}");
    sound.AddStored("Image001.bytes", "picture");
    // The last entry claims more than lies between its header and the directory.
    Bytes overlong = sound.Finish();
    // The last such signature starts the directory record of the last entry, "Image001.bytes". The
    // two sizes of an entry, packed and unpacked, stand 20 and 24 bytes into the record. Both
    // become 256, low byte first, in place of the 7 bytes of "picture", so that they still agree
    // with each other as a stored entry needs.
    const std::size_t record = overlong.rfind("PK\x01\x02"sv);
    for (const std::size_t field : {record + 20, record + 24})
        overlong.replace(field, 4, "\x00\x01\x00\x00"sv);

    const struct {
        Bytes archive;
        std::string_view reason;
    } refused[] = {{support::MakeArchiveBomb(), "compressed"},
                   {deflated.Finish(), "compressed"},
                   {support::MakeOverlappingArchive(2), "share their bytes"},
                   {crowded.Finish(), "more than 4096 entries"},
                   {overlong, "runs into the directory"},
                   {sound.Finish().substr(0, 80), "no central directory"}};
    for (const auto& [archive, reason] : refused) {
        EXPECT_THAT([&] { Archive::FromBytes(archive).Verify(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
            << archive.size();
    }
    // The same maker's untouched archive is accepted, so the refusals above come from the damage
    // and not from how ZipMaker builds its files.
    EXPECT_EQ(Archive::FromBytes(sound.Finish()).Read("Image001.bytes"), "picture");
}

TEST(Archive, AFileIsReadOnlyIfItIsARegularOneWithinTheLimit) {
    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    for (const char* name : {"fifo", "zero"})
        EXPECT_THROW(Archive::FromFile(folder / name), std::runtime_error) << name;
}

TEST(ImageCodec, RoundTripsAndRejectsCutFiles) {
    const Bitmap bitmap = MakeGradient();
    // Both formats are lossless, so the bitmaps must match exactly, clear pixels included.
    for (const Bytes& data : {EncodePng(bitmap), EncodeWebpLossless(bitmap)}) {
        EXPECT_EQ(ReadImageSize(data), bitmap.size());
        EXPECT_TRUE(DecodeImage(data) == bitmap);
        EXPECT_THROW(DecodeImage(data.substr(0, data.size() / 2)), std::runtime_error);
    }
    // WebP at quality 90 is lossy, hence the tolerance. The source has 20 * 8 = 160 as red at this
    // point.
    EXPECT_NEAR(DecodeImage(EncodeWebp(bitmap, 90)).at(20, 2).r, 160, 10);
    EXPECT_THROW(DecodeImage("no picture"), std::runtime_error);
    EXPECT_THROW(DecodeImage(EncodePng(Bitmap(MAX_IMAGE_SIDE + 1, 1))), std::runtime_error);
}

TEST(ImageCodec, ResamplingTakesNoColourFromClearPixels) {
    // The bitmap starts as clear green, and the upper row is then made opaque red. A plain average
    // would give half red and half green. Weighted by alpha, the clear pixels add no colour, so
    // red stays at 255 while alpha alone is halved to 128.
    Bitmap bitmap(2, 2, {0, 255, 0, 0});
    bitmap.at(0, 0) = bitmap.at(1, 0) = {255, 0, 0, 255};
    const Color32 mixed = Resample(bitmap, 1, 1).at(0, 0);
    EXPECT_NEAR(mixed.r, 255, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.a, 128, 2);
}

TEST(Device, IdsAreStablePerApplicationAndGuidsAreNot) {
    EXPECT_THAT(Device::UniqueId("a"), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::UniqueId("a"), Device::UniqueId("a"));
    EXPECT_NE(Device::UniqueId("a"), Device::UniqueId("b"));
    // The fixed 4 and the digit from 8 to b mark a random GUID of version 4.
    EXPECT_THAT(Device::NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Device::NewGuid(), Device::NewGuid());
}

} // namespace
