#include "forms/faturamento/MvaRegraEstadual.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/impostos/LibImpostos.h"

TDecimal MvaDaRegraEstadualDoProduto(const TClientDataSet& InformacoesProduto) {
  const auto Taxa = [&InformacoesProduto](const char* Nome) { return InformacoesProduto.FieldByName(Nome).AsBCD(); };
  return MvaDaRegraEstadual(Taxa("nIVASubstTrib"),
                            InformacoesProduto.FieldByName("sCalculaMvaAjustada").AsString() == "S",
                            Taxa("nAliquotaIcmsInterestadual"), Taxa("nAliquotaIcmsUFDestino"))
      .ComEscala(4);
}
