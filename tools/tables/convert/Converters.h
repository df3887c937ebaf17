#pragma once
// The five converters: which designers' record each reads, how it builds its module's tables,
// and the getters it writes.
#include <string>

#include "convert/RunConverter.h"

namespace convert {

// makeDataEnemy, makeDataLevel, makeDataPlayer, makeDataProp or makeDataTask.
const Converter& converterNamed(const std::string& name);

}  // namespace convert
