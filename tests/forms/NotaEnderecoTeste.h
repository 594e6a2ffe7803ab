#pragma once
// A complete billing address on the invoice being edited, as the
// customer's registered address would bring it (the invoice form requires
// one to save).
#include <utility>

#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

// The postal-code base the addresses' municipality lookups read.
inline void MunicipiosDoCorreio(TSessaoTelas& Sessao) {
  Sessao.ConfiguraCorreio({TabelaLocaisCorreio, "insert into CEP_LOC values (4106902, 'CURITIBA', 'PR', 'M')",
                           "insert into CEP_LOC values (3548500, 'SANTOS', 'SP', 'M')"});
}

inline void EnderecoFaturamentoCompleto(TCadNotaFiscalSaida& Tela) {
  TKvClientDataSet& F = Tela.cdsEnderecoFaturamento();
  if (!F.EmEdicao()) {
    if (F.IsEmpty()) F.Append();
    else F.Edit();
  }
  const std::pair<const char*, const char*> Campos[] = {{"CEP", "80010-000"},  {"ENDERECO", "RUA XV"},
                                                        {"NUMERO", "100"},     {"BAIRRO", "CENTRO"},
                                                        {"CIDADE", "CURITIBA"}, {"UF", "PR"}};
  for (const auto& [Campo, Valor] : Campos) F.FieldByName(Campo).SetAsString(Valor);
  F.FieldByName("CODIGOMUNICIPIO").SetAsInteger(4106902);
}
