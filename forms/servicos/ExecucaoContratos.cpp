/*
 * Turns fields of a form's current row into parameter values, runs one server provider with them
 * and closes the form. Callers build the parameter list with the value helpers before the run,
 * because closing the form comes last. The filter preparation stands apart from that path and
 * touches only controls.
 */
#include "forms/servicos/ExecucaoContratos.h"

#include <tuple>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"

// A null field becomes the integer 0, so the procedure receives a value and not a null.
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
    // FetchParams has to come first: it brings the parameter list in which these names are looked
    // up.
    for (const auto& [Nome, Valor] : Parametros) Procedimento.Params.ParamByName(Nome).Value = Valor;
    Procedimento.Execute();
  });
  // An exception leaving the run above skips this line, so the form then stays open with what was
  // typed.
  Tela.Close();
}

TDateTime UltimoDiaDoMesAtual() {
  const TDataDecomposta Hoje = DecodeDate(Date());
  // The month's length depends on the year: in February 2024 DiasNoMes gives 29, so the result is
  // 29 February 2024.
  return EncodeDate(Hoje.Ano, Hoje.Mes, DiasNoMes(Hoje.Ano, Hoje.Mes));
}

void PreparaFiltrosItensContratoLote(TTelaGenerica& Tela) {
  // Only the first entry names std::tuple; the others convert to the type deduced from it, so a
  // new entry needs the same two texts and integer. A field without a lookup box on the form is
  // skipped by the cast below.
  for (const auto& [Campo, Vazio, Minimo] : {std::tuple{"FK_Entidades", "Todos os Clientes", 2},
                                             {"FK_GrupoClientes", "Todos os Grupos", 0},
                                             {"FK_ObjetosLocacao", "Todos os Objetos", 0},
                                             {"FK_GrupoObjetosLocacao", "Todos os Grupos", 0},
                                             {"FK_GradeProduto", "Todos os Produtos", 3}})
    if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo))) {
      Caixa->ExibeMensagemSeVazio = true;
      Caixa->MensagemSeVazio = Vazio;
      Caixa->AtribuiMinimoParaSelect(Minimo);
    }
  if (auto* Pesquisa = dynamic_cast<TButton*>(Tela.FindComponent("BtnConfirma"))) Pesquisa->SetCaption("&Pesquisa");
}
