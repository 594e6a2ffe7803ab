// "Seleção de Carteira da Conta Corrente": an active account with an active
// portfolio, then one of its active portfolios; answers the portfolio's key,
// 0 when cancelled.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela SelCarteiraContaCorrente;

namespace {

class TSelCarteiraContaCorrente : public TTelaGenerica {
public:
  explicit TSelCarteiraContaCorrente(TComponent* Dono) : TTelaGenerica(Dono, SelCarteiraContaCorrente) {
    // Confirming only chooses: nothing to run or save.
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) {
      if (ValidaCamposObrigatorios(PanelDados())) SetModalResult(mrOk);
    };
  }
};

DefinicaoCampo ContaDaCarteira() {
  DefinicaoCampo C = CamposTela::Lookup("FK_ContaCorrente", "Conta Corrente", "ContasCorrentesComCarteira", true);
  C.Nome = "DbLCBContaCorrente";
  return C;
}

DefinicaoCampo CarteiraDaConta() {
  DefinicaoCampo C = CamposTela::Lookup("FK_CarteirasContaCorrente", "Carteira", "CarteirasAtivasDaConta", true);
  C.Nome = "DbLCBCarteira";
  C.ParametrosLookup = {{.Parametro = "iPkContaCorrente", .Campo = "FK_ContaCorrente"}};
  return C;
}

void MostraCarteira(TTelaGenerica& Tela) {
  dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBCarteira")).AtualizaExibicao();
}

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelCarteiraContaCorrente{
    .Classe = "TSelCarteiraContaCorrente",
    .Caption = "Seleção de Carteira da Conta Corrente",
    .Rotina = "AbreSelCarteiraContaCorrente",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {ContaDaCarteira(), CarteiraDaConta()},
    .Eventos = {{"DbLCBContaCorrente", "OnExit", MostraCarteira}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelCarteiraContaCorrente(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TSelCarteiraContaCorrente Tela(Dono);
          if (!Tela.Abre(0)) return 0;
          Tela.ShowModal();
          if (Tela.ModalResult() != mrOk) return 0;
          return Tela.DataSet().FieldByName("FK_CarteirasContaCorrente").AsInteger();
        },
};
#pragma GCC diagnostic pop
