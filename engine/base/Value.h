// Value: one engine value (an integer, a float, a bool or a text) and a list of
// them. The game keeps lists of values as one text entry of the key-value
// store; toString gives the text form each value takes there.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value {
  public:
    Value() = default;
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v ? v : "")) {}

    bool isInt() const { return std::holds_alternative<int>(data_); }
    bool isFloat() const { return std::holds_alternative<float>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }

    // Text form: integers in decimal, floats in the shortest decimal form that
    // reads back as the same float ("0.5", "2"), bools as "true" or "false",
    // texts as they are. A default-made value is the empty text.
    std::string toString() const;

    bool operator==(const Value& other) const = default;

  private:
    std::variant<std::string, int, float, bool> data_; // the value; empty text by default
};

using ValueVector = std::vector<Value>;

} // namespace engine
