#pragma once
#include "emulator/fake_services.hpp"
#include "support/temp_folder.hpp"

namespace emulator_testing {
using testing_support::TempFolder;
}
