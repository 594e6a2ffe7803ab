#pragma once
// Helpers of the providers with layouts of their own: the answers that come
// back as escaped text, the batch totals and the missing address.
#include <string>
#include <string_view>

namespace NFSe {

// The text escaped as element content: "&", "<" and ">".
std::string EscapaConteudoXml(std::string_view Texto);
// Every XML declaration of the text removed.
std::string SemDeclaracoesXml(std::string Texto);
// The total with two decimals and "." less its first ".00": 150 gives "150",
// 150.5 gives "150.50".
std::string TotalSemCentavosZerados(double Valor);
// The address when there is one; the missing-address message of the
// environment raised otherwise.
const std::string& ExigeUrlServico(const std::string& URL, bool Homologacao);

}  // namespace NFSe
