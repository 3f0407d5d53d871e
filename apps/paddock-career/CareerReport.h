#pragma once
#include <string>

#include "JsonValue.h"

// What `paddock-career show` prints: the career as the data classes read it from the current store.
class CareerReport {
public:
    static JsonValue Build();
    // The same tree as indented "name: value" lines.
    static std::string Text(const JsonValue& report);

private:
    static JsonValue Car(int coche);
    static JsonValue Driver();
    static JsonValue Sponsors();
    static JsonValue Headquarters();
    static void TextTo(std::string& out, const JsonValue& value, int depth);
};
