#include "game/PictureShelf.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/TempFolder.h"

namespace {

using runner::testing::TempFolder;

// 4 March 2025, 05:06:07 local time.
std::tm keptAt() {
    std::tm time{};
    time.tm_year = 125;
    time.tm_mon = 2;
    time.tm_mday = 4;
    time.tm_hour = 5;
    time.tm_min = 6;
    time.tm_sec = 7;
    return time;
}

class PictureShelfTest : public ::testing::Test {
protected:
    PictureShelfTest() { m_picture = m_temp.write("Image_Save.png", "first picture"); }

    std::string keep(std::string& error) { return m_shelf.keep(m_picture, error); }

    TempFolder m_temp;
    std::string m_picture;
    PictureShelf m_shelf{m_temp.path("Pictures/Pyjamas"), keptAt};
};

TEST_F(PictureShelfTest, EachShareIsANewFileNamedByItsTimeAndNoneIsOverwritten) {
    std::string error;
    EXPECT_EQ(keep(error), m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07.png")) << error;
    m_temp.write("Image_Save.png", "second picture");
    EXPECT_EQ(keep(error), m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07 (2).png")) << error;
    m_temp.write("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07 (3).png", "the player's own");
    EXPECT_EQ(keep(error), m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07 (4).png")) << error;

    EXPECT_EQ(TempFolder::read(m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07.png")),
              "first picture");
    EXPECT_EQ(TempFolder::read(m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07 (2).png")),
              "second picture");
    EXPECT_EQ(TempFolder::read(m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07 (3).png")),
              "the player's own");
}

TEST_F(PictureShelfTest, WhatCannotBeKeptIsSaidAndLeavesNoFile) {
    std::string error;
    std::filesystem::remove(m_picture);
    EXPECT_EQ(keep(error), "");
    EXPECT_EQ(error, "cannot copy " + m_picture + " to " +
                         m_temp.path("Pictures/Pyjamas/Pyjama Party 2025-03-04 05-06-07.png"));
    EXPECT_TRUE(std::filesystem::is_empty(m_temp.path("Pictures/Pyjamas")));

    m_temp.write("Image_Save.png", "a picture");
    m_temp.write("NotAFolder", "");
    const PictureShelf onAFile(m_temp.path("NotAFolder/Pictures"), keptAt);
    EXPECT_EQ(onAFile.keep(m_picture, error), "");
    EXPECT_EQ(error.rfind("cannot make the folder " + m_temp.path("NotAFolder/Pictures"), 0), 0u) << error;
}

}  // namespace
