#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_binary.hpp"

namespace {

// "[info] scene NAME at T s" lines of a run, in order.
std::vector<std::pair<std::string, double>> scenes_of(const std::string& err) {
  std::vector<std::pair<std::string, double>> out;
  std::istringstream in(err);
  std::string line;
  const std::string head = "[info] scene ";
  while (std::getline(in, line)) {
    if (line.rfind(head, 0) != 0) continue;
    const auto at = line.find(" at ", head.size());
    if (at != std::string::npos) out.emplace_back(line.substr(head.size(), at - head.size()), std::stod(line.substr(at + 4)));
  }
  return out;
}

std::vector<std::string> names(const std::vector<std::pair<std::string, double>>& scenes) {
  std::vector<std::string> n;
  for (const auto& s : scenes) n.push_back(s.first);
  return n;
}

double time_of(const std::vector<std::pair<std::string, double>>& scenes, const std::string& name) {
  for (const auto& s : scenes)
    if (s.first == name) return s.second;
  return -1.0;
}

// A new profile whose player speaks `language` in `country` (the device
// bridge's settings, through the environment); no web addresses are set.
e2e::RunResult run_as(const e2e::TempDir& profile, const char* language, const char* country, const std::string& script) {
  ::setenv("IDLE_SHOOTER_LANGUAGE", language, 1);
  ::setenv("IDLE_SHOOTER_COUNTRY", country, 1);
  auto r = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script",
                          profile.write("run.txt", script).string()});
  ::unsetenv("IDLE_SHOOTER_LANGUAGE");
  ::unsetenv("IDLE_SHOOTER_COUNTRY");
  return r;
}

// Size of the picture data of a whole 720 x 1280 PNG (0 when it is not one).
std::size_t png_data_size(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto be32 = [&b](std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
  };
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 33 || !std::equal(std::begin(sig), std::end(sig), b.begin())) return 0;
  if (be32(16) != 720u || be32(20) != 1280u) return 0;
  std::size_t at = 8, idat = 0;
  bool ended = false;
  while (at + 12 <= b.size()) {
    const std::uint32_t len = be32(at);
    const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4), b.begin() + static_cast<std::ptrdiff_t>(at + 8));
    if (at + 12 + len > b.size()) return 0;
    if (type == "IDAT") idat += len;
    ended = ended || type == "IEND";
    at += 12 + len;
  }
  return ended ? idat : 0;
}

const std::string kKorea = "Canvas/UI_0_ALL/UI_CHECKIMG_KOREA";

TEST(E2eConsent, EnglishPlayerOutsideTheListPassesAndTheFirstRunReachesTheComic) {
  e2e::TempDir profile;
  const auto r = run_as(profile, "English", "US", "wait 10\nscene\npref get GDPR_COUNTY_AGREE\npref get FIRST_PLAY\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto scenes = scenes_of(r.err);
  EXPECT_EQ(names(scenes), (std::vector<std::string>{"0_Logo", "GDPR_MORNBROOK", "1_AD", "2_Notice", "2_Promotion",
                                                     "3_Loading", "4_Comic"}))
      << r.err;
  EXPECT_NEAR(time_of(scenes, "GDPR_MORNBROOK"), 4.0, 0.05);
  EXPECT_NEAR(time_of(scenes, "1_AD") - time_of(scenes, "GDPR_MORNBROOK"), 0.2, 0.05);
  // No notice address: on at once. First start: no sheet, 1 s + 1 s.
  EXPECT_LT(time_of(scenes, "2_Promotion") - time_of(scenes, "1_AD"), 0.1);
  EXPECT_NEAR(time_of(scenes, "3_Loading") - time_of(scenes, "2_Promotion"), 2.0, 0.05);
  EXPECT_NE(r.out.find("GDPR_COUNTY_AGREE = 1"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Language Type : 0"), std::string::npos);
}

TEST(E2eConsent, KoreanPlayerWaitsForBothBoxesThenTheDataPageInAListedCountry) {
  const auto shots = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(shots);
  const auto shot = shots / "consent_korean.png";
  std::filesystem::remove(shot);
  e2e::TempDir profile;
  const std::string script =
      "wait 8\nscene\nscreenshot \"" + shot.string() + "\"\n"
      "press " + kKorea + "/Row_1/BTN_CHECK_1\nwait 1\nscene\n"
      "press " + kKorea + "/Row_2/BTN_CHECK_2\nwait 1\nscene\n"
      "press Canvas/UI_0_ALL/UI_CHECKING_GDPR/BTN_OK\nwait 1\nscene\npref get GDPR_AGREE_KOREA\npref get GDPR_COUNTY\n";
  const auto r = run_as(profile, "Korean", "DE", script);
  ASSERT_EQ(r.exit_code, 0) << r.err << r.out;
  // On the page until both are ticked, on the data page until confirmed.
  std::istringstream out(r.out);
  std::vector<std::string> printed;
  for (std::string line; std::getline(out, line);)
    if (line.rfind("scene ", 0) == 0) printed.push_back(line);
  EXPECT_EQ(printed, (std::vector<std::string>{"scene GDPR_MORNBROOK", "scene GDPR_MORNBROOK", "scene GDPR_MORNBROOK",
                                               "scene 2_Promotion"}))
      << r.out;
  EXPECT_NE(r.out.find("GDPR_AGREE_KOREA = 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("GDPR_COUNTY = 1"), std::string::npos) << r.out;
  // A real picture of the page, kept for review: far more than a flat colour.
  EXPECT_GT(png_data_size(shot), 20000u) << shot;
}

}  // namespace
