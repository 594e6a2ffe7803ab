#pragma once
// Breaking a text into lines of a number of characters, for form printing
// and the formula interpreter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Paragraphs end at line breaks (blank lines are dropped); a line broken at
// a blank inside a paragraph is justified to the width; the last line of a
// paragraph and a word cut at the width are not. A line broken exactly at a
// blank keeps that blank: it is one character longer than the width. A
// blank text or a width of 0 gives no line.
std::vector<std::string> QuebraTextoEmLinhas(std::string_view Texto, uint16_t Largura);
// Widens the gaps of the trimmed line until it fills the width.
std::string JustificaLinha(std::string_view Linha, uint16_t Largura);
