#pragma once
// Free text made ready for the documents' files: accents made plain,
// replacements, XML escaping and numbers padded with zeros.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Accented Latin-1 letters made plain, "ª" and "º" made "a" and "o", the en
// and em dashes made "-", and any other character outside printable ASCII
// (but BS, LF and CR) made a blank.
std::string RetiraAcentos(std::string_view Texto);

// A free text made ready for an XML element, in this order: with
// RetirarAcentos, the text passed through RetiraAcentos; the text reduced
// to Windows-1252; & < > " ' escaped; with RetirarEspacos, runs of blanks made
// one; with SubstituirQuebras, CR LF and CR made LF and LF made QuebraLinha;
// the ends trimmed.
std::string PreparaTextoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos,
                            bool SubstituirQuebras, std::string_view QuebraLinha);
// The same written from Destino on, which has room for
// TamanhoMaximoTextoXml bytes; the end of what was written is returned.
char* EscreveTextoXml(char* Destino, bool RetirarEspacos, std::string_view Texto,
                      bool RetirarAcentos, bool SubstituirQuebras, std::string_view QuebraLinha);
// The room the text needs, prepared or escaped: the most bytes it can
// become and sixteen more, which the writers may overwrite as they copy.
inline size_t TamanhoMaximoTextoXml(std::string_view Texto, std::string_view QuebraLinha) {
  return Texto.size() * (QuebraLinha.size() > 6 ? QuebraLinha.size() : 6) + 16;
}
// Any text, written as EscreveTextoXml writes it, without first trying the
// short text that is only copied (BlocosXml.h).
char* EscreveTextoXmlGeral(char* Destino, bool RetirarEspacos, std::string_view Texto,
                           bool RetirarAcentos, bool SubstituirQuebras,
                           std::string_view QuebraLinha);
// Where the first Trecho in Texto from Inicio on starts, npos when there is
// none: as find, but in about the same time whatever the text holds.
size_t ProcuraTrecho(std::string_view Texto, std::string_view Trecho, size_t Inicio = 0);
// Every De in Texto from Inicio on replaced by Para (left to right, the
// replacements not searched again).
void TrocaTodos(std::string& Texto, std::string_view De, std::string_view Para, size_t Inicio = 0);
// & < > " ' as the entities &amp; &lt; &gt; &quot; &#39;.
std::string EscapaTextoXml(std::string_view Texto);
// The same written from Destino on (room for TamanhoMaximoTextoXml bytes);
// the end of what was written is returned.
char* EscreveEscapado(char* Destino, std::string_view Texto);

// The last N characters of N zeros followed by the value.
std::string PreencheComZerosAEsquerda(int64_t Valor, int N);
