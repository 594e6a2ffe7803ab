#pragma once
// The billing settings' credential columns, kept encrypted: the settings'
// module answers them masked, the library's credentials and the fiscal
// operations' company in clear.
#include <string>
#include <vector>

inline const std::vector<std::string>& SegredosConfiguracaoFaturamento() {
  static const std::vector<std::string> Colunas = {
      "CONFIGURACAOFATURAMENTO.SENHACERTIFICADODIGITAL", "CONFIGURACAOFATURAMENTO.NFEPROXYPASS",
      "CONFIGURACAOFATURAMENTO.NFSEWSSENHA",             "CONFIGURACAOFATURAMENTO.NFSEWSFRASESECR",
      "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEACESSO",       "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEAUTORIZ"};
  return Colunas;
}

// The screens whose right gives the credentials in clear: the outgoing
// invoices' screen transmits, cancels and mails the documents.
inline const std::vector<std::string>& FormsDasCredenciais() {
  static const std::vector<std::string> Forms = {"ConNotasSaida"};
  return Forms;
}
