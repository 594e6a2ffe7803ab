#pragma once
// The billing settings' credential columns, kept encrypted: the settings'
// module answers them masked, the library's credentials in clear.
#include <string>
#include <vector>

inline const std::vector<std::string>& SegredosConfiguracaoFaturamento() {
  static const std::vector<std::string> Colunas = {
      "CONFIGURACAOFATURAMENTO.SENHACERTIFICADODIGITAL", "CONFIGURACAOFATURAMENTO.NFEPROXYPASS",
      "CONFIGURACAOFATURAMENTO.NFSEWSSENHA",             "CONFIGURACAOFATURAMENTO.NFSEWSFRASESECR",
      "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEACESSO",       "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEAUTORIZ"};
  return Colunas;
}
