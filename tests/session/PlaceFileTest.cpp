// The place file: valid and invalid files, the atomic write, files that
// are no regular file, the path beside the state file, the LAT,LON[,H]
// text and the shipped cities.
#include "session/PlaceFile.h"

#include "session/Cities.h"
#include "session/SavedState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace lunavex;

namespace {

// Reads the file's whole contents as raw bytes, so a test can compare a file before and after a
// failed write byte for byte.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One row of the parser table: the bytes of a file, whether ParsePlaceRecord should accept them,
// and the place and name it should then give. The numbers and name of a rejected row are never
// checked.
struct FileCase {
    const char* what;
    std::string bytes;
    bool valid;
    double lat, lon, height;
    const char* name;
};

TEST(PlaceFile, TableOfFiles)
{
    const std::string head = "lunavex place\n";
    // Every valid row starts with the header line "lunavex place". The valid rows accept any key
    // order, CR LF ends, a missing last newline, blank lines, exponents, a leading plus and UTF-8
    // names. The rejected rows cover a wrong or missing header, missing, repeated or unknown keys,
    // and values beyond ±90, ±180 or the height bound. They also cover non-finite or non-decimal
    // numbers, blanks, bad or over-long names, a NUL byte and an oversized file.
    const FileCase cases[] = {
        {"minimal", head + "latitude=51.4779\nlongitude=-0.0015\nheight_m=46\n", true, 51.4779, -0.0015, 46, ""},
        {"with a name", head + "latitude=-33.87\nlongitude=151.21\nheight_m=40\nname=Sydney\n", true, -33.87, 151.21,
         40, "Sydney"},
        {"keys in another order, CR LF, no last newline",
         "lunavex place\r\nname=Quito\r\nheight_m=2850\r\nlongitude=-78.51\r\nlatitude=-0.22", true, -0.22, -78.51,
         2850, "Quito"},
        {"UTF-8 name, exponent, empty lines", head + "\nlatitude=6.4e1\nlongitude=+10\n\nheight_m=0\nname=Tromsø\n",
         true, 64, 10, 0, "Tromsø"},
        {"the poles and the date line", head + "latitude=90\nlongitude=-180\nheight_m=-500\n", true, 90, -180, -500,
         ""},
        {"empty file", "", false, 0, 0, 0, ""},
        {"first line missing", "latitude=1\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"first line wrong", "lunavex state\nlatitude=1\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"height missing", head + "latitude=1\nlongitude=2\n", false, 0, 0, 0, ""},
        {"latitude twice", head + "latitude=1\nlatitude=2\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"unknown key", head + "latitude=1\nlongitude=2\nheight_m=3\nzone=5\n", false, 0, 0, 0, ""},
        {"line without =", head + "latitude=1\nlongitude=2\nheight_m=3\nhello\n", false, 0, 0, 0, ""},
        {"latitude 90.5", head + "latitude=90.5\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"longitude 181", head + "latitude=1\nlongitude=181\nheight_m=3\n", false, 0, 0, 0, ""},
        {"height 20 km", head + "latitude=1\nlongitude=2\nheight_m=20000\n", false, 0, 0, 0, ""},
        {"nan", head + "latitude=nan\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"inf", head + "latitude=1\nlongitude=inf\nheight_m=3\n", false, 0, 0, 0, ""},
        {"1e999", head + "latitude=1\nlongitude=2\nheight_m=1e999\n", false, 0, 0, 0, ""},
        {"decimal comma", head + "latitude=51,5\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"blank in a number", head + "latitude= 51\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"empty value", head + "latitude=\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"hex", head + "latitude=0x10\nlongitude=2\nheight_m=3\n", false, 0, 0, 0, ""},
        {"control character in the name", head + "latitude=1\nlongitude=2\nheight_m=3\nname=a\x1b[2Jb\n", false, 0, 0,
         0, ""},
        {"name not UTF-8", head + "latitude=1\nlongitude=2\nheight_m=3\nname=\xff\xfe\n", false, 0, 0, 0, ""},
        {"overlong UTF-8", head + "latitude=1\nlongitude=2\nheight_m=3\nname=\xc0\xaf\n", false, 0, 0, 0, ""},
        {"name too long", head + "latitude=1\nlongitude=2\nheight_m=3\nname=" + std::string(101, 'x') + "\n", false, 0,
         0, 0, ""},
        {"NUL byte", head + "latitude=1\nlongitude=2\nheight_m=3" + std::string(1, '\0') + "\n", false, 0, 0, 0, ""},
        {"too large", head + "latitude=1\nlongitude=2\nheight_m=3\n" + std::string(5000, '\n'), false, 0, 0, 0, ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceRecord out;
        // Sentinel values are set before parsing, and the else branch checks that a rejected file
        // leaves them as they were.
        out.name = "untouched";
        out.place.latDeg = 7;
        const bool ok = ParsePlaceRecord(c.bytes, out);
        ASSERT_EQ(ok, c.valid);
        if (c.valid) {
            EXPECT_EQ(out.place.latDeg, c.lat);
            EXPECT_EQ(out.place.lonDeg, c.lon);
            EXPECT_EQ(out.place.heightM, c.height);
            // A file without a name key gives an empty name, as the rows "minimal" and "the poles
            // and the date line" show.
            EXPECT_EQ(out.name, c.name);
        } else {
            EXPECT_EQ(out.name, "untouched");   // nothing of a bad file is taken
            EXPECT_EQ(out.place.latDeg, 7);
        }
    }
}

TEST(PlaceFile, FormatReadsBackExactly)
{
    // These records stress the number text: many digits, a longitude just below 180, and 0.1 +
    // 0.2, which is not 0.3 in binary. The exact == comparison passes only if FormatPlaceRecord
    // writes enough digits for each double to read back to the same value.
    const PlaceRecord records[] = {
        {{51.477928, -0.001545, 46.0}, "Royal Observatory, Greenwich"},
        {{-89.999999999, 179.99999999999997, -430.5}, ""},
        {{0.1 + 0.2, -1e-9, 9999.999}, "東京"},
    };
    for (const PlaceRecord& r : records) {
        const std::string bytes = FormatPlaceRecord(r);
        PlaceRecord back;
        ASSERT_TRUE(ParsePlaceRecord(bytes, back)) << bytes;
        EXPECT_TRUE(back == r) << bytes;
    }
    // The fixed text shows the layout: the header, then latitude, longitude, height_m and name in
    // that order. Each line ends in LF, and 46 is written as "46", not "46.0".
    EXPECT_EQ(FormatPlaceRecord({{51.5, -0.25, 46}, "London"}),
              "lunavex place\nlatitude=51.5\nlongitude=-0.25\nheight_m=46\nname=London\n");
}

class PlaceFileOnDisk : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override
    {
        // The folder name takes the process id and the test name, so parallel runs and the tests
        // of this fixture never share a folder. Removing it first clears whatever an interrupted
        // earlier run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("lunavex-place-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PlaceFileOnDisk, WriteThenRead)
{
    const std::string path = (dir / "lunavex-place.txt").string();
    // Before any write the file does not exist, and reading it gives no value rather than an
    // error.
    EXPECT_FALSE(ReadPlaceFile(path).has_value());   // missing: no place
    const PlaceRecord r{{35.68, 139.69, 40}, "Tokyo"};
    std::string error;
    ASSERT_TRUE(WritePlaceFile(path, r, error)) << error;
    const std::optional<PlaceRecord> back = ReadPlaceFile(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == r);
    // No temporary file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(PlaceFileOnDisk, InvalidRecordIsNotWrittenAndOldFileStays)
{
    const std::string path = (dir / "lunavex-place.txt").string();
    std::string error;
    // This valid first write gives the bytes that every rejected write below must leave unchanged.
    ASSERT_TRUE(WritePlaceFile(path, {{10, 20, 30}, "Old"}, error));
    const std::string before = ReadBytes(path);
    // Each record breaks one rule: a latitude above 90, a line break in the name that would split
    // its key=value line, and a NaN latitude.
    const PlaceRecord bad[] = {
        {{91, 0, 0}, ""},
        {{0, 0, 0}, "line\nbreak"},
        {{std::nan(""), 0, 0}, ""},
    };
    for (const PlaceRecord& r : bad) {
        error.clear();
        EXPECT_FALSE(WritePlaceFile(path, r, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadBytes(path), before);
    }
    // A write into a folder that is not there fails and says why.
    error.clear();
    EXPECT_FALSE(WritePlaceFile((dir / "no-such-folder" / "p.txt").string(), {{1, 2, 3}, ""}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PlaceFileOnDisk, NotARegularFileIsNoPlaceAndDoesNotBlock)
{
    // A FIFO nobody writes into: opening it for reading would wait forever
    // if it were opened as a regular file is.
    const std::filesystem::path fifo = dir / "fifo";
    // mkfifo returns 0 on success, and mode 0600 limits the FIFO to its owner.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // ReadPlaceFile must come back with no value for the FIFO, and likewise for a symbolic link to
    // it, instead of blocking on an open with no writer.
    EXPECT_FALSE(ReadPlaceFile(fifo.string()).has_value());
    const std::filesystem::path link = dir / "link";
    std::filesystem::create_symlink(fifo, link);
    EXPECT_FALSE(ReadPlaceFile(link.string()).has_value());
    // A folder, and a garbage file.
    EXPECT_FALSE(ReadPlaceFile(dir.string()).has_value());
    // A header and a latitude followed by control bytes are rejected like any other invalid
    // content.
    std::ofstream(dir / "garbage", std::ios::binary) << "lunavex place\nlatitude=1\n\x01\x02";
    EXPECT_FALSE(ReadPlaceFile((dir / "garbage").string()).has_value());
    // A file far larger than any place file: not read whole, not taken.
    {
        std::ofstream big(dir / "big", std::ios::binary);
        big << "lunavex place\nlatitude=1\nlongitude=2\nheight_m=3\n" << std::string(1 << 20, '\n');
    }
    // Over 1 MiB of text is far beyond the table's 5000-newline "too large" case, and it must be
    // refused without its content being taken.
    EXPECT_FALSE(ReadPlaceFile((dir / "big").string()).has_value());
    EXPECT_FALSE(ReadPlaceFile("").has_value());
}

TEST_F(PlaceFileOnDisk, PathIsBesideTheStateFile)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    // XDG_CONFIG_HOME points at the test folder only while both paths are computed. It is restored
    // before any expectation, so a failure cannot leave it changed for later tests.
    setenv("XDG_CONFIG_HOME", dir.string().c_str(), 1);
    const std::string statePath = UserDataFilePath();
    const std::string placePath = PlaceFilePath();
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // The place file sits in the maker's folder under the configuration base, in the same folder
    // as the state file but under its own name.
    EXPECT_EQ(placePath, (dir / "Quorin Systems" / "lunavex-place.txt").string());
    EXPECT_EQ(std::filesystem::path(placePath).parent_path(), std::filesystem::path(statePath).parent_path());
    EXPECT_NE(placePath, statePath);
}

// One row for ParsePlaceText: the text, the status it should give, and the latitude, longitude and
// height for Ok rows.
struct TextCase {
    const char* text;
    PlaceTextStatus status;
    double lat, lon, height;
};

TEST(PlaceText, TableOfTexts)
{
    // The height is optional and becomes 0 when left out, and blanks around each number are
    // allowed. A value that reads as a number but lies beyond ±90, ±180 or the height limit gives
    // OutOfRange; the table has 10001 m failing, -500 passing and 1e999 out of range. Text that is
    // not two or three comma-separated decimals gives Malformed, including "nan".
    const TextCase cases[] = {
        {"51.48,-0.0015", PlaceTextStatus::Ok, 51.48, -0.0015, 0},
        {"51.48,-0.0015,46", PlaceTextStatus::Ok, 51.48, -0.0015, 46},
        {" -33.87 , 151.21 , 40 ", PlaceTextStatus::Ok, -33.87, 151.21, 40},
        {"90,180,-500", PlaceTextStatus::Ok, 90, 180, -500},
        {"", PlaceTextStatus::Malformed, 0, 0, 0},
        {"51.48", PlaceTextStatus::Malformed, 0, 0, 0},
        {"51.48,", PlaceTextStatus::Malformed, 0, 0, 0},
        {",1", PlaceTextStatus::Malformed, 0, 0, 0},
        {"1,2,3,4", PlaceTextStatus::Malformed, 0, 0, 0},
        {"51N,0W", PlaceTextStatus::Malformed, 0, 0, 0},
        {"nan,0", PlaceTextStatus::Malformed, 0, 0, 0},
        {"1;2", PlaceTextStatus::Malformed, 0, 0, 0},
        {"91,0", PlaceTextStatus::OutOfRange, 0, 0, 0},
        {"0,-180.5", PlaceTextStatus::OutOfRange, 0, 0, 0},
        {"0,0,10001", PlaceTextStatus::OutOfRange, 0, 0, 0},
        {"1e999,0", PlaceTextStatus::OutOfRange, 0, 0, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Every field starts at 7, so a non-Ok result can be seen to leave the place untouched.
        sky::Place p{7, 7, 7};
        EXPECT_EQ(ParsePlaceText(c.text, p), c.status);
        if (c.status == PlaceTextStatus::Ok) {
            EXPECT_EQ(p.latDeg, c.lat);
            EXPECT_EQ(p.lonDeg, c.lon);
            EXPECT_EQ(p.heightM, c.height);
        } else {
            EXPECT_EQ(p.latDeg, 7);
        }
    }
}

TEST(CitiesList, EveryCityIsAValidPlaceWithAUniqueName)
{
    const auto cities = Cities();
    EXPECT_GE(cities.size(), 30u);
    std::set<std::string_view> names;
    for (const City& c : cities) {
        SCOPED_TRACE(std::string(c.name));
        // Each shipped city must pass the same check as a place record, and insert().second is
        // false for a name already seen.
        EXPECT_TRUE(IsValidPlaceRecord({{c.latDeg, c.lonDeg, c.heightM}, std::string(c.name)}));
        EXPECT_TRUE(names.insert(c.name).second);
    }
    // Both hemispheres and both sides of Greenwich, and a polar place.
    bool north = false, south = false, east = false, west = false, polar = false;
    for (const City& c : cities) {
        north |= c.latDeg > 0, south |= c.latDeg < 0, east |= c.lonDeg > 0, west |= c.lonDeg < 0;
        // 66.56 degrees serves as the polar circle, and at least one city must lie beyond it,
        // north or south.
        polar |= std::abs(c.latDeg) > 66.56;
    }
    EXPECT_TRUE(north && south && east && west && polar);
}

} // namespace
