#pragma once
// Text routines of LibFuncoes. Texts are UTF-8 and everything counts
// characters; positions are 1-based. Positions and counts outside the text are
// clipped to it (a start below 1 counts as 1) and an empty input gives an
// empty output.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

// Cutting, padding and repeating.
std::string Left(std::string_view Texto, int N);
std::string Right(std::string_view Texto, int N);
// A count of -9999 takes the rest of the text.
std::string SubStr(std::string_view Texto, int Inicio, int Quantidade);
std::string CopiaAteFim(std::string_view Texto, int Inicio);
std::string RetiraFinal(std::string_view Texto, int N);
// Longer texts keep their last Largura characters.
std::string PadL(std::string_view Texto, int Largura, char32_t Preenche);
// Longer texts keep their first Largura characters.
std::string PadR(std::string_view Texto, int Largura, char32_t Preenche);
// An odd surplus goes to the left; longer texts keep their first Largura characters.
std::string PadC(std::string_view Texto, int Largura, char32_t Preenche);
std::string Replicate(std::string_view Texto, int N);
std::string Space(int N);
// Each blank of Primeiro shows the character of Segundo at that position.
std::string SobrepoeTexto(std::string_view Primeiro, std::string_view Segundo);

// Searching and replacing.
// Occurrences before the PrimeiraOcorrencia-th are kept, and so are their
// overlaps with the following ones. With Limite not 0, of the occurrences
// from the first one on only those from the Limite-th on are replaced. An
// empty Procura replaces every character.
std::string StrTransform(std::string_view Texto, std::string_view Procura, std::string_view Substituto,
                         int PrimeiraOcorrencia = 1, int Limite = 0);
// Replaces until no occurrence is left. Refuses, with a message and the text
// unchanged, when Procura occurs inside Substituto.
std::string SubstituiTodos(std::string_view Texto, std::string_view Procura, std::string_view Substituto);
std::string SubstituiTrecho(std::string_view Texto, int Posicao, int Quantidade, std::string_view Substituto);
// CR LF, then a lone CR, then a lone LF become Substituto.
std::string RetiraEnter(std::string_view Texto, std::string_view Substituto);
std::string TextToLine(std::string_view Texto);
std::string RetiraCaracteres(std::string_view Texto, std::string_view Caracteres);
int UltimaPosicao(std::string_view Padrao, std::string_view Texto);
bool ComparaComCuringa(std::string_view Padrao, std::string_view Texto, char32_t Curinga);
int PosicaoTexto(std::string_view Padrao, std::string_view Texto, char32_t Curinga);
// The text between "<Tag>" and the following "</Tag>", the tag in any case.
std::string ConteudoTag(std::string_view Tag, std::string_view Xml);
// Words are separated by single blanks: two blanks make an empty word.
std::string Palavra(std::string_view Texto, int N);
// The part before the first separator; Texto keeps what follows it, or
// becomes empty when there is no separator.
std::string ExtraiToken(std::string& Texto, char32_t Separador);
std::string ExtraiTokenN(std::string Texto, int N, char32_t Separador);
void SeparaEmLista(std::string Texto, std::vector<std::string>& Lista, char32_t Separador);
// Compares trimmed and ignoring case; Indice is -1 when absent.
bool ProcuraTextoLista(const std::vector<std::string>& Lista, std::string_view Texto, int& Indice);
// 0-based, -1 when absent.
int IndiceNoArray(std::string_view Texto, const std::vector<std::string>& Array, bool IgnoraCaixa);

// Character classes and filters; letters are the 26 plain ones of either case.
bool EhDigito(char32_t C);
bool EhDigitoOuPonto(char32_t C, bool AceitaPonto);
bool EhLetra(char32_t C, bool AceitaSublinhado);
bool EhAlfanumerico(char32_t C, bool AceitaSublinhado);
std::string SoNumerico(std::string_view Texto, bool MantemPontos);
bool SoNumeros(std::string_view Texto);  // true for an empty text
bool SoContemDigitos(std::string_view Texto);
std::string FiltraCaracteres(std::string_view Texto, bool AceitaSublinhado);
bool TextoVazio(std::string_view Texto);
inline std::string TiraAcento(std::string_view Texto) { return Utf8::SemAcentos(Texto); }
// Drops \ / : * ? " < > |, turns ";" into ",", leaves no ".." and no final ".".
std::string LimpaNomeArquivo(std::string_view Texto);
// Each character's code in at least two upper-case hexadecimal digits.
std::string TextoParaHexa(std::string_view Texto);
// Each pair of digits back to one character; raises EConvertError on a
// character that is not a hexadecimal digit.
std::string HexaParaTexto(std::string_view Texto);
// A key that sorts in the reverse order of the text.
std::string Descend(std::string_view Texto);

// Brazilian numbers from their plain digits.
std::string FormataCnpj(std::string_view Digitos);      // 14 digits, else empty
std::string FormataCpf(std::string_view Digitos);       // 11 digits, else empty
std::string FormataTelefone(std::string_view Digitos);  // 11 or 10 digits, else empty
std::string FormataCep(std::string_view Digitos);
std::string FormataNcm(std::string_view Digitos);
std::string FormataCest(std::string_view Digitos);
std::string FormataChaveAcesso(std::string_view Digitos);

inline std::string IIfTexto(bool Condicao, const std::string& SeVerdade, const std::string& SeFalso) {
  return Condicao ? SeVerdade : SeFalso;
}
inline char32_t IIfCaractere(bool Condicao, char32_t SeVerdade, char32_t SeFalso) {
  return Condicao ? SeVerdade : SeFalso;
}
inline int IIfInteiro(bool Condicao, int SeVerdade, int SeFalso) { return Condicao ? SeVerdade : SeFalso; }
inline double IIfReal(bool Condicao, double SeVerdade, double SeFalso) { return Condicao ? SeVerdade : SeFalso; }
inline bool IIfLogico(bool Condicao, bool SeVerdade, bool SeFalso) { return Condicao ? SeVerdade : SeFalso; }

// Addresses separated by ";". At the first invalid one shows "Email inválido."
// and answers false; an empty list is valid.
bool ValidaEmail(std::string Lista);
// Only "-", ".", digits, "@", "_" and plain letters.
bool EhEmailCaracteresValidos(std::string_view Email);

// Paragraphs end at line breaks (blank lines are dropped); a line broken at
// a blank inside a paragraph is justified to the width; the last line of a
// paragraph and a word cut at the width are not. A line broken exactly at a
// blank keeps that blank: it is one character longer than the width. A
// blank text or a width of 0 gives no line.
std::vector<std::string> QuebraTextoEmLinhas(std::string_view Texto, uint16_t Largura);
// Widens the gaps of the trimmed line until it fills the width.
std::string JustificaLinha(std::string_view Linha, uint16_t Largura);
