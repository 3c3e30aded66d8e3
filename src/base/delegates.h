// Callbacks of the plainest shapes, which popups, loaders and the battle's slots take alike.
#pragma once

#include "base/callback.h"

class BigInteger;

using Delegate_Void = Callback<void()>;
using Delegate_Int = Callback<void(int)>;
using Delegate_Bool = Callback<void(bool)>;
using Delegate_Float = Callback<void(float)>;
using Delegate_Biginteger = Callback<void(const BigInteger&)>;
