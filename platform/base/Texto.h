#pragma once
// UTF-8 text counted in characters (code points), the one way the program
// measures, cuts and compares text.
#include <string>
#include <string_view>

namespace Utf8 {

std::u32string ParaUtf32(std::string_view Texto);  // invalid bytes become U+FFFD
std::string DeUtf32(std::u32string_view Texto);
void Acrescenta(std::string& Destino, char32_t Caractere);

bool Valido(std::string_view Texto);
size_t Tamanho(std::string_view Texto);

// Characters from the 0-based character position Inicio, at most Quantidade of them.
std::string Copia(std::string_view Texto, size_t Inicio, size_t Quantidade = std::string::npos);

// Upper and lower case of ASCII and the Latin-1 letters ("ação" <-> "AÇÃO").
char32_t Maiuscula(char32_t C);
char32_t Minuscula(char32_t C);
std::string Maiusculas(std::string_view Texto);
std::string Minusculas(std::string_view Texto);
bool IguaisSemCaixa(std::string_view A, std::string_view B);

// á à â ä ã é è ê ë í ì î ï ó ò ô ö õ ú ù û ü ç (either case), ª and º
// replaced by their plain letters; nothing else changes.
std::string SemAcentos(std::string_view Texto);

// Blanks and control characters (code below 33) cut from both ends, or one end.
std::string Apara(std::string_view Texto);
// The same cut as a view of the text, nothing copied.
std::string_view ParteAparada(std::string_view Texto);
std::string AparaEsquerda(std::string_view Texto);
std::string AparaDireita(std::string_view Texto);

// The bytes of the text as a URL's query value: ASCII letters, digits and
// "-_.~" as they are, every other byte as "%" and two upper-case hex digits.
std::string CodificaUrl(std::string_view Texto);

}  // namespace Utf8
