// "ConPreNota": the pre-invoices the selection's filters find, with the sums
// of their services, income tax, PIS/COFINS/CSLL and totals under them, and
// the current pre-invoice's matching items below; the register opened on
// the current pre-invoice.
#include "forms/servicos/ConPreNota.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Lists pre-invoices and, under them, the items of the current one. Prepara sends the filters to
// the main query and keeps a copy, Carrega opens the rows, and each scroll of the main dataset
// runs LeItens, which reopens the items with the row's key and the kept product filters. The
// constructor adds the item panel to the generic form and enlarges it to fit. Filters must
// therefore be set before Carrega; the constructor sets empty ones, which the definition's
// Abertura relies on.
extern const DefinicaoTela ConPreNota;

namespace {

class TConPreNota : public TTelaGenerica {
public:
  // Sets empty filters, wires the two datasets, then builds the item group below whatever the
  // generic form has already placed in its panel. Nothing is opened here; that waits for Carrega.
  explicit TConPreNota(TComponent* Dono) : TTelaGenerica(Dono, ConPreNota) {
    Prepara({});
    cdsConItensPreNota.RemoteServer = &Modulo();
    cdsConItensPreNota.ProviderName = "dspConItensPreNota";
    cdsConItensPreNota.PacketRecords = PacoteConsulta;
    const int DecimaisQtde = DecimaisQtdeSaidaLoja(), DecimaisValor = DecimaisValoresLoja();
    // Runs at each reopening of the items, so the formats are applied again for every pre-invoice
    // visited. The decimals are captured by value and stay fixed for the life of the form.
    cdsConItensPreNota.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& D) {
      FormataCampos(D, {{"QUANTIDADE", FormatoDecimais(DecimaisQtde)},
                        {"VALORUNITARIO", FormatoDecimais(DecimaisValor)},
                        {"VALORTOTAL", "#,##0.00"}});
    };
    // The earlier handler is copied into the capture before the assignment replaces it, and it
    // runs first. Without that copy, whatever was already attached to the event would be lost.
    DataSet().AfterOpen = [Anterior = DataSet().AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      FormataCampos(D, {{"VALORSERVICO", "#,##0.00"},
                        {"VALORIR", "#,##0.00"},
                        {"VALOROUTROSIMP", "#,##0.00"},
                        {"VALORTOTAL", "#,##0.00"}});
    };
    // Chained like AfterOpen above. This hook is what keeps the items in step with the current
    // row.
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LeItens();
    };
    TWinControl& Painel = PanelDados();
    int Topo = 0;
    // Finds the lowest bottom edge among the panel's controls. With controls ending at 200 and
    // 232, the group starts at 238; an empty panel gives 6.
    for (TControl* C : Painel.Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    Topo += 6;
    auto* Grupo = CriaEm<TGroupBox>(*this, Painel, "GbItens");
    Grupo->SetCaption("Itens da Pré Nota");
    // Keystrokes in a control bound to this source do not put the items into edit mode.
    FFonteItens.AutoEdit = false;
    GrdItens = CriaEm<TKvDbGrid>(*this, *Grupo, "GrdConItensPreNota");
    GrdItens->SetDataSource(&FFonteItens);
    // The width returned for the columns also sizes the memo, the group and, if need be, the form,
    // so a column change carries through to all of them.
    const int Largura =
        PoeColunas(*GrdItens, {{.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 16},
                               {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                               {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 11},
                               {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                               {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12}});
    GrdItens->SetBounds(8, 18, Largura, 110);
    auto* Descricao = CriaEm<TDBMemo>(*this, *Grupo, "DBMMDescricaoProduto");
    // Shares the grid's source, so the memo shows the description of the item selected in the
    // grid, with room for text the column cuts off.
    Descricao->AtribuiDataSource(&FFonteItens);
    Descricao->AtribuiDataField("DESCRICAOPRODUTO");
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Descricao->SetBounds(8, 132, Largura, 48);
    // The height of 188 is the memo's bottom, 132 + 48 = 180, plus a margin of 8. The 16 added to
    // the width leaves 8 on each side.
    Grupo->SetBounds(8, Topo, Largura + 16, 188);
    Topo += Grupo->Height() + 6;
    // Widens the form but never narrows it. For a Largura of 700 the group ends at 8 + 716 = 724,
    // so the form needs 732; one already 900 wide stays as it is.
    SetClientWidth(std::max(ClientWidth(), Grupo->Left() + Grupo->Width() + 8));
    // Adds only what the panel lacks: with Topo at 432 and a panel 260 high, the form grows by
    // 172.
    if (const int Acrescimo = Topo - Painel.Height(); Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
    AoEscolher(Grid(), [this] { AbrePreNota(); });
  }

  // Detaches the source while it, the item dataset and the bound controls still exist, since the
  // members go before the controls the base form owns.
  ~TConPreNota() override { FFonteItens.SetDataSet(nullptr); }

  // The ten values follow the order of Filtros in the definition; they are matched by position, so
  // a new filter needs a place in both lists.
  void Prepara(const TFiltrosConPreNota& F) {
    // Kept because LeItens sends the product and description again with the items' own query.
    FFiltros = F;
    const TKvAmbiente& A = KvAmbiente();
    AtribuiFiltros({TValor::Inteiro32(A.PkEmpresa()), TValor::Texto(F.Consolidado ? "S" : "N"),
                    TValor::Inteiro32(A.PkGrupoEmpresas), TValor::Data(F.DataInicial), TValor::Data(F.DataFinal),
                    TValor::Inteiro32(F.PreNota), TValor::Inteiro32(F.Cliente), TValor::Inteiro32(F.Operacao),
                    TValor::Inteiro32(F.Produto), TValor::Texto(F.DescricaoProduto)});
  }

  // The pre-invoices read, the focus on them.
  bool Carrega() {
    // On failure the focus and the items are left untouched, and the callers do not show the form.
    if (!Abre(0)) return false;
    DataSet().First();
    // Called outright, so the items match the first row without depending on which scroll events
    // the opening raised.
    LeItens();
    SetActiveControl(&Grid());
    return true;
  }

  void AbrePreNota() {
    // A key of 0 means there is no pre-invoice to open, so the button and the grid do nothing on
    // an empty list.
    if (const int Pk = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadPreNota", this, Pk);
  }

  // Declared before FFonteItens, which takes its address, so it is built earlier and destroyed
  // later than the source.
  TKvClientDataSet cdsConItensPreNota;

private:
  // The current pre-invoice's items of the filters' product and description.
  void LeItens() {
    const int PreNota = InteiroDaLinhaAtual(DataSet(), "PK");
    // Closing comes before the key test, so a row without a key shows no items instead of those of
    // the previous row.
    cdsConItensPreNota.Close();
    if (PreNota == 0) return;
    // Brings the parameter list from the provider; ParamByName below needs the names to exist.
    cdsConItensPreNota.FetchParams();
    cdsConItensPreNota.Params.ParamByName("FK_PreNota").Value = TValor::Inteiro32(PreNota);
    cdsConItensPreNota.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(FFiltros.Produto);
    cdsConItensPreNota.Params.ParamByName("sDescricaoProduto").Value = TValor::Texto(FFiltros.DescricaoProduto);
    cdsConItensPreNota.Abre();
  }

  TFiltrosConPreNota FFiltros;
  TKvDbGrid* GrdItens = nullptr;
  TDataSource FFonteItens{&cdsConItensPreNota};
};

// Lets the definition's button handler reach AbrePreNota, which the generic form lacks. A form of
// another class raises std::bad_cast.
TConPreNota& ConsultaDePreNotas(TTelaGenerica& T) { return dynamic_cast<TConPreNota&>(T); }

}  // namespace

void AbreConPreNota(TComponent* Dono, const TFiltrosConPreNota& Filtros) {
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConPreNota> Tela(new TConPreNota(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  // Carrega runs inside the waiting call, so the first items are read there too, before the form
  // appears.
  ExecutaAguardandoMetodo(Tela.get(), "Processando Consulta!", [&] { Aberta = Tela->Carrega(); });
  if (Aberta) ExibeModal(*Tela);
}

// The totals sum fields of cdsConPreNota, the main rows, and so do not depend on which items are
// shown below.
extern const DefinicaoTela ConPreNota{
    .Classe = "TConPreNota",
    .Caption = "ConPreNota",
    .Rotina = "AbreConPreNota",
    .Argumentos = "",
    .Modulo = "DMConPreNota",
    .Provedor = "dspConPreNota",
    .DataSet = "cdsConPreNota",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                {.Campo = "NOME", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "DATA", .Titulo = "Emissão", .Largura = 9},
                {.Campo = "VALORSERVICO", .Titulo = "Serviços", .Largura = 12},
                {.Campo = "VALORIR", .Titulo = "Valor IR", .Largura = 10},
                {.Campo = "VALOROUTROSIMP", .Titulo = "Pis/Cofins/CSLL", .Largura = 13},
                {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12},
                {.Campo = "NOMEEMPRESA", .Titulo = "Empresa", .Largura = 20}},
    .Botoes = {{"BtnPreNota", "&Pré Nota"}},
    .Eventos = {{"BtnPreNota", "OnClick", [](TTelaGenerica& T) { ConsultaDePreNotas(T).AbrePreNota(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConPreNota(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opened by its routine: its selection's right, then every pre-invoice.
          if (!VerificaDireito("SelConPreNota", TipoDireito::Acesso)) return 0;
          const std::unique_ptr<TConPreNota> Tela(new TConPreNota(Dono));
          // No Prepara call is needed here, as the constructor has already set the empty filters.
          if (Tela->Carrega()) Tela->ShowModal();
          return 0;
        },
    .Consulta = {.Filtros = {"FK_Empresas", "sConsolidado", "FK_GrupoEmpresas", "dDataIni", "dDataFim", "iFK_PreNota",
                             "iFK_Entidades", "iFK_OpNotaFiscal", "iFK_GradeProduto", "sDescricaoProduto"}},
    .Totais =
        {{.Nome = "CalcTotalServicos", .DataSet = "cdsConPreNota", .Campo = "VALORSERVICO", .Titulo = "Total Serviços"},
         {.Nome = "CalcTotalIR", .DataSet = "cdsConPreNota", .Campo = "VALORIR", .Titulo = "Total IR"},
         {.Nome = "CalcTotalOutrosImp",
          .DataSet = "cdsConPreNota",
          .Campo = "VALOROUTROSIMP",
          .Titulo = "Total Pis/Cofins/CSLL"},
         {.Nome = "CalcTotalPreNotas",
          .DataSet = "cdsConPreNota",
          .Campo = "VALORTOTAL",
          .Titulo = "Valor Total Pré Notas"}},
};
