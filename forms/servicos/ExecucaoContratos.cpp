#include "forms/servicos/ExecucaoContratos.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

TValor ChaveExecucaoContrato(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return TValor::Inteiro32(F.IsNull() ? 0 : static_cast<int>(F.AsInteger()));
}

TValor DataExecucaoContrato(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return TValor::Data(F.IsNull() ? TDateTime(0) : F.AsDateTime());
}

TValor EmpresaExecucaoContrato() { return TValor::Inteiro32(KvAmbiente().PkEmpresa()); }
TValor UsuarioExecucaoContrato() { return TValor::Inteiro32(KvAmbiente().iPkUsuario); }

void ExecutaContratos(TTelaGenerica& Tela, const std::string& Provedor, const std::string& Texto,
                      const std::vector<std::pair<std::string, TValor>>& Parametros) {
  ExecutaAguardandoMetodo(&Tela, Texto, [&] {
    TKvClientDataSet Procedimento;
    Procedimento.RemoteServer = &Tela.Modulo();
    Procedimento.ProviderName = Provedor;
    Procedimento.FetchParams();
    for (const auto& [Nome, Valor] : Parametros) Procedimento.Params.ParamByName(Nome).Value = Valor;
    Procedimento.Execute();
  });
  Tela.Close();
}

TDateTime UltimoDiaDoMesAtual() {
  const TDataDecomposta Hoje = DecodeDate(Date());
  return EncodeDate(Hoje.Ano, Hoje.Mes, DiasNoMes(Hoje.Ano, Hoje.Mes));
}
