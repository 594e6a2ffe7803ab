// The change of an open quotation's header: the quotation lookup fills the
// other fields from the quotation it shows; "&Confirma" sends the keys (0 for
// an empty lookup) and the three texts to the database and closes.
#include "forms/balcao/AlteraDadosOrcamento.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Forms.h"

// Declared ahead because AbreAlteraDadosOrcamento uses it before its definition at the end.
// Without extern a const at this level would be visible in this source alone.
extern const DefinicaoTela AlteraDadosOrcamento;

namespace {

namespace CT = CamposTela;

// The shared builder makes the field and only the control's name is replaced.
DefinicaoCampo LookupAltera(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                            bool Obrigatorio = false) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, Obrigatorio);
  C.Nome = Nome;
  return C;
}

DefinicaoCampo TextoAltera(const char* Campo, const char* Caption, int Tamanho, const char* Nome) {
  DefinicaoCampo C = CT::Texto(Campo, Caption, Tamanho, false, 40);
  C.Nome = Nome;
  return C;
}

// Gives null both when the field has no control and when its control is not a lookup, so callers
// test the result.
TKvDbLookupComboBox* LookupDoCampoAltera(TTelaGenerica& Tela, const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
}

// The quotation's own values in the other fields, each time the lookup
// shows another quotation; its extra button opens the quotation's form.
void LigaOrcamento(TTelaGenerica& Tela) {
  TKvDbLookupComboBox* Orcamento = LookupDoCampoAltera(Tela, "FK_ORCAMENTO");
  if (!Orcamento) return;
  Orcamento->AtribuiBotaoAdicional(true);
  // The handlers hold the form by reference and the lookup by pointer, so they must not be called
  // once the form is gone. The quotation's form opens on the key now chosen, and its result
  // becomes the lookup's new key.
  Orcamento->OnClickBtnAdicional = [&Tela, Orcamento](TComponent*, int& Chave) {
    Chave = AbreTelaOrcamento(&Tela, 0, ChaveEscolhida(*Orcamento));
  };
  // Keeps the last text shown between calls, and copies of the handler share it. It starts empty,
  // so a first display without a quotation changes nothing.
  auto Anterior = std::make_shared<std::string>();
  Orcamento->OnAfterDisplayEdits = [&Tela, Orcamento, Anterior](TComponent*) {
    const std::string Texto = Orcamento->Edit()->Text();
    // A repeated display of the same text must not refill the fields, or what the user has typed
    // since would be lost. The text is stored even when the lookup is emptied, so choosing the
    // same quotation again after that does fill them.
    if (Texto == *Anterior) return;
    *Anterior = Texto;
    // An emptied lookup leaves the other fields as they were.
    if (ChaveEscolhida(*Orcamento) == 0) return;
    const TClientDataSet& Escolhido = Orcamento->Dados();
    // Each pair is the dialog's field and the quotation's column; the seller's names differ,
    // FK_VENDEDOR here and FK_VENDEDORES there.
    for (const auto& [Campo, Coluna] :
         {std::pair{"FK_ENTIDADES", "FK_ENTIDADES"}, std::pair{"FK_VENDEDOR", "FK_VENDEDORES"},
          std::pair{"FK_TABELAPRECO", "FK_TABELAPRECO"}})
      if (TKvDbLookupComboBox* L = LookupDoCampoAltera(Tela, Campo))
        L->AtribuiValorChave(TValor::Inteiro32(Escolhido.FieldByName(Coluna).AsInteger()));
    TClientDataSet& D = Tela.DataSet();
    // Fields accept values only in an editing state. A dataset already being edited or inserted is
    // left in it.
    if (D.State() == TDataSetState::dsBrowse) D.Edit();
    for (const char* Campo : {"REFERENCIA", "LOCALEXPEDICAO", "OBSERVACAO"})
      D.FieldByName(Campo).SetAsString(Escolhido.FieldByName(Campo).AsString());
  };
}

int ChaveAltera(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsInteger(); }

void GravaDadosOrcamento(TTelaGenerica& Tela) {
  const TClientDataSet& D = Tela.DataSet();
  // Declared before the dataset that points to it, so it is destroyed after it.
  TKvSharedConnection Procedimentos;
  Procedimentos.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) Procedimentos.ParentConnection = &Cliente->SCGeralLoja;
  TKvClientDataSet cdsAlteraDados;
  cdsAlteraDados.RemoteServer = &Procedimentos;
  cdsAlteraDados.ProviderName = "dspAlteraDadosOrcamento";
  // Brings the parameter list from the provider; the ParamByName calls below need it.
  cdsAlteraDados.FetchParams();
  TParams& P = cdsAlteraDados.Params;
  P.ParamByName("IFK_ORCAMENTO").Value = TValor::Inteiro32(ChaveAltera(D, "FK_ORCAMENTO"));
  P.ParamByName("IFK_ENTIDADES").Value = TValor::Inteiro32(ChaveAltera(D, "FK_ENTIDADES"));
  P.ParamByName("IFK_TABELAPRECO").Value = TValor::Inteiro32(ChaveAltera(D, "FK_TABELAPRECO"));
  P.ParamByName("IFK_VENDEDOR").Value = TValor::Inteiro32(ChaveAltera(D, "FK_VENDEDOR"));
  P.ParamByName("SREFERENCIA").Value = TValor::Texto(D.FieldByName("REFERENCIA").AsString());
  P.ParamByName("SLOCALEXPEDICAO").Value = TValor::Texto(D.FieldByName("LOCALEXPEDICAO").AsString());
  P.ParamByName("SOBSERVACAO").Value = TValor::Texto(D.FieldByName("OBSERVACAO").AsString());
  // Opening is what makes the provider run with these parameters. No row is read, so the dataset
  // closes at once.
  cdsAlteraDados.Abre();
  cdsAlteraDados.Close();
  // Reached only if the calls above did not raise, so a failed write does not end the dialog with
  // mrOk.
  Tela.SetModalResult(mrOk);
}

}  // namespace

void AbreAlteraDadosOrcamento(TComponent* Dono, int Orcamento) {
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, AlteraDadosOrcamento));
  if (!Tela->Abre(0)) return;
  // The handlers come before the initial key, so that the first display of that quotation already
  // fills the other fields.
  LigaOrcamento(*Tela);
  if (Orcamento != 0)
    if (TKvDbLookupComboBox* L = LookupDoCampoAltera(*Tela, "FK_ORCAMENTO"))
      L->AtribuiValorChave(TValor::Inteiro32(Orcamento));
  Tela->ShowModal();
}

// The Campo names must match those that LigaOrcamento and GravaDadosOrcamento look up by text; a
// renamed field has to change there too. Only the quotation is mandatory.
extern const DefinicaoTela AlteraDadosOrcamento{
    .Classe = "TAlteraDadosOrcamento",
    .Caption = "Altera dados Orçamento",
    .Rotina = "AbreAlteraDadosOrcamento",
    .Argumentos = "orçamento",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupAltera("FK_ORCAMENTO", "Orçamento", "OrcamentosAlteraveis", "DBLCBOrcamento", true),
               LookupAltera("FK_ENTIDADES", "Cliente", "Clientes", "DbLCBCliente"),
               LookupAltera("FK_VENDEDOR", "Vendedor", "VendedoresAtivos", "DbLCBVendedor"),
               LookupAltera("FK_TABELAPRECO", "Tabela de Preço", "TabelaPrecoVenda", "DbLCBTabelaPreco"),
               TextoAltera("LOCALEXPEDICAO", "Local de Expedição", 40, "ECLocalExpedicao"),
               TextoAltera("OBSERVACAO", "Observação", 300, "ECObservacao"),
               TextoAltera("REFERENCIA", "Referência", 40, "ECReferencia")},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Without arguments the dialog opens with no quotation chosen; values after the first
          // are ignored.
          AbreAlteraDadosOrcamento(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
    .Execucao = {.Texto = "Gravando Dados.", .Executa = GravaDadosOrcamento},
};
