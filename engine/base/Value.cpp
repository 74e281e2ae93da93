// Value: the text form of engine values.
#include "engine/base/Value.h"

#include "engine/base/Numbers.h"

namespace engine {

std::string Value::toString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* i = std::get_if<int>(&data_)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&data_)) return *b ? "true" : "false";
    return formatFloat(std::get<float>(data_));
}

} // namespace engine
