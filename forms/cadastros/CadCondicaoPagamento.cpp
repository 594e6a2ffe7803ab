// Payment terms of the company scope: how many installments, on which days
// and with which share each (the plan text, shown in a grid and edited in
// the plan dialog), the default payment type and where the ICMS-ST and the
// IPI of an invoice go. The key of a new row comes from the table's generator.
#include <algorithm>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "regras/financeiro/PlanoParcelamento.h"

namespace {

// In pixels, and used twice by the constructor: for the plan grid's own height and for how much
// the window grows, so the two stay in step when it changes.
constexpr int AlturaGradeParcelas = 150;

// Both handlers that write the plan test this first, because a field can only be assigned while
// its row is in edit or insert.
bool EmEdicao(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

// The display grid refilled from the record's plan, on its first row.
void MostraParcelas(TTelaGenerica& Tela) {
  TKvClientDataSet& Parcelas = *Tela.DataSetPorNome("cdsParcelas");
  // Held until EnableControls below, so the grid doesn't repaint for each row appended. An early
  // return added in between would leave the grid frozen.
  Parcelas.DisableControls();
  Parcelas.RecriaVazio();
  // A closed data set or an absent field gives an empty plan text, so the old rows are still
  // cleared instead of staying under another record.
  const TField* Plano = Tela.DataSet().Active() ? Tela.DataSet().FindField("Parcelamento") : nullptr;
  for (const TLinhaPlano& L : LinhasPlano(Plano ? Plano->AsString() : std::string())) {
    Parcelas.Append();
    Parcelas.FieldByName("Parcela").SetAsInteger(L.Parcela);
    Parcelas.FieldByName("Dias").SetAsInteger(L.Dias);
    Parcelas.FieldByName("Percentual").SetAsBCD(L.Percentual);
    Parcelas.Post();
  }
  Parcelas.First();
  Parcelas.EnableControls();
}

// The plan dialog over the record's number and plan; what it confirms is
// stored while the record is edited.
void DefineParcelamento(TTelaGenerica& Tela) {
  // The dialog works on a local copy of the plan. It also opens while browsing, but then whatever
  // it leaves in the copy is dropped. The field is written only when the text differs, so
  // confirming an unchanged plan doesn't touch the record.
  TKvClientDataSet& D = Tela.DataSet();
  std::string Plano = D.FieldByName("Parcelamento").AsString();
  AbreFDefinicaoParcelamento(D.FieldByName("NumeroParcelas").AsInteger(), Plano);
  if (!EmEdicao(Tela) || Plano == D.FieldByName("Parcelamento").AsString()) return;
  D.FieldByName("Parcelamento").SetAsString(Plano);
  // Assigning the field moves no row, so the AfterScroll event that normally refills the grid does
  // not run and the call is made here.
  MostraParcelas(Tela);
}

// A number of installments changed while editing: the default plan, shown
// and opened in the plan dialog.
void NumeroParcelasExit(TTelaGenerica& Tela) {
  auto* Edit = dynamic_cast<TKvDbEditNum*>(Tela.ControleDoCampo("NumeroParcelas"));
  // Leaving the box with the number it had on entry keeps the plan, including one adjusted by hand
  // in the dialog: 3 left as 3 changes nothing, while 3 changed to 4 replaces the whole plan with
  // the default for 4.
  if (!EmEdicao(Tela) || Edit->LeAsFloat() == Edit->ValorEntrada()) return;
  // The number is read from the control, and the former plan text is overwritten, not merged.
  Tela.DataSet().FieldByName("Parcelamento").SetAsString(PlanoPadrao(static_cast<int>(Edit->LeAsInteger())));
  MostraParcelas(Tela);
  // Click runs DefineParcelamento through the button's OnClick. It comes after the field is set,
  // since that method starts the dialog from the stored plan. The grid was already refilled
  // because DefineParcelamento refills it only if the dialog changes the text.
  dynamic_cast<TButton*>(Tela.FindComponent("BtnDefinirParcelamento"))->Click();
}

// The plan's grid under the fields.
class TCadCondicaoPagamento : public TTelaGenerica {
public:
  // The base constructor has to run first: it is given the definition that declares cdsParcelas,
  // which the data source then looks up by name.
  TCadCondicaoPagamento(TComponent* Dono, const DefinicaoTela& Definicao)
      : TTelaGenerica(Dono, Definicao), FFonteParcelas(DataSetPorNome("cdsParcelas")) {
    int Topo = 0;
    // Finds the lowest bottom edge among the controls already on the panel. With the lowest one at
    // top 200 and height 21, Topo is 221 and the grid starts at 227. The grid is created after
    // this loop so that it doesn't count itself.
    for (TControl* C : PanelDados().Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    auto* Grade = CriaEm<TKvDbGrid>(*this, PanelDados(), "DBGParcelas");
    Grade->SetDataSource(&FFonteParcelas);
    PoeColunas(*Grade, {{.Campo = "Parcela", .Titulo = "Parcela", .Largura = 8},
                        {.Campo = "Dias", .Titulo = "Dias", .Largura = 8},
                        {.Campo = "Percentual", .Titulo = "Percentual", .Largura = 14}});
    Grade->SetBounds(8, Topo + 6, 320, AlturaGradeParcelas);
    // The window grows by the grid and its 6 pixel gap, which keeps the rest of the layout at its
    // former size.
    SetClientHeight(ClientHeight() + AlturaGradeParcelas + 6);
  }
  // The controls go before the plan grid's data source.
  ~TCadCondicaoPagamento() override {
    while (!Components().empty()) delete Components().back();
  }
  // The grid keeps the address of this object's FFonteParcelas, so a copied form could not share
  // it.
  TCadCondicaoPagamento(const TCadCondicaoPagamento&) = delete;
  TCadCondicaoPagamento& operator=(const TCadCondicaoPagamento&) = delete;

private:
  // Members are destroyed before the base class, so the grid must already be gone by then; the
  // destructor's loop sees to that.
  TDataSource FFonteParcelas;
};

}  // namespace

// The extern gives this const object external linkage, which it would otherwise lack. Events and
// controls are tied by name: DBEDNumeroParcelas is the edit of the field NumeroParcelas. The
// column names of cdsParcelas in Memorias must match those in MostraParcelas and in the grid's
// columns.
extern const DefinicaoTela CadCondicaoPagamento{
    .Classe = "TCadCondicaoPagamento",
    .Caption = "Condições Pagamento",
    .Rotina = "AbreCadCondicaoPagamento",
    .Modulo = "DMCadCondicaoPagamento",
    .Provedor = "dspCadCondicaoPagamento",
    .DataSet = "cdsCondicaoPagamento",
    .Barra = {.Tabela = "CONDICAOPAGAMENTO",
              .Generator = "G_CONDICAOPAGAMENTO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelatorioCondicaoPagamento",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Picture = "9999",
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "NumeroParcelas", .Caption = "Número Parcelas", .Tipo = TTipoCampo::Numero,
                .Obrigatorio = true, .Picture = "999"},
               {.Campo = "PercentualDesconto", .Caption = "% Desconto", .Tipo = TTipoCampo::Numero,
                .Picture = "99,99", .MesmaLinha = true},
               {.Campo = "FK_TipoPagamentoRecebimento", .Caption = "Tipo de Pagamento Default",
                .Tipo = TTipoCampo::Lookup, .Lookup = "TipoPagamentoRecebimento"},
               {.Campo = "IcmsST1aParcela", .Caption = "Cobrar Icms Subst.Tributária na 1a Parcela",
                .Tipo = TTipoCampo::SimNao},
               {.Campo = "Ipi1aParcela", .Caption = "Cobrar Ipi na 1a Parcela", .Tipo = TTipoCampo::SimNao}},
    .Grupos = {{.Nome = "GrpUsarEm",
                .Caption = "Usar Em",
                .Campos = {{.Campo = "UtilizaTitulosPagar", .Caption = "Contas a Pagar", .Tipo = TTipoCampo::SimNao},
                           {.Campo = "UtilizaTitulosReceber", .Caption = "Contas a Receber",
                            .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 50},
                {.Campo = "NumeroParcelas", .Titulo = "Parcelas", .Largura = 8}},
    .Padroes = {{"UtilizaTitulosPagar", "S"},
                {"UtilizaTitulosReceber", "S"},
                {"FK_TipoPagamentoRecebimento", "6"},
                {"IcmsST1aParcela", "N"},
                {"Ipi1aParcela", "N"}},
    .Botoes = {{"BtnDefinirParcelamento", "Definir Parcelamento"}},
    .Eventos = {{"cdsCondicaoPagamento", "AfterScroll", MostraParcelas},
                {"DBEDNumeroParcelas", "OnExit", NumeroParcelasExit},
                {"BtnDefinirParcelamento", "OnClick", DefineParcelamento}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // This names the same object that is being initialised here; the lambda uses it only when
      // called.
      extern const DefinicaoTela CadCondicaoPagamento;
      return new TCadCondicaoPagamento(Dono, CadCondicaoPagamento);
    },
    .Memorias = {{.DataSet = "cdsParcelas",
                  .Campos = {{.Name = "Parcela", .DataType = TFieldType::ftInteger},
                             {.Name = "Dias", .DataType = TFieldType::ftInteger},
                             {.Name = "Percentual", .DataType = TFieldType::ftFloat}}}},
};
