/*
 * Runs a database procedure by opening a dataset on a provider of the screen's module, and gives
 * the stock tools short helpers for keys, store settings and operation lookups. The parameters are
 * fetched before they are filled, and the save is reached only when the open has raised nothing.
 */
#include "forms/estoque/FerramentasEstoque.h"

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Delta.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"

bool ExecutaProcedimentoEstoque(TTelaGenerica& Tela, const std::string& Provedor,
                                const std::vector<std::pair<std::string, TValor>>& Parametros) {
  TKvClientDataSet Procedimento;
  Procedimento.RemoteServer = &Tela.Modulo();
  Procedimento.ProviderName = Provedor;
  Procedimento.FetchParams();
  for (const auto& [Nome, Valor] : Parametros) Procedimento.Params.ParamByName(Nome).Value = Valor;
  try {
    // An error raised here leaves rethrown with its SQL code kept.
    Procedimento.Abre();
  } catch (const EErroServidor& E) {
    // A database exception shows its own text only.
    throw EErroServidor(MensagemErroBanco(E.what(), E.SQLCode(), TUpdateKind::ukModify), E.SQLCode());
  }
  return Procedimento.GravaComTransacao();
}

int ChaveParametro(TTelaGenerica& Tela, const std::string& Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}

void RelerConfiguracaoLoja() {
  TKvClientDataSet& Configuracao = DMKovraLoja()->cdsConfiguracaoLoja;
  // The dataset belongs to the shared data module, so its other readers see the new rows too.
  Configuracao.Close();
  Configuracao.Abre();
}

DefinicaoCampo OperacaoDoEstoque(const char* Campo, const char* Caption, const char* Lookup) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, true);
  C.ParametrosLookup = {{.Parametro = "FK_ESTOQUE", .Campo = "FK_Estoque"}};
  return C;
}
