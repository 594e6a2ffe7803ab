// The sale price tables of the company or its group. A table may follow one
// principal table by a percentage; only one level: a table with a principal
// is never offered as one, nor the table itself.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace {

// Both states in which the row accepts values; AplicaPrincipal depends on it because it writes
// fields as well as enabling controls.
bool EditandoTabela(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

// The percentage and both update flags only with a principal table; without
// one the percentage is empty and the flags "N".
void AplicaPrincipal(TTelaGenerica& Tela) {
  // The principal's OnChange and the change of edit mode both lead here, so the state is tested
  // before anything is written.
  if (!EditandoTabela(Tela)) return;
  TKvClientDataSet& D = Tela.DataSet();
  const bool ComPrincipal = !D.FieldByName("FK_TabelaPrecoPrincipal").IsNull();
  if (!ComPrincipal) {
    // Each value is compared before it is written, so a row that already follows the rule is not
    // touched. Removing the principal from a table with 5 percent and both flags "S" leaves an
    // empty percentage and two "N".
    if (!D.FieldByName("PercDifTabPrincipal").IsNull()) D.FieldByName("PercDifTabPrincipal").Clear();
    for (const char* Flag : {"AtualizacaoAutomatica", "AtualizaPorGrade"})
      if (D.FieldByName(Flag).AsString() != "N") D.FieldByName(Flag).SetAsString("N");
  }
  // Runs in both cases, so choosing a principal opens the three controls again; their values are
  // then left for the user to fill.
  for (const char* Campo : {"PercDifTabPrincipal", "AtualizacaoAutomatica", "AtualizaPorGrade"})
    if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(ComPrincipal);
}

// Adds to the generic screen what the definition below cannot express: a box that depends on a
// store setting, a lookup parameter that depends on the current row, and controls refreshed when
// the edit mode changes.
class TCadTabelaPrecoVenda : public TTelaGenerica {
public:
  TCadTabelaPrecoVenda(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // The setting is read once, when the screen is built, so a change to it shows the next time
    // the screen is created.
    if (TWinControl* Grade = ControleDoCampo("AtualizaPorGrade"))
      Grade->SetVisible(CampoConfiguracaoLoja("GradeProduto").AsString() == "S");
    // Relies on the definition below keeping this field a lookup; with another control type the
    // cast gives null.
    auto& Principal = *dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_TabelaPrecoPrincipal"));
    // The handler already installed is kept and called first; assigning the new one alone would
    // drop it.
    const auto Anterior = Principal.OnBeforeAtivaSelect;
    Principal.OnBeforeAtivaSelect = [this, Anterior](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      // The key is set just before each select, not once, because the current row changes while
      // the screen is open. On the row with key 7 the query receives 7, which keeps that table out
      // of its own list.
      dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_TabelaPrecoPrincipal"))
          .Params.ParamByName("PK")
          .Value = TValor::Inteiro32(DataSet().Pk());
    };
    const auto Edicao = Barra().OnAfterModoEdicao;
    // The rule must run after the earlier handler, so that these control states are the last ones
    // set when edit mode changes. OnChange alone would not cover opening an existing row, where
    // the principal does not change.
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      AplicaPrincipal(*this);
    };
  }
};

}  // namespace

// The extern keyword gives this const object external linkage; without it the name would be
// private to this source file. The defaults start both update flags at "N", the same values
// AplicaPrincipal enforces for a table without a principal.
extern const DefinicaoTela CadTabelaPrecoVenda{
    .Classe = "TCadTabelaPrecoVenda",
    .Caption = "Tabela de Preço de Venda",
    .Rotina = "AbreCadTabelaPrecoVenda",
    .Modulo = "DMCadTabelaPreco",
    .Provedor = "dspCadTabelaPreco",
    .DataSet = "cdsTabelaPrecoVenda",
    .Barra = {.Tabela = "TABELAPRECOVENDA",
              .Generator = "G_TABELAPRECOVENDA",
              .Numeracao = "TABELA PREÇO",
              .CampoChave = "CodigoTabelaPreco",
              .RotinaImpressao = "AbreSelRelatorioTabelasPrecos",
              .CamposPesquisa = "CodigoTabelaPreco|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoTabelaPreco", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Picture = "999",
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Maiusculas = true,
                .Obrigatorio = true},
               {.Campo = "FK_TabelaPrecoPrincipal", .Caption = "Tabela Preço Principal", .Tipo = TTipoCampo::Lookup,
                .Lookup = "TabelaPrecoPrincipal"},
               {.Campo = "PercDifTabPrincipal", .Caption = "% Tab.Princ.", .Tipo = TTipoCampo::Numero,
                .Picture = "999,9999"},
               {.Campo = "AtualizacaoAutomatica", .Caption = "Atualização Automática", .Tipo = TTipoCampo::SimNao},
               {.Campo = "AtualizaPorGrade", .Caption = "Atualiza por Grade", .Tipo = TTipoCampo::SimNao,
                .MesmaLinha = true},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao}},
    .Grupos = {{.Nome = "GrpMoeda",
                .Caption = "Moeda para conversão",
                .Campos = {{.Campo = "FK_Moedas", .Caption = "Moeda", .Tipo = TTipoCampo::Lookup, .Lookup = "Moedas"}},
                .Notas = {"(*** Se Moeda = \"Real\" não preencher este campo ***)"}}},
    .Padroes = {{"AtualizacaoAutomatica", "N"}, {"AtualizaPorGrade", "N"}, {"Ativo", "S"}},
    .Eventos = {{"cdsTabelaPrecoVenda", "FK_TabelaPrecoPrincipal.OnChange", AplicaPrincipal}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadTabelaPrecoVenda;
      // Returns a raw pointer to a new screen with Dono passed as its owner. The definition handed
      // over is this same object, and it has static lifetime, so it outlives the screen.
      return new TCadTabelaPrecoVenda(Dono, CadTabelaPrecoVenda);
    },
};
