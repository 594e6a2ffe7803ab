// The selection of the maintenance quotation and order queries, of the
// kind it is opened with; it stays open for another query.
#include "forms/servicos/SelConServicoManutencao.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ConServicoManutencao.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared ahead because the constructor hands the definition to the base, while the definition
// itself sits at the end of the file, where its lambdas can use the complete class.
extern const DefinicaoTela SelConServicoManutencao;

namespace {

// The selection's values live in the data set of the base; the class adds only the kind, which
// decides the status field that is shown and read.
class TSelConServicoManutencao : public TTelaGenerica {
public:
  // Works on controls found by field or component name, so the base constructor must already have
  // built them from the definition. A name that finds nothing, or a control of another type, gives
  // a null cast and is skipped.
  explicit TSelConServicoManutencao(TComponent* Dono) : TTelaGenerica(Dono, SelConServicoManutencao) {
    for (const auto& [Campo, Vazio] : {std::pair{"FK_Entidades", "Todos os Clientes"},
                                       {"FK_SituacaoOrcamento", "Todas as Situações"},
                                       {"FK_SituacaoPedido", "Todas as Situações"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        // An empty lookup tells the user that it doesn't restrict the query; Consulta sends such a
        // null field as 0.
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }

  // The kind's caption and status lookup.
  void Prepara(int Tipo) {
    // Kept for Consulta, which runs later. Tipo is expected to be 0 or 1: the caption takes
    // whatever isn't 0 for an order, but the loop below shows a status lookup only on an exact
    // match.
    FTipo = Tipo;
    SetCaption(std::string("Seleção para Consulta de ") + (Tipo == 0 ? "Orçamento" : "Pedido") + " Manutenção");
    // The definition holds a status field for each kind, and one is hidden here. With Tipo 1, 0 ==
    // 1 hides FK_SituacaoOrcamento and 1 == 1 shows FK_SituacaoPedido.
    for (const auto& [Campo, Do] : {std::pair{"FK_SituacaoOrcamento", 0}, {"FK_SituacaoPedido", 1}}) {
      // Used without a null test, so both names must stay among the definition's fields; the label
      // may be absent.
      TWinControl* C = ControleDoCampo(Campo);
      C->SetVisible(Do == Tipo);
      if (auto* Rotulo = dynamic_cast<TControl*>(FindComponent(std::string("Lb") + Campo)))
        Rotulo->SetVisible(Do == Tipo);
    }
  }

  void Consulta() {
    TKvClientDataSet& S = DataSet();
    // A null key becomes 0, the value that stands for no choice.
    const auto Chave = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? 0 : static_cast<int>(F.AsInteger());
    };
    const auto Data = [&S](const char* Campo) {
      const TField& F = S.FieldByName(Campo);
      return F.IsNull() ? TDateTime(0) : F.AsDateTime();
    };
    const std::string Garantia = S.FieldByName("Garantia").AsString();
    // The designators have to follow the declaration order of the struct, hence Final before
    // Inicial. Only the status of the current kind is read, so a value left in the hidden lookup
    // never reaches the query.
    AbreConServicoManutencao(this, FTipo,
                             {.Garantia = Garantia.empty() ? "T" : Garantia,
                              .NumeroDeSerie = Utf8::Apara(S.FieldByName("NumeroDeSerie").AsString()),
                              .ControlePatrimonial = Utf8::Apara(S.FieldByName("ControlePatrimonial").AsString()),
                              .Situacao = Chave(FTipo == 0 ? "FK_SituacaoOrcamento" : "FK_SituacaoPedido"),
                              .Cliente = Chave("FK_Entidades"),
                              .Final = Data("Final"),
                              .Inicial = Data("Inicial")});
  }

private:
  // Stays 0, the quotation, on a screen made by Fabrica alone, since Prepara is called only by
  // AbreSelConServicoManutencao.
  int FTipo = 0;
};

namespace CTS = CamposTela;

}  // namespace

// Leaves without showing anything when the right is denied or the screen doesn't open; the
// unique_ptr frees the form on each path.
void AbreSelConServicoManutencao(TComponent* Dono, int Tipo) {
  if (!VerificaDireito("SelConServicoManutencao", 2)) return;
  std::unique_ptr<TSelConServicoManutencao> Tela(new TSelConServicoManutencao(Dono));
  if (!Tela->Abre(0)) return;
  // Comes before the modal display, so the user sees the caption and the status lookup of the
  // right kind from the start.
  Tela->Prepara(Tipo);
  ExibeModal(*Tela);
}

// The field names here are the strings that Consulta and Prepara look up, so a rename must be made
// in both places.
extern const DefinicaoTela SelConServicoManutencao{
    .Classe = "TSelConServicoManutencao",
    .Caption = "Seleção para Consulta de Orçamento Manutenção",
    .Rotina = "AbreSelConServicoManutencao",
    .Argumentos = "tipo",
    .Modulo = "DMConAssistenciaTecnica",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Data("Inicial", "Inicial"), CTS::Data("Final", "Final", true),
               CTS::Lookup("FK_Entidades", "Cliente", "ClientesPedidoManutencao"),
               CTS::Lookup("FK_SituacaoOrcamento", "Situação", "SituacoesOrcamentoManutencao"),
               CTS::Lookup("FK_SituacaoPedido", "Situação", "SituacoesPedidoManutencao"),
               CTS::Texto("NumeroDeSerie", "Número de Série", 50),
               CTS::Texto("ControlePatrimonial", "Controle Patrimonial", 40),
               CTS::Opcoes("Garantia", "Garantia", {{"Todos", "T"}, {"Sim", "S"}, {"Não", "N"}})},
    .Padroes = {{"Garantia", "T"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConServicoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Without an argument the kind is 0, the quotation; further values are ignored.
          AbreSelConServicoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TSelConServicoManutencao&>(T).Consulta(); }},
};
