#include "fiscal/gnre/LeituraGNRE.h"

std::string SemPrefixoNs1(std::string Texto) {
  for (size_t Pos; (Pos = Texto.find("ns1:")) != std::string::npos;) Texto.erase(Pos, 4);
  return Texto;
}

std::string SemDeclaracaoXml(const std::string& Xml) {
  if (!Xml.starts_with("<?xml")) return Xml;
  const size_t Fim = Xml.find("?>");
  return Fim == std::string::npos ? Xml : Xml.substr(Fim + 2);
}

Currency LeDinheiro(TLeitor& Leitor, std::string_view Tag) {
  return Currency::DeReal(Leitor.LeCampo(ctDecimal2, Tag).Real());
}
