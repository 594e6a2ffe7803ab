/*
 * Builds an unopened dataset for a named select, leaving the caller to fill its parameters and
 * open it.
 */
#include "Lib/core/ConsultaTela.h"

#include "Lib/consultas/ConsultasTelas.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/funcoes/LibFuncoesSql.h"

std::unique_ptr<TKvClientDataSet> ConsultaTela(const std::string& Nome) {
  const DefinicaoConsultaTela& Consulta = ProcuraConsultaTela(Nome);
  auto D = std::make_unique<TKvClientDataSet>();
  D->RemoteServer = KvAmbiente().RemoteServer;
  D->ProviderName = Consulta.Nome;
  // The parameters start untyped; the caller's values give them their content.
  for (const std::string& Parametro : ParametrosDoSql(Consulta.Sql))
    D->Params.CreateParam(TFieldType::ftUnknown, Parametro);
  return D;
}
