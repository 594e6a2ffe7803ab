// The months of the year a service product is charged in: one row per
// product, read again for each product chosen, a new one charged in every
// month; "&Confirma" saves it in one server transaction.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

extern const DefinicaoTela ManCobrancaServicos;

namespace {

constexpr const char* MesesCobranca[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

class TManCobrancaServicos : public TTelaGenerica {
public:
  explicit TManCobrancaServicos(TComponent* Dono) : TTelaGenerica(Dono, ManCobrancaServicos) {
    DataSet().BeforeOpen = [this, Antes = DataSet().BeforeOpen](TClientDataSet& D) {
      if (Antes) Antes(D);
      D.Params.ParamByName("iFK_Produtos").Value = FProduto ? TValor::Inteiro32(FProduto) : TValor();
    };
    auto& Servico = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_PRODUTOS"));
    Servico.OnAfterDisplayEdits = [this, Antes = Servico.OnAfterDisplayEdits](TComponent* S) {
      if (Antes) Antes(S);
      ProdutoMostrado();
    };
  }

private:
  // Another product chosen: its row read, or a new one charged in every month.
  void ProdutoMostrado() {
    TKvClientDataSet& D = DataSet();
    if (FTrocando || !D.Active() || D.FieldByName("FK_PRODUTOS").IsNull()) return;
    const int Produto = D.FieldByName("FK_PRODUTOS").AsInteger();
    if (Produto == FProduto) return;
    FTrocando = true;
    FProduto = Produto;
    D.Cancel();
    D.CancelUpdates();
    D.Close();
    D.Abre();
    if (D.IsEmpty()) {
      D.Append();
      D.FieldByName("PK").SetAsInteger(LeGenerator("G_COBRANCASERVICOS"));
      D.FieldByName("FK_PRODUTOS").SetAsInteger(Produto);
      for (const char* Mes : MesesCobranca) D.FieldByName(Mes).SetAsString("S");
    } else {
      D.Edit();
    }
    FTrocando = false;
  }

  int FProduto = 0;
  bool FTrocando = false;
};

DefinicaoCampo MesCobranca(const char* Campo, const char* Caption, bool MesmaLinha) {
  return CamposTela::SimNao(Campo, Caption, MesmaLinha);
}

}  // namespace

extern const DefinicaoTela ManCobrancaServicos{
    .Classe = "TManCobrancaServicos",
    .Caption = "Cobrança dos Serviços",
    .Rotina = "AbreManCobrancaServicos",
    .Argumentos = "",
    .Modulo = "DMCadProdutos",
    .Provedor = "dspCobrancaServicos",
    .DataSet = "cdsSobrancaServicos",
    .Tipo = TTipoTela::Dialogo,
    .Barra = {.Generator = "G_COBRANCASERVICOS"},
    .Campos = {[] {
                 DefinicaoCampo C = CamposTela::Lookup("FK_Produtos", "Serviço", "ProdutosCobrancaServicos", true);
                 C.Maiusculas = true;
                 return C;
               }(),
               MesCobranca("Janeiro", "Janeiro", false), MesCobranca("Fevereiro", "Fevereiro", true),
               MesCobranca("Marco", "Março", true), MesCobranca("Abril", "Abril", true),
               MesCobranca("Maio", "Maio", false), MesCobranca("Junho", "Junho", true),
               MesCobranca("Julho", "Julho", true), MesCobranca("Agosto", "Agosto", true),
               MesCobranca("Setembro", "Setembro", false), MesCobranca("Outubro", "Outubro", true),
               MesCobranca("Novembro", "Novembro", true), MesCobranca("Dezembro", "Dezembro", true)},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TManCobrancaServicos(Dono); },
};
