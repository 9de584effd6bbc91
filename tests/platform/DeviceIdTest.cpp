/*
 * Checks where the device id comes from and how long it lasts, over whole runs of the player and
 * over direct calls. An id can survive in the preferences under data and in a file on the device's
 * storage. The tests delete one or both between runs to see which of them restores it.
 */
#include "support/DeviceCalls.h"
#include "support/GameTest.h"

namespace qx::test {

using testing::MatchesRegex;

class DeviceIdTest : public GameTest {
protected:
    static constexpr const char* FILE = "device/storage/.com.vemo.zizurorir.googleplay/guid.bin";
    static constexpr const char* GUID = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

    /// The id that one whole run of the player gets.
    std::string IdOfARun() {
        // The last "got " in the output counts, and the id runs from there to the end of the line.
        output = Play(R"(qx.Analytics.GetDeviceId(function(id) print("got " .. id) end))").output;
        const std::size_t start = output.rfind("got ") + 4;
        return output.substr(start, output.find('\n', start) - start);
    }

    std::string Preferences() { return folder.Read("data/preferences.json"); }

    std::string output;
};

TEST_F(DeviceIdTest, OutlastsARestartADeletedFileAndAReinstall) {
    const std::string id = IdOfARun();
    EXPECT_THAT(id, MatchesRegex(GUID));
    EXPECT_THAT(Preferences(), HasSubstr("qx_deviceId_android_guid"));
    EXPECT_THAT(output, HasSubstr("[deviceId] guidFile save: " + id + ", path: " + folder.Path(FILE)));

    // The preferences still hold the id, and the run writes the missing file again.
    folder.Remove(FILE);
    EXPECT_EQ(IdOfARun(), id);
    EXPECT_EQ(folder.Read(FILE), id);

    // Now only the file is left. The id is read from it and noted under another key, and the file
    // is not written again. With both gone, as at the end, a new id must appear.
    folder.Remove("data");
    EXPECT_EQ(IdOfARun(), id);
    EXPECT_THAT(Preferences(), HasSubstr("qx_deviceId_android_load_guid"));
    EXPECT_THAT(output, HasSubstr("[deviceId] guidFile read: " + id));
    EXPECT_THAT(output, Not(HasSubstr("guidFile save")));

    folder.Remove("data");
    folder.Remove("device");
    EXPECT_NE(IdOfARun(), id);
}

TEST_F(DeviceIdTest, EachPlatformHasItsFormAndKey) {
    // The address is trimmed before use. One of zeros or none at all falls back to a random id.
    // The pattern has to match the whole id, so the "pc_" in front matters.
    const std::tuple<const char*, std::string, const char*> rows[] = {
        {R"({"macAddress": " a4:5e:60:01:02:03\n"})", "a4:5e:60:01:02:03", "qx_deviceId_android_mac"},
        {R"({"macAddress": "00:00:00:00:00:00"})", GUID, "qx_deviceId_android_guid"},
        {R"({"macAddress": null})", GUID, "qx_deviceId_android_guid"},
        {R"({"platform": "ios"})", GUID, "qx_deviceId_ios_guid"},
        {R"({"platform": "windows"})", std::string("pc_") + GUID, "qx_deviceId_default_pc"}};
    for (const auto& [device, form, key] : rows) {
        SCOPED_TRACE(device);
        // Both stores are cleared, or the id of the previous row would be found again.
        folder.Remove("data");
        folder.Remove("device");
        Device(device);
        const std::string id = IdOfARun();
        EXPECT_THAT(id, MatchesRegex(form));
        EXPECT_THAT(Preferences(), HasSubstr(key));
        EXPECT_EQ(IdOfARun(), id);
    }
}

TEST_F(DeviceIdTest, WithoutPermissionTheFileIsLeftAlone) {
    Device(R"({"answers": {"permissions.request": {"granted": false}}})");
    // The older text must be neither taken as the id nor overwritten. The id still repeats, so it
    // comes from the preferences.
    folder.Write(FILE, "older");
    const std::string id = IdOfARun();
    EXPECT_THAT(id, MatchesRegex(GUID));
    EXPECT_THAT(output, HasSubstr("[deviceId] guidFile read no permission\n[deviceId] guidFile save no permission\n"));
    EXPECT_EQ(IdOfARun(), id);
    EXPECT_EQ(folder.Read(FILE), "older");
}

TEST_F(DeviceIdTest, OverlappingRequestsShareOnePromptAndOneId) {
    folder.Write(FILE, "kept");
    // All three requests wait for the one answer, which arrives with the step. The callback in the
    // middle raises an error, and the third must still be served.
    Lua(R"(
        ids = {}
        local function hear(id) ids[#ids + 1] = id end
        for _, callback in ipairs {hear, error, hear} do qx.Analytics.GetDeviceId(callback) end
        equal(ids, {})
    )");
    Step();
    Lua(R"(equal(ids, {"kept", "kept"}))");
    EXPECT_THAT(DeviceCalls(folder).Take({"permissions"}), testing::SizeIs(1));
    ExpectEscaped(1);
}

TEST_F(DeviceIdTest, AFailedLookUpDoesNotHoldUpTheNext) {
    Device(
        R"({"macAddress": "id1", "answers": {"tools.getMacAddress": [{"message": "no radio"}, {"message": "none"}, {}]}})");
    // A look-up made before the test asks for anything uses up the first answer, and its error
    // escapes here. The second fails to its caller, and the third succeeds at once.
    Step(2);
    ExpectEscaped(1);
    Lua(R"(
        fails("none", qx.Analytics.GetDeviceId, print)
        qx.Analytics.GetDeviceId(function(id) got = id end)
        equal(got, "id1")
    )");
}

} // namespace qx::test
