// Tells where the pixels of the present frame go, layer by layer and sprite by sprite.
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/draw/fill_count.h"

namespace drive {
namespace {

const Command kFill{"fill",
                    [](Driver& driver, Arguments& arguments) { arguments.output = engine::FillTable(driver.Draw()); }};

}  // namespace
}  // namespace drive
