#pragma once
// Helpers of the providers with layouts of their own: the answers that come
// back as escaped text, an RPS's bare root, the batch totals, the missing
// address and the children of an answer read as text, amount or date.
#include <string>
#include <string_view>

#include "nfse/tables/TextoXml.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

// The text escaped as element content: "&", "<" and ">".
std::string EscapaConteudoXml(std::string_view Texto);
// Every XML declaration of the text removed.
std::string SemDeclaracoesXml(std::string Texto);
// The element Tag of an RPS (found under its prefix too) as a bare "<Tag>"
// with its content: prefix, attributes and declarations dropped.
std::string ElementoSemAtributos(const std::string& Xml, const std::string& Tag);
// The total with two decimals and "." less its first ".00": 150 gives "150",
// 150.5 gives "150.50".
std::string TotalSemCentavosZerados(double Valor);
// The address when there is one; the missing-address message of the
// environment raised otherwise.
const std::string& ExigeUrlServico(const std::string& URL, bool Homologacao);

// The child Nome of Pai (by local name) trimmed; empty without Pai or child.
std::string TextoDoFilho(TElementoXml Pai, const char* Nome);
// The child read as an amount of kind Tipo; 0 when empty or unreadable.
double DecimalDoFilho(TElementoXml Pai, const char* Nome, TipoCampoXml Tipo = tcxDecimal2);
// The child read as a "dd/mm/yyyy" date; 0 when empty or unreadable.
TDateTime DataDoFilho(TElementoXml Pai, const char* Nome);
// "&amp;" made "&" (an answer escaped once more than its XML needs).
std::string SemEntidadeEComercial(std::string Valor);

}  // namespace NFSe
