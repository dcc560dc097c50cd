/*
 * Checks how vehicle records travel between the garage scene, the vehicles file and its backup. On
 * opening, the garage overlays stored records on its vehicles by position, or writes the scene's
 * own records if there is no file; purchases and upgrades save at once. Most tests prepare the
 * save folder first, then open the garage and compare the scene, the decoded file and the log. The
 * last two tests use the file store without a scene, and break a save before its rename or kill
 * the process during it.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "garage_fixture.h"

#include "game/garage/save_load_vehicles_data.h"
#include "game/garage/vehicle_data.h"
#include "game/garage/vehicles_file.h"
#include "game/garage/vehicles_file_store.h"

namespace {
using namespace game;
using testing_support::GarageTest;
using testing_support::Payload;
using testing_support::readAll;
using testing_support::writeAll;

// Returns plain records and drops the note of which fields the file really held, so use it on
// files whose records are complete.
std::vector<VehicleInfo> decoded(const std::string& bytes) {
    std::vector<StoredVehicle> stored;
    std::string problem;
    EXPECT_TRUE(decodeVehiclesFile(bytes, stored, problem)) << problem;
    std::vector<VehicleInfo> out;
    for (const auto& s : stored) out.push_back(s.info);
    return out;
}

class SaveLoadTest : public GarageTest {
protected:
    VehicleData& car(int n) {
        return *engine().find("Garage/Car " + std::to_string(n))->getComponent<VehicleData>();
    }
    SaveLoadVehiclesData& garage() { return *engine().find("Garage")->getComponent<SaveLoadVehiclesData>(); }
    std::vector<VehicleInfo> sceneRecords() {
        return {car(1).info, car(2).info, car(3).info};
    }
    // The scene's records as the fixture gives them (read from a garage with no file).
    std::vector<VehicleInfo> fixtureRecords() {
        // Loads the scene into a separate engine without opening it, so no component starts and
        // neither the save folder nor the test's log is touched. The scene is declared after
        // scratch and so is destroyed before it.
        testing_support::registerGarageScene();
        std::vector<std::string> errors;
        engine::Engine scratch;
        auto scene = engine::SceneLoader(scratch, ".").loadFile(CURBSIDE_TEST_DIR "/fixtures/garage.json", errors);
        std::vector<VehicleInfo> out;
        for (int n = 1; n <= 3; ++n)
            out.push_back(scene->find("Garage/Car " + std::to_string(n))->getComponent<VehicleData>()->info);
        return out;
    }
};

TEST_F(SaveLoadTest, FirstStartWritesTheScenesRecords) {
    openGarage();
    // The exact list also rules out extra lines, such as a second save during the same start.
    EXPECT_EQ(log(), (std::vector<std::string>{"File Not Found", "Data Saved"}));
    EXPECT_EQ(decoded(readAll(file())), fixtureRecords());
    EXPECT_EQ(garage().vehiclesInfo(), fixtureRecords());
    engine::Json byName = engine::readField(garage(), "vehiclesInfo");
    ASSERT_EQ(byName.size(), 3u) << "the records read by name, as scenarios do";
    EXPECT_EQ(byName[1]["VehicleName"], "Pickup");
    EXPECT_EQ(byName[1]["VehicleLocked"], true);
    // A null result alone could also mean an unknown name; found tells that the field exists and
    // is empty.
    bool found = false;
    EXPECT_TRUE(engine::readField(garage(), "instance", &found).is_null()) << "class-wide, never set";
    EXPECT_TRUE(found);
    EXPECT_FALSE(std::filesystem::exists(dir / "vehiclesInfo.dat.bak")) << "nothing good to back up yet";
}

TEST_F(SaveLoadTest, AStoredFileOverridesTheSceneEvenAChangedPrice) {
    std::vector<VehicleInfo> stored = fixtureRecords();
    stored[1].VehicleLocked = false;
    stored[2].UpgradeNo = 4;
    writeAll(file(), encodeVehiclesFile(stored));
    openGarage([](engine::Scene& s) {
        // Gives the scene a price of 1 before it opens. The stored 500 must win, so a new price in
        // the scene does not reach players who already have a file.
        s.find("Garage/Car 2")->getComponent<VehicleData>()->info.Price = 1;
    });
    EXPECT_EQ(log(), (std::vector<std::string>{"Data Load"}));
    EXPECT_EQ(sceneRecords(), stored);
    EXPECT_EQ(car(2).info.Price, 500);
}

TEST_F(SaveLoadTest, FewerRecordsLeaveTheOthersWithTheirSceneRecordUntilTheNextSave) {
    std::vector<VehicleInfo> stored = fixtureRecords();
    stored[0].UpgradeNo = 2;
    // A file with one record: it goes to Car 1, and the other two cars have nothing to take from
    // it.
    writeAll(file(), encodeVehiclesFile(std::vector{stored[0]}));
    openGarage();
    EXPECT_EQ(car(1).info.UpgradeNo, 2);
    EXPECT_EQ(car(3).info, stored[2]);
    // This save collects the records from the vehicles, so one changed car is enough to bring the
    // file back to three records.
    car(2).UnlockVehicle();
    std::vector<VehicleInfo> saved = decoded(readAll(file()));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].UpgradeNo, 2);
    EXPECT_FALSE(saved[1].VehicleLocked);
}

TEST_F(SaveLoadTest, ARecordFromAnotherBuildKeepsTheSceneValueOfWhatItLacks) {
    Payload p;   // an older build's record without prices, with a field this build does not know
    // The root holds the record count, and each record opens with its field count. The first
    // record has one known and one unknown field, and the reader must step over the unknown one to
    // find the second record.
    p.root(2).u16(2).boolField("VehicleLocked", 1).textField("Nickname", "Rusty");
    p.u16(2).boolField("VehicleLocked", 0).intField("UpgradeNo", 2);
    // Sealing adds the correct header, so what is tested is the handling of the fields and not the
    // checksum.
    writeAll(file(), sealVehiclesPayload(p.bytes()));
    openGarage();
    std::vector<VehicleInfo> expected = fixtureRecords();
    expected[0].VehicleLocked = true;
    expected[1].VehicleLocked = false;
    expected[1].UpgradeNo = 2;
    EXPECT_EQ(sceneRecords(), expected);
    garage().Save();
    EXPECT_EQ(decoded(readAll(file())), expected) << "the next save writes every field";
}

TEST_F(SaveLoadTest, ExtraRecordsAreIgnoredAndDroppedAtTheNextSave) {
    std::vector<VehicleInfo> stored = fixtureRecords();
    stored.push_back(VehicleInfo{"Ghost"});
    writeAll(file(), encodeVehiclesFile(stored));
    openGarage();
    // The fourth record stays in the list just loaded, though no vehicle takes it. Save() rebuilds
    // the list from the three vehicles, and Ghost is gone.
    EXPECT_EQ(garage().vehiclesInfo().size(), 4u);
    garage().Save();
    EXPECT_EQ(decoded(readAll(file())).size(), 3u);
}

TEST_F(SaveLoadTest, PurchasesAndUpgradesAreOnDiskWhenTheCallReturns) {
    openGarage();
    car(2).UnlockVehicle();
    EXPECT_FALSE(decoded(readAll(file()))[1].VehicleLocked);
    car(1).SetUpgradeValues();
    EXPECT_EQ(decoded(readAll(file()))[0].UpgradeNo, 1) << "exactly one more";
    // Three saves: the first start, the unlock and the upgrade.
    EXPECT_EQ(engine().log().count("Data Saved"), 3u);
}

TEST_F(SaveLoadTest, EachSaveKeepsTheFileItReplacesAsTheBackup) {
    openGarage();
    std::string first = readAll(file());
    car(2).UnlockVehicle();
    // The backup lags one save behind: after the second save it holds the first file, after the
    // third the second.
    EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bak"), first);
    std::string second = readAll(file());
    car(1).SetUpgradeValues();
    EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bak"), second);
}

TEST_F(SaveLoadTest, APurchaseSurvivesARestart) {
    openGarage();
    car(2).UnlockVehicle();
    // Destroys the engine and builds another on the same folder, so the unlocked state can come
    // from the file alone.
    launch();
    openGarage();
    EXPECT_FALSE(car(2).info.VehicleLocked);
    EXPECT_TRUE(engine().log().contains("Data Load"));
}

TEST_F(SaveLoadTest, WithoutItsVehiclesItNeitherReadsNorWrites) {
    std::string stored = encodeVehiclesFile(fixtureRecords());
    writeAll(file(), stored);
    openGarage([](engine::Scene& s) { s.find("Garage")->getComponent<SaveLoadVehiclesData>()->VehiclesParent = nullptr; });
    // Without its parent object the garage has no vehicles to collect; a save here would replace
    // three good records with an empty list.
    garage().Save();
    EXPECT_EQ(readAll(file()), stored);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_NE(log()[0].find("SaveLoadVehiclesData.VehiclesParent is not set"), std::string::npos);
}

// A damaged file is kept aside, the backup (if good) or the scene's records are taken, and
// a good file is written at once.
TEST_F(SaveLoadTest, DamagedFilesLoadSafely) {
    std::vector<VehicleInfo> backupRecords = fixtureRecords();
    // The backup differs from the scene's records in this one flag, which shows later which of the
    // two was loaded.
    backupRecords[1].VehicleLocked = false;
    std::string good = encodeVehiclesFile(fixtureRecords());
    std::string flipped = good;
    // Changes a single bit, so the length is still right and the checksum has to notice.
    flipped[40] ^= 1;
    Payload wrongType;
    // A known field name with a text value where a number belongs, sealed so that the checksum
    // passes and the type check is reached.
    wrongType.root(1).u16(1).textField("UpgradeNo", "four");
    Payload hugeCount;
    // Claims 2147483647 records and then ends, so the count must not be taken at its word.
    hugeCount.root(0x7FFFFFFF);
    Payload hugeString;
    // Claims a string of 4294967280 bytes with none behind it. Added to a position in 32 bits,
    // such a length could wrap round, so the check must hold for lengths near the top of the
    // range.
    hugeString.root(1).u16(1).name("VehicleName").u8(1).u32(0xFFFFFFF0u);
    Payload otherArray;
    otherArray.root(0, "LevelInfo[]");
    std::string newer = good;
    newer[8] = 9;
    struct Case {
        const char* what;
        std::string bytes;
        bool withBackup;
    };
    const Case kCases[] = {
        {"empty", "", false},
        {"one byte", "\x01", true},
        {"truncated", good.substr(0, good.size() - 3), true},
        {"bad checksum", flipped, false},
        {"wrong type", sealVehiclesPayload(wrongType.bytes()), true},
        {"another file", "SQLite format 3\0 and more", false},
        {"huge record count", sealVehiclesPayload(hugeCount.bytes()), true},
        {"huge string", sealVehiclesPayload(hugeString.bytes()), false},
        {"another kind of array", sealVehiclesPayload(otherArray.bytes()), true},
        {"a newer format", newer, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Empties the folder for each case; a leftover bad-1 would push the next damaged file to
        // bad-2 and the check below would miss it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        writeAll(file(), c.bytes);
        if (c.withBackup) writeAll(dir / "vehiclesInfo.dat.bak", encodeVehiclesFile(backupRecords));
        // A new engine brings an empty log, which the exact line count below relies on.
        launch();
        openGarage();
        ASSERT_EQ(log().size(), 2u);
        EXPECT_NE(log()[0].find("vehiclesInfo.dat is damaged"), std::string::npos) << log()[0];
        EXPECT_NE(log()[0].find(c.withBackup ? "loading the backup" : "using the garage's own records"), std::string::npos);
        EXPECT_EQ(log()[1], "Data Saved");
        // The damaged bytes must be moved aside before the new save, or that save would replace
        // them.
        EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bad-1"), c.bytes) << "kept aside, unchanged";
        std::vector<VehicleInfo> expected = c.withBackup ? backupRecords : fixtureRecords();
        EXPECT_EQ(sceneRecords(), expected);
        EXPECT_EQ(decoded(readAll(file())), expected);
    }
}

TEST_F(SaveLoadTest, ADamagedBackupIsNotUsedAndEarlierDamageIsNotOverwritten) {
    writeAll(file(), "garbage");
    writeAll(dir / "vehiclesInfo.dat.bak", "more garbage");
    writeAll(dir / "vehiclesInfo.dat.bad-1", "older garbage");
    openGarage();
    EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bad-1"), "older garbage");
    // The name bad-1 is taken, so the next free number is used and both damaged files are kept.
    EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bad-2"), "garbage");
    EXPECT_EQ(sceneRecords(), fixtureRecords());
    EXPECT_EQ(readAll(dir / "vehiclesInfo.dat.bak"), "more garbage") << "a damaged file never becomes the backup";
}

TEST_F(SaveLoadTest, AFileThatCannotBeReadIsTreatedAsDamaged) {
    std::filesystem::create_directories(file());   // a folder where the file should be
    openGarage();
    EXPECT_NE(log()[0].find("is not a regular file"), std::string::npos) << log()[0];
    // The folder is moved aside whole, which frees the name for the regular file written next.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "vehiclesInfo.dat.bad-1"));
    EXPECT_EQ(decoded(readAll(file())), fixtureRecords());
}

TEST_F(SaveLoadTest, AFailedSaveLeavesThePreviousFileAndSaysSo) {
    openGarage();
    std::string before = readAll(file());
    // Set up after the first save, so there is a good file to protect. The limit lasts to the end
    // of the test body and is lifted before TearDown.
    testing_support::NoFileWrites full;   // as on a full disk
    car(2).UnlockVehicle();
    EXPECT_EQ(readAll(file()), before);
    // The one line comes from the first start; the failed save must not claim success.
    EXPECT_EQ(engine().log().count("Data Saved"), 1u);
    EXPECT_NE(log().back().find("Vehicles not saved, the previous file is kept"), std::string::npos) << log().back();
}

TEST(VehiclesFileStoreTest, AWriteThatDiesBeforeTheRenameLeavesTheOldFile) {
    auto dir = testing_support::freshDir();
    engine::Log log;
    log.setEcho(false);
    auto file = dir / "vehiclesInfo.dat";
    VehiclesFileStore store(file, log);
    std::vector<VehicleInfo> v1{VehicleInfo{"One"}}, v2{VehicleInfo{"Two"}};
    ASSERT_TRUE(store.save(v1));
    // Dies after writing half of the temporary file: the rename never happens.
    VehiclesFileStore dying(file, log, [](const std::filesystem::path& target, std::string_view bytes, std::string& error) {
        // Uses the target's name with .tmp added and leaves half of the bytes there, as an
        // interrupted write would. Returning false with a reason makes save() report failure.
        auto temp = target;
        temp += ".tmp";
        writeAll(temp, std::string(bytes.substr(0, bytes.size() / 2)));
        error = "killed";
        return false;
    });
    EXPECT_FALSE(dying.save(v2));
    EXPECT_EQ(decoded(readAll(file))[0].VehicleName, "One");
    EXPECT_TRUE(store.save(v2)) << "a stale temporary file does not block the next save";
    EXPECT_EQ(decoded(readAll(file))[0].VehicleName, "Two");
    std::filesystem::remove_all(dir);
}

// A real kill at an arbitrary moment of a save loop: what is on disk is always a whole,
// good file, one of the two versions being written.
TEST(VehiclesFileStoreTest, AProcessKilledWhileSavingLeavesAGoodFile) {
    auto dir = testing_support::freshDir();
    auto file = dir / "vehiclesInfo.dat";
    // The two versions differ in every field, so a file mixed from both could equal neither.
    std::vector<VehicleInfo> a(20, VehicleInfo{"Alpha", 1, 2, 3, 4, 5, 6, 100, true, 0, 5});
    std::vector<VehicleInfo> b(20, VehicleInfo{"Bravo", 6, 5, 4, 3, 2, 1, 200, false, 4, 9});
    // The rounds share one file, so each starts from whatever the last kill left behind, including
    // an unfinished temporary file.
    for (int round = 0; round < 10; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log log;
            log.setEcho(false);
            VehiclesFileStore store(file, log);
            // Endless on purpose: the child leaves through the kill alone and so never runs on
            // into the test framework.
            for (int i = 0;; ++i) {
                store.save(i % 2 ? a : b);
                // Signals once, after save number 3 in round 0 and number 12 in round 9, so the
                // kills fall at different points of the loop.
                if (i == 2 + round) (void)!::write(ready[1], "x", 1);   // mid-loop from here on
            }
        }
        char byte;
        // Blocks until the child has reported, so at least three saves are complete and the file
        // is sure to exist before the kill.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // The child has been waited for by now, so nothing is still writing while the file is
        // read.
        std::vector<VehicleInfo> onDisk = decoded(readAll(file));
        EXPECT_TRUE(onDisk == a || onDisk == b) << "round " << round;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
