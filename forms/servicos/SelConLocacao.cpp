// "Seleção para Consulta de Locações": the filters of the rentals query,
// opened from the menu and the alerts with the store's days before the end.
#include "forms/servicos/SelConLocacao.h"

#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ConLocacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela SelConLocacao;

namespace {

class TSelConLocacao : public TTelaGenerica {
public:
  explicit TSelConLocacao(TComponent* Dono) : TTelaGenerica(Dono, SelConLocacao) {
    Seguranca = new TKvSeguranca(this);
    for (const auto& [Campo, Vazio, Minimo] : {std::tuple{"FK_Entidades", "Todos Clientes", 2},
                                               {"FK_Produtos", "Todos os Produtos", 3},
                                               {"FK_StatusRenovacao", "", 0}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = *Vazio != 0;
        Caixa->MensagemSeVazio = Vazio;
        Caixa->AtribuiMinimoParaSelect(Minimo);
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }

  TKvSeguranca* Seguranca;

  // The days typed: the end period's last day today plus them, shown
  // disabled; no days give it back to the user.
  void AplicaDias() {
    TKvClientDataSet& S = DataSet();
    const TField& D = S.FieldByName("Dias");
    const int Dias = D.IsNull() ? 0 : static_cast<int>(D.AsInteger());
    TWinControl* Final = ControleDoCampo("TerminoFinal");
    if (Dias != 0) {
      if (S.State() == TDataSetState::dsBrowse) S.Edit();
      S.FieldByName("TerminoFinal").SetAsDateTime(Date() + Dias);
    }
    Final->SetEnabled(Dias == 0);
    Final->SetColor(Dias == 0 ? clWindow : clBtnFace);
  }

  void PoeDias(int Dias) {
    TKvClientDataSet& S = DataSet();
    if (S.State() == TDataSetState::dsBrowse) S.Edit();
    S.FieldByName("Dias").SetAsInteger(Dias);
    AplicaDias();
  }

  void Consulta() {
    TKvClientDataSet& S = DataSet();
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    const auto Dia = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? TDateTime(0) : F.AsDateTime();
    };
    AbreConLocacao(this, {.Cliente = Chave("FK_Entidades"),
                          .StatusRenovacao = Chave("FK_StatusRenovacao"),
                          .DescricaoProduto = Utf8::Apara(S.FieldByName("DescricaoProduto").AsString()),
                          .Produto = Chave("FK_Produtos"),
                          .TerminoFinal = Dia("TerminoFinal"),
                          .TerminoInicial = Dia("TerminoInicial"),
                          .InicioFinal = Dia("InicioFinal"),
                          .InicioInicial = Dia("InicioInicial")});
  }
};

TSelConLocacao& SelecaoLocacao(TTelaGenerica& T) { return dynamic_cast<TSelConLocacao&>(T); }

namespace CTS = CamposTela;

DefinicaoCampo DiasAntesDoTermino() {
  return {.Campo = "Dias", .Caption = "Dias antes do Término:", .Tipo = TTipoCampo::Numero, .Digitos = 3};
}

}  // namespace

void AbreSelConLocacao(TComponent* Dono, int Dias) {
  std::unique_ptr<TSelConLocacao> Tela(new TSelConLocacao(Dono));
  if (!Tela->Abre(0)) return;
  Tela->Seguranca->AplicaDireitos();
  if (Dias != 0) Tela->PoeDias(Dias);
  ExibeModal(*Tela);
}

extern const DefinicaoTela SelConLocacao{
    .Classe = "TSelConLocacao",
    .Caption = "Seleção para Consulta de Locações",
    .Rotina = "AbreSelConLocacao",
    .Argumentos = "dias",
    .Modulo = "DMCadLocacao",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CTS::Lookup("FK_StatusRenovacao", "Status Renovação", "StatusRenovacao"),
               CTS::Lookup("FK_Produtos", "Produto", "ProdutosRelatorio"),
               CTS::Texto("DescricaoProduto", "Descrição do Produto", 100, false, 40)},
    .Grupos = {{.Nome = "GbInicio",
                .Caption = "Data Início",
                .Campos = {CTS::Data("InicioInicial", "Inicial"), CTS::Data("InicioFinal", "Final", true)}},
               {.Nome = "GbTermino",
                .Caption = "Data Término",
                .Campos = {CTS::Data("TerminoInicial", "Inicial"), CTS::Data("TerminoFinal", "Final", true),
                           DiasAntesDoTermino()}}},
    // The renewal status of code 1.
    .Padroes = {{"FK_StatusRenovacao", "1"}},
    .Eventos = {{"DBEDDias", "OnExit", [](TTelaGenerica& T) { SelecaoLocacao(T).AplicaDias(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConLocacao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          AbreSelConLocacao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { SelecaoLocacao(T).Consulta(); }},
};
